#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "coach/hand_classes.h"
#include "coach/ranks.h"
#include "settings/settings.h"

namespace coach {

// What a finished hand is worth to the player; it depends only on its ranks
// and on whether it is a flush.
struct FinalValues {
    std::vector<double> plain = std::vector<double>(kMultisetCount, 0.0);  // by MultisetIndex
    std::vector<double> flush = std::vector<double>(1 << kRanks, 0.0);     // by rank set

    double Of(const RankCounts& counts, uint16_t flushSet) const;
};

// What each box gives each kind of hand, read off the game's own scoring so
// the coach never keeps rules of its own.
class ScoreTable {
  public:
    ScoreTable(const settings::ValueTable& values, int columnCount);

    int32_t Plain(int box, int multiset) const {
        return plain_[Slot(box) * kMultisetCount + multiset];
    }
    int32_t Flush(int box, uint16_t rankSet) const {
        return flush_[Slot(box) * (1 << kRanks) + rankSet];
    }
    int columnCount() const { return columns_; }
    const settings::ValueTable& values() const { return values_; }

  private:
    settings::ValueTable values_;
    int Slot(int box) const { return box - 1; }
    int columns_;
    std::vector<int32_t> plain_;
    std::vector<int32_t> flush_;
};

// The finals as the best, over `boxes`, of what entering the hand there is
// worth: `worth(box, score)`, asked once for each score of an upper box (its
// future hangs on the subtotal) and once for a lower box, whose future does
// not depend on the score (its worth is that of 0 plus the score).
// `stop` is asked after each box; false when it said so.
bool BestEntryFinals(const ScoreTable& scores, const std::vector<int>& boxes,
                     const std::function<double(int box, int32_t score)>& worth,
                     const std::function<bool()>& stop, FinalValues& finals);

// For every set X of at most five cards: the sum of the final values over all
// five-card hands that contain X, kept as a table by X's ranks plus a
// correction for one-suit sets.
class SubsetSums {
  public:
    void Build(const FinalValues& values);
    double Sum(const SuitMasks& cards) const;
    double Rank(int multiset) const { return rank_[multiset]; }
    const double* RankTable() const { return rank_.data(); }  // by multiset number
    // Flush correction of a non-empty one-suit set with rank set `set` (for
    // the empty set it counts once per suit: FlushExtra(0) * 4).
    double FlushExtra(uint16_t set) const { return flushExtra_[set]; }

  private:
    std::vector<double> rank_ = std::vector<double>(kMultisetCount, 0.0);
    std::vector<double> flushExtra_ = std::vector<double>(1 << kRanks, 0.0);
};

}  // namespace coach
