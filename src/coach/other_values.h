#pragma once

#include <array>
#include <atomic>

#include "coach/final_values.h"
#include "settings/settings.h"

namespace coach {

// Each row's value over one turn played for it alone; false when `cancel`
// was raised on the way.
bool LoneRowValues(const ScoreTable& scores, int draws, const std::atomic<bool>* cancel,
                   std::array<double, 14>& oneTurn);

// The estimate of one column's future: each open row worth its lone-turn
// value, and the bonus with its chance from how far the open upper rows
// would take the subtotal on average, on a logistic curve.
double LoneRowEstimate(const std::array<double, 14>& oneTurn, const settings::ValueTable& values,
                       int openSet, int32_t subtotal, int c);

// Each row's best score, and whether it is the only score the row gives (a
// combination at a fixed value: hit or miss).
void RowBests(const ScoreTable& scores, std::array<int32_t, 14>& best, std::array<bool, 14>& fixed);

// What a whole column is worth in play, by the columns of the game (1..3):
// each row its best of several tries at the share of its best score that
// its lone turn reaches, the rows at a fixed value sharing the game's turns
// among those that still miss and weighing more the more of the column they
// make (play chases dear ones), and the bonus on a logistic curve. Its ratio
// between two value tables follows what play really scores better than the
// lone-row sum does, for it knows that a row that pays seldom gets many
// tries, that no row pays above its best, and that the turns are shared.
std::array<double, 4> ColumnWorths(const ScoreTable& scores, const std::array<double, 14>& oneTurn);

// The part of the start's correction still to come with `openBoxes` open.
double CorrectionShare(int columns, int openBoxes);

}  // namespace coach
