#pragma once

#include <array>
#include <cstdint>

#include "game/sorted_hand.h"
#include "settings/settings.h"

namespace game {

// The score sheet: three columns of 13 rows, boxes numbered 1..39 down each
// column in turn; rows 1..5 are the upper section, 6..13 the lower.
inline constexpr int kColumnCount = 3;
inline constexpr int kRowsPerColumn = 13;
inline constexpr int kUpperRows = 5;
inline constexpr int kBoxCount = kColumnCount * kRowsPerColumn;

constexpr int BoxColumn(int box) { return (box - 1) / kRowsPerColumn + 1; }
constexpr int BoxRow(int box) { return box - kRowsPerColumn * (BoxColumn(box) - 1); }

// The score `hand` gives in box `box` (1..39), column multiplier included;
// 0 for a box outside the sheet. Pure and allocation-free: reads only its
// arguments. Computed wide and saturated to 32 bits, so hand-edited values
// never wrap.
int32_t ScoreForBox(int box, const SortedHand& hand, const settings::ValueTable& values);

// The same from the three sorted arrays ([0] unused), for callers that keep
// their own.
int32_t ScoreForBox(int box, const std::array<int, 6>& handRank, const std::array<int, 5>& rankGap,
                    const std::array<int, 6>& handSuit, const settings::ValueTable& values);

}  // namespace game
