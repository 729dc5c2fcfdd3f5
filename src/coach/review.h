#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "coach/coach.h"
#include "settings/settings.h"

namespace coach {

// A deck by dealing order: [0] is the first card dealt.
using ReviewDeck = std::array<int, 52>;

// One turn of a played game: the holds before each draw and the box the hand
// went to. Positions are bits 0..4 of a hold (bit i keeps table position i+1).
struct ReviewTurn {
    std::vector<int> keeps;
    int box = 0;  // 0 when the game ended before this hand was entered
};

// A game as the review reads it. `decks` holds the deck of every hand the
// sheet has room for (13 per column) where it is known, played turns first;
// the coach plays as many hands as there are decks.
struct ReviewGame {
    settings::ValueTable values = settings::DefaultValueTable();
    int columnCount = 1;
    std::vector<ReviewDeck> decks;
    std::vector<ReviewTurn> turns;
};

enum class DecisionKind { kHold, kEntry };

// One choice of the player beside the coach's, and what it cost on average.
struct Decision {
    int turn = 0;  // 1-based
    DecisionKind kind = DecisionKind::kHold;
    int drawsLeft = 0;          // before this hold (holds only)
    std::array<int, 5> hand{};  // the cards on the table at the moment
    int playerKeep = 31, coachKeep = 31;
    int playerBox = 0, coachBox = 0;
    int32_t playerScore = 0, coachScore = 0;  // what the hand scores in either box
    double playerWorth = 0, coachWorth = 0;   // the coach's values of the two choices
    double loss = 0;                          // coachWorth - playerWorth, never below 0
    bool exact = false;
};

struct Review {
    std::vector<Decision> decisions;  // in the order they were taken
    std::vector<int> biggest;         // up to three indices into decisions, biggest loss first
    double totalLoss = 0;
    double averageLoss = 0;
    bool exact = true;  // every decision's loss exact
    Sheet playerSheet;
    Sheet coachSheet;
    int coachHands = 0;               // hands the coach played on the same decks
    std::vector<Decision> coachPlay;  // the coach's own entries, one per hand
};

// Called after each hand with (done, total); from one thread at a time, not
// always the same one.
using ReviewProgress = std::function<void(int done, int total)>;

// Reviews `game` with `coach`; nullopt when `cancel` was raised. A turn that
// does not fit its deck (a hold after the last draw, a box already full)
// ends the player's part there. With `ownPlay`, the coach's own game is
// played by that one on a second thread meanwhile (two engines, so neither
// loses the sheet it has worked out).
std::optional<Review> ReviewPlayedGame(const Coach& coach, const ReviewGame& game,
                                       const ReviewProgress& progress = nullptr,
                                       const std::atomic<bool>* cancel = nullptr,
                                       const Coach* ownPlay = nullptr);

// What the coach scores on average in each row (1..13) of a one-column game
// with `values`, over `games` games it plays on shuffled decks.
std::array<double, 14> CoachRowAverages(const Coach& coach, const settings::ValueTable& values,
                                        int games, uint64_t seed);

// The same for the default values, from 1,200 games of the coach with its
// solved table (bench/coach/review_bench.cpp prints them again).
const std::array<double, 14>& DefaultCoachRowAverages();

// The draws a hand may still take after `drawsMade`, as the game allows them.
int ReviewDrawsLeft(const settings::ValueTable& values, int drawsMade, int nextDeckIndex);

}  // namespace coach
