#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// Scores and totals are worked out in 64 bits and stored in 32: a result
// beyond the range sticks at its end instead of wrapping round.
inline int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace game
