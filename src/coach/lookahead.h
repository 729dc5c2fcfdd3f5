#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <utility>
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

// An entry's worth with the turn after it in place of the summed columns'
// value of the sheet it leaves; nullopt when cancelled.
std::optional<double> TurnAfterWorth(const Coach& coach, const Sheet& sheet,
                                     const EntryCandidate& entry,
                                     const std::atomic<bool>* cancel = nullptr);

struct BoxPick {
    int best = 0;
    int next = 0;     // the runner-up (0: none)
    double edge = 0;  // best's worth over next's
    // The boxes weighed by the turn after, with that worth (none when only
    // one box was near the best).
    std::vector<std::pair<int, double>> looked;
};

// The box to enter the hand in: the few best `candidates` by their worth
// (within a margin of the best) compared again, each by the turn after it.
// Coach::LooksAhead says where the coach chooses this way; nullopt when
// cancelled.
std::optional<BoxPick> LookaheadBox(const Coach& coach, const Sheet& sheet,
                                    std::vector<EntryCandidate> candidates,
                                    const std::atomic<bool>* cancel = nullptr);

}  // namespace coach
