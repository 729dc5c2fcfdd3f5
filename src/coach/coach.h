#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "coach/final_values.h"
#include "coach/future_table.h"
#include "coach/hand_only_model.h"
#include "settings/settings.h"

namespace coach {

class Endgame;

// The sheet as the coach needs it; boxes 1..39 as the game numbers them.
struct Sheet {
    settings::ValueTable values = settings::DefaultValueTable();
    int columnCount = 1;
    std::array<bool, 40> filled{};
    std::array<int32_t, 40> score{};

    int32_t UpperSubtotal(int column) const;
    int32_t GrandTotal() const;
    bool operator==(const Sheet&) const = default;
};

// Everything one piece of advice depends on, copied so a worker thread can
// own it.
struct Situation {
    Sheet sheet;
    std::array<int, 5> hand{};  // card numbers at table positions 1..5
    std::vector<int> dead;      // cards thrown earlier in this turn
    int drawsLeft = 0;
};

// Worth = the points the turn still brings (score, bonus) plus the expected
// points of the rest of the game; `exact` says whether it is worked out
// exactly or estimated.
struct HoldChoice {
    int keep = 31;  // bit i keeps hand[i]; 31 enters the hand as it is
    double worth = 0;
    bool exact = false;
};

struct BoxChoice {
    int box = 0;
    int32_t enterNow = 0;  // what the hand scores there now
    double aimed = 0;      // expected score there after the best hold aimed at it
    int aimedKeep = 31;
    bool aimedExact = false;
    bool aimedKnown = false;  // filled in by AddAimedValues
};

struct Advice {
    std::vector<HoldChoice> holds;  // best first
    std::vector<BoxChoice> boxes;   // open boxes of the columns in play, in box order
    int bestKeep = 31;
    int bestBox = 0;           // where to enter the hand when keeping all five
    int nextBox = 0;           // the runner-up box (0: no other box open)
    double boxEdge = 0;        // what bestBox is worth over nextBox, by the measure that chose
    bool futureExact = false;  // the rest of the game known exactly (no box after this one)
};

// What the coach aims at: the best total of the game, or (to compare
// against) only the best score of the turn at hand.
enum class Policy { kWholeGame, kGreedy };

// The coach: thread-safe, so a worker may ask while the window plays on.
class Coach {
  public:
    // `table` is the solved one-column game (nullopt: estimate every future);
    // its columns are summed for two and three.
    explicit Coach(std::optional<FutureTable> table = std::nullopt,
                   Policy policy = Policy::kWholeGame);
    ~Coach();

    // Reads the shipped table; a missing or damaged one leaves the coach
    // estimating, which `tableError` then explains.
    static std::unique_ptr<Coach> FromTableBytes(const std::vector<uint8_t>& bytes,
                                                 std::string* tableError);

    // nullopt when `cancel` was raised before the answer was ready.
    std::optional<Advice> Advise(const Situation& situation,
                                 const std::atomic<bool>* cancel = nullptr) const;
    // Fills BoxChoice::aimed; slower at earlier draws (a model per row).
    bool AddAimedValues(const Situation& situation, Advice& advice,
                        const std::atomic<bool>* cancel = nullptr) const;

    // Expected points still to come from `sheet` (the solved table where it
    // applies, otherwise the estimate); `exact` tells which.
    double FutureValue(const Sheet& sheet, bool* exact = nullptr) const;
    // The worth of entering a hand in a box: score, bonus and future.
    double EntryWorth(const Sheet& sheet, int box, int32_t score) const;
    // The worth of every finished hand on `sheet`: its best EntryWorth over
    // the open boxes. False when `cancel` was raised.
    bool FinishedHandWorths(const Sheet& sheet, FinalValues& finals,
                            const std::atomic<bool>* cancel = nullptr) const;
    // Whether the box for a hand on `sheet` is weighed by the turn after it
    // (LookaheadBox): two or three columns under the solved table's values.
    bool LooksAhead(const Sheet& sheet) const;
    const FutureTable* table() const { return table_ ? &*table_ : nullptr; }
    // Rough bytes held by the coach's tables now.
    size_t MemoryBytes() const;
    // Open boxes from which a sheet of several columns is played out exactly
    // (0, the default: never); set before the first advice.
    void SetEndgameBoxes(int boxes);

  private:
    struct Model;
    struct RowValues;
    std::shared_ptr<const Model> ModelFor(const Sheet& sheet, int drawsLeft,
                                          const std::atomic<bool>* cancel) const;
    std::shared_ptr<const RowValues> RowValuesFor(const settings::ValueTable& values,
                                                  const std::atomic<bool>* cancel) const;
    std::shared_ptr<const ScoreTable> ScoresFor(const settings::ValueTable& values,
                                                int columnCount) const;
    // The lone-row values under the table's own values, for carrying its
    // figures over to other values.
    std::shared_ptr<const RowValues> TableRowValues() const;
    // The future from lone-row values, with what the table's play scores
    // over them carried over from `base` (the table's values) when given,
    // and never below the table's where the values are at least as good.
    double EstimatedFuture(const Sheet& sheet, const RowValues& rows, const RowValues* base) const;
    bool UsesTable(const Sheet& sheet) const;
    double TableFuture(const Sheet& sheet, int openBoxes) const;

    std::optional<FutureTable> table_;
    Policy policy_;
    mutable std::mutex mutex_;
    mutable std::shared_ptr<const Model> lastModel_;
    mutable std::shared_ptr<const RowValues> rowValues_;
    mutable std::shared_ptr<const ScoreTable> scores_;
    mutable std::once_flag tableRowsOnce_;
    mutable std::shared_ptr<const RowValues> tableRows_;
    std::unique_ptr<Endgame> endgame_;
};

// Whether a card set fits the hand: five different card numbers 1..52.
bool ValidHand(const std::array<int, 5>& hand);

// A row open in columns of different multipliers lets a later hand of that
// row go where it counts most: a good one to the higher column, a poor one
// to the lower. The columns' values summed miss that choice; this is the
// coach's worth of it on `sheet` under the solved table's values, growing
// with the gap between the multipliers and with how much the row's score
// varies. 0 where no row is open in two columns.
double ColumnChoice(const Sheet& sheet);

}  // namespace coach
