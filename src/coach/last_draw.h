#pragma once

#include <array>
#include <vector>

#include "coach/final_values.h"

namespace coach {

// Expected worth of every hold (bit i keeps hand[i]) when one draw is left,
// exactly: the draw comes from the 47 - dead.size() cards not yet seen this
// turn. `dead` holds the cards thrown earlier in the turn; the entry for
// keeping all five is the worth of the hand itself. A hold that would need
// more cards than the deck has left is NaN.
std::array<double, 32> LastDrawHoldValues(const SubsetSums& sums, const FinalValues& finals,
                                          const std::array<int, 5>& hand,
                                          const std::vector<int>& dead);

}  // namespace coach
