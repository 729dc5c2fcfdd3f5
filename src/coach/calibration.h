#pragma once

namespace coach {

// What the coach's own play scores above its model of the future, measured
// over simulated games (fivelet_coach_bench --fit): the model plays every
// earlier draw without the cards already thrown and treats the columns one by
// one. By the columns in play and the open boxes at the start of a turn; the
// same for every choice of a turn, so it changes no advice, only the figure
// shown. For the default values, where the solved table applies.
double CalibrationPremium(int columns, int openBoxes);

// The premium at the start of a game of `columns` columns as the coach
// played before it weighed the choice between columns (ColumnChoice): what
// other values, which play without that choice, carry over.
double StartPremiumWithoutChoice(int columns);

// How much row `row`'s score varies (its standard deviation) when the coach
// plays a turn for that row alone, under the default values
// (fivelet_coach_bench --row-spread measures it).
double RowScoreSpread(int row);

}  // namespace coach
