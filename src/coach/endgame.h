#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "coach/final_values.h"
#include "coach/future_table.h"
#include "coach/hand_only_model.h"

namespace coach {

struct Sheet;

// Open boxes from which a sheet of several columns could be played out
// exactly and still pay: six won about 0.1 % in three columns, for a hint
// of over a second once a game. The coach leaves it off; the benchmarks
// turn it on (Coach::SetEndgameBoxes) to measure it and to solve cut-down
// games exactly.
constexpr int kEndgameBoxes = 6;

// The last few boxes of a sheet of several columns, played out exactly in
// the coach's model: each turn the hand-only model over the draws, each
// finished hand entered where it leaves the most, valued by the sheets
// after it. The columns' own tables miss that the boxes of one column and
// another compete for the same hands; the sum of them is exact only while
// one column is left open.
class Endgame {
  public:
    // Solves sheets with at most `maxOpen` open boxes under the table's values;
    // with `oneColumnToo` also those left open in one column (which the
    // table knows already: to check the two against each other).
    Endgame(const FutureTable& table, int maxOpen, bool oneColumnToo = false);
    ~Endgame();

    int MaxOpen() const { return maxOpen_; }
    // Whether the sheet is this endgame's: few enough open boxes, and in more
    // than one column.
    bool Covers(const Sheet& sheet) const;
    // Expected points still to come (boxes and bonuses); nullopt when
    // `cancel` was raised on the way (what was solved by then is kept).
    std::optional<double> Value(const Sheet& sheet, const std::atomic<bool>* cancel = nullptr);
    // Solves every sheet one entry away from `sheet`, so that the worths of
    // its entries are then at hand; false when cancelled.
    bool SolveAfter(const Sheet& sheet, const std::atomic<bool>* cancel = nullptr);
    // Sheets solved so far and the bytes their values hold.
    size_t SolvedCount() const;
    size_t MemoryBytes() const;

  private:
    struct State;
    struct Key {
        uint64_t open = 0;
        uint64_t subtotals = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<uint64_t>()(k.open * 0x9E3779B97F4A7C15ull ^ k.subtotals);
        }
    };
    State StateOf(const Sheet& sheet) const;
    Key KeyOf(const State& state) const;
    bool Covers(const State& state) const;
    void Prepare();
    double Solve(const State& state);

    const FutureTable& table_;
    int maxOpen_;
    bool oneColumnToo_;
    mutable std::mutex mutex_;
    std::unique_ptr<ScoreTable> scores_;  // built at the first solve
    HandOnlyModel model_;
    std::unordered_map<Key, double, KeyHash> solved_;
    std::array<std::vector<int32_t>, 40> boxScores_;  // what each box can score, by box
    std::array<std::vector<int64_t>, 32> upperSums_;  // by open upper rows, sorted
    const std::atomic<bool>* cancel_ = nullptr;       // of the solve under way
    bool cancelled_ = false;
};

}  // namespace coach
