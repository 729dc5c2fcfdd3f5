#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "coach/coach.h"

namespace coach {

// A box the hand could go to now, with the coach's worth of entering it
// there (score, bonus and the future the sheet left is valued at).
struct EntryCandidate {
    int box = 0;
    int32_t score = 0;
    double worth = 0;
};

// The value of the sheet's columns summed misses that the next hands may go
// to any column. The next turn played from `after` (every deal, the draws
// played by the hand-only model, the hand entered at its best) weighs that
// in: this is that turn's expected worth, the future after it included.
// nullopt when `cancel` was raised.
std::optional<double> NextTurnWorth(const Coach& coach, const Sheet& after,
                                    const std::atomic<bool>* cancel = nullptr);

// The box to enter the hand in: the few best `candidates` by their worth
// (within a margin of the best) compared again, each by the turn after it.
// Returns the best candidate's box when the lookahead does not apply (one
// column, or values the solved table is not for); nullopt when cancelled.
std::optional<int> LookaheadBox(const Coach& coach, const Sheet& sheet,
                                std::vector<EntryCandidate> candidates,
                                const std::atomic<bool>* cancel = nullptr);

}  // namespace coach
