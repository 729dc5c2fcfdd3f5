#pragma once

#include <array>
#include <atomic>
#include <vector>

#include "coach/final_values.h"
#include "coach/hand_classes.h"

namespace coach {

// Play over several draws when every draw comes from the 47 cards not in
// the hand now held (cards thrown earlier in the turn count as back in the
// deck). Each level is the best value of every hand class with that many
// draws left, built from the level below by the subset sums of the hands.
class HandOnlyModel {
  public:
    // Builds the levels 0 .. draws - 1 (enough for the hold values of any
    // hand with at most `draws` draws left) and the value at the deal. Returns
    // false when `cancel` was raised on the way.
    bool Build(const FinalValues& values, int draws, const std::atomic<bool>* cancel = nullptr,
               bool dealValue = true);

    int draws() const { return draws_; }
    // Expected value of a turn from the deal, playing each draw at its best.
    double TurnValue() const { return turnValue_; }
    // Expected value of each hold (bit i keeps hand[i]) with `drawsLeft`
    // draws to come (1 .. draws); the all-five entry is the value of keeping
    // the hand and entering it later, equal to entering it now. The draw at
    // hand comes from the cards not in the hand nor in `dead` (thrown earlier
    // in the turn, none of them in the hand, each once); the later draws, as
    // the levels, from all cards not then held. A hold that would need more
    // cards than the deck has left is NaN.
    std::array<double, 32> HoldValues(const std::array<int, 5>& hand, int drawsLeft,
                                      const std::vector<int>& dead = {}) const;

  private:
    std::array<double, 32> HoldValuesWithDead(const std::array<int, 5>& hand, int level,
                                              const std::vector<int>& dead) const;
    // One level up from `level` and its subset sums; the new level's sums
    // into `nextSums` when it is given.
    void NextLevel(const std::vector<double>& level, const std::vector<double>& sums,
                   std::vector<double>& next, std::vector<double>* nextSums) const;

    const HandClasses& classes_ = HandClasses::Get();
    int draws_ = 0;
    double turnValue_ = 0;
    std::vector<double> final_;                // level 0 per class
    std::vector<std::vector<double>> levels_;  // per class, levels 0 .. draws - 1
    std::vector<std::vector<double>> sums_;    // per subset class, same levels
};

// The code the level passes run: the best this processor has, or one named
// (the tests compare them; every one gives the same figures bit for bit).
enum class PassCode { kBest, kPlain, kAvx2, kAvx512 };
bool PassCodeRuns(PassCode code);
void UsePassCode(PassCode code);  // for the whole process

// Superset Möbius step over the 32 subsets of a hand: afterwards a[h] is the
// signed sum that counts the hands holding h and none of the other cards.
void ExcludeOthers(std::array<double, 32>& a);

}  // namespace coach
