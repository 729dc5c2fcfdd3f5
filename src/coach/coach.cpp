#include "coach/coach.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include "coach/calibration.h"
#include "coach/endgame.h"
#include "coach/hand_classes.h"
#include "coach/last_draw.h"
#include "coach/lookahead.h"
#include "coach/other_values.h"
#include "coach/ranks.h"
#include "game/box_score.h"
#include "game/sorted_hand.h"

namespace coach {

namespace {

constexpr int kMaxModelDraws = 9;

bool Cancelled(const std::atomic<bool>* cancel) {
    return cancel && cancel->load(std::memory_order_relaxed);
}

int ColumnOf(int box) { return (box - 1) / 13 + 1; }
int RowOf(int box) { return box - 13 * (ColumnOf(box) - 1); }

struct HandShape {
    RankCounts counts{};
    uint16_t flushSet = 0;
    int multiset = 0;
};

HandShape ShapeOf(const std::array<int, 5>& hand) {
    HandShape shape;
    std::array<uint16_t, 4> suits{};
    for (int card : hand) {
        ++shape.counts[RankIndex(card)];
        suits[SuitIndex(card)] |= uint16_t(1u << RankIndex(card));
    }
    for (uint16_t s : suits)
        if (std::popcount(s) == 5) shape.flushSet = s;
    shape.multiset = MultisetIndex(shape.counts);
    return shape;
}

int32_t ScoreOfHand(const std::array<int, 5>& hand, int box, const settings::ValueTable& values) {
    return game::ScoreForBox(box, game::SortedHand::FromCards(hand), values);
}

std::vector<int> OpenBoxes(const Sheet& sheet) {
    std::vector<int> open;
    for (int b = 1; b <= 13 * std::clamp(sheet.columnCount, 1, 3); ++b)
        if (!sheet.filled[b]) open.push_back(b);
    return open;
}

std::vector<int> CleanDead(const Situation& s) {
    std::vector<int> dead;
    for (int card : s.dead) {
        if (card < 1 || card > 52) continue;
        if (std::find(s.hand.begin(), s.hand.end(), card) != s.hand.end()) continue;
        if (std::find(dead.begin(), dead.end(), card) != dead.end()) continue;
        dead.push_back(card);
    }
    return dead;
}

}  // namespace

bool ValidHand(const std::array<int, 5>& hand) {
    for (int i = 0; i < 5; ++i) {
        if (hand[i] < 1 || hand[i] > 52) return false;
        for (int j = 0; j < i; ++j)
            if (hand[i] == hand[j]) return false;
    }
    return true;
}

namespace {

// Fitted to exact play of games cut down to four rows
// (fivelet_reduced_bench --box-loss).
constexpr double kChoiceWeight = 0.2;

}  // namespace

double ColumnChoice(const Sheet& sheet) {
    double worth = 0;
    for (int r = 1; r <= 13; ++r) {
        int lowest = 0, highest = 0;
        for (int c = 1; c <= std::clamp(sheet.columnCount, 1, 3); ++c)
            if (!sheet.filled[13 * (c - 1) + r]) {
                if (!lowest) lowest = c;
                highest = c;
            }
        worth += RowScoreSpread(r) * (highest - lowest);
    }
    return kChoiceWeight * worth;
}

int32_t Sheet::UpperSubtotal(int column) const {
    int32_t s = 0;
    for (int r = 1; r <= 5; ++r) s += score[13 * (column - 1) + r];
    return s;
}

int32_t Sheet::GrandTotal() const {
    int64_t total = 0;
    for (int c = 1; c <= std::clamp(columnCount, 1, 3); ++c) {
        for (int r = 1; r <= 13; ++r) total += score[13 * (c - 1) + r];
        if (UpperSubtotal(c) >= int64_t{values[settings::kBonReq]} * c)
            total += int64_t{values[settings::kBonVal]} * c;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

// What a lone row is worth over one turn, for the estimate of the future.
struct Coach::RowValues {
    settings::ValueTable values;
    std::array<double, 14> oneTurn{};
    std::array<double, 4> worth{};  // ColumnWorths
    // By columns: what the coach really scores over the estimate at the start.
    std::array<double, 4> startCorrection{};
    // The values are at least as good as the table's, whose figure is then a
    // floor (AtLeastAsGood; worked out once, not at every sheet valued).
    bool tableFloor = false;
};

// One sheet state: the worth of every finished hand and the tables built
// from it.
struct Coach::Model {
    Sheet sheet;
    int levels = 0;  // draws the hand-only model covers
    bool futureExact = false;
    FinalValues finals;
    SubsetSums sums;
    HandOnlyModel handOnly;
};

Coach::Coach(std::optional<FutureTable> table, Policy policy)
    : table_(std::move(table)), policy_(policy) {}

void Coach::SetEndgameBoxes(int boxes) {
    endgame_.reset();
    if (table_ && policy_ == Policy::kWholeGame && boxes > 0)
        endgame_ = std::make_unique<Endgame>(*table_, boxes);
}
Coach::~Coach() = default;

std::unique_ptr<Coach> Coach::FromTableBytes(const std::vector<uint8_t>& bytes,
                                             std::string* tableError) {
    std::optional<FutureTable> table =
        FutureTable::Load(bytes, settings::DefaultValueTable(), tableError);
    return std::make_unique<Coach>(std::move(table));
}

bool Coach::UsesTable(const Sheet& sheet) const {
    return policy_ == Policy::kWholeGame && table_ && table_->values() == sheet.values;
}

bool Coach::LooksAhead(const Sheet& sheet) const {
    // Where the endgame values the sheets an entry leaves, they are exact.
    if (endgame_ && int(OpenBoxes(sheet).size()) - 1 <= endgame_->MaxOpen()) return false;
    return sheet.columnCount >= 2 && UsesTable(sheet);
}

namespace {

// Whether a sheet's values are at least as good as the table's in every
// entry (a lower bonus need counts as better), with no combination scored by
// the sum where the table's has a fixed value: then the table's own play
// scores at least as much, and its figure is a floor.
bool AtLeastAsGood(const settings::ValueTable& values, const settings::ValueTable& base) {
    // The most a hand can sum to under the table's values: four of the
    // dearest rank and one of the next.
    std::array<int32_t, 13> ranks;
    for (int r = 1; r <= 13; ++r) ranks[r - 1] = base[r];
    std::sort(ranks.begin(), ranks.end(), std::greater<>());
    const int64_t highestSum = 4 * int64_t{ranks[0]} + ranks[1];
    for (int i = 1; i <= settings::kValueCount; ++i) {
        if (i == settings::kBonReq) {
            if (values[i] > base[i]) return false;
        } else if (i >= settings::kOnePair && i <= settings::kFivelet && values[i] != base[i] &&
                   (values[i] == 0 || base[i] == 0)) {
            // A fixed value against the sum: neither is better for every hand.
            if (values[i] == 0 || values[i] < highestSum) return false;
        } else if (values[i] < base[i]) {
            return false;
        }
    }
    return true;
}

int OpenSetOf(const Sheet& sheet, int column) {
    int set = 0;
    for (int r = 1; r <= 13; ++r)
        if (!sheet.filled[13 * (column - 1) + r]) set |= 1 << (r - 1);
    return set;
}

}  // namespace

double Coach::TableFuture(const Sheet& sheet, int openBoxes) const {
    // Column c scores c times column 1, so its future is c times that of the
    // one-column sheet it matches, the columns played one after the other.
    double future = 0;
    for (int c = 1; c <= std::clamp(sheet.columnCount, 1, 3); ++c) {
        const int set = OpenSetOf(sheet, c);
        if (set) future += c * table_->Value(set, sheet.UpperSubtotal(c) / c);
    }
    future += ColumnChoice(sheet);
    return future + CalibrationPremium(sheet.columnCount, openBoxes);
}

std::shared_ptr<const ScoreTable> Coach::ScoresFor(const settings::ValueTable& values,
                                                   int /*columnCount*/) const {
    {
        std::lock_guard lock(mutex_);
        if (scores_ && scores_->values() == values) return scores_;
    }
    auto scores = std::make_shared<const ScoreTable>(values, 3);
    std::lock_guard lock(mutex_);
    scores_ = scores;
    return scores;
}

std::shared_ptr<const Coach::RowValues> Coach::RowValuesFor(const settings::ValueTable& values,
                                                            const std::atomic<bool>* cancel) const {
    {
        std::lock_guard lock(mutex_);
        if (rowValues_ && rowValues_->values == values) return rowValues_;
    }
    auto rows = std::make_shared<RowValues>();
    rows->values = values;
    rows->tableFloor =
        policy_ == Policy::kWholeGame && table_ && AtLeastAsGood(values, table_->values());
    const auto scores = ScoresFor(values, 1);
    if (!LoneRowValues(*scores, values[settings::kDraws], cancel, rows->oneTurn)) return nullptr;
    if (const auto base = TableRowValues()) {
        // The table's figure at the start is what its play really scores;
        // other values start at it in the ratio of the column worths.
        rows->worth = ColumnWorths(*scores, rows->oneTurn);
        for (int c = 1; c <= 3; ++c) {
            Sheet empty;
            empty.values = values;
            empty.columnCount = c;
            Sheet table = empty;
            table.values = table_->values();
            // Carried over is what the table's play scores without the
            // choice between columns, whose worth is measured for the
            // table's values only.
            const double tableStart = TableFuture(table, 13 * c) - ColumnChoice(table) -
                                      CalibrationPremium(c, 13 * c) + StartPremiumWithoutChoice(c);
            if (base->worth[c] > 0)
                rows->startCorrection[c] = tableStart * rows->worth[c] / base->worth[c] -
                                           EstimatedFuture(empty, *rows, base.get());
        }
    }
    std::lock_guard lock(mutex_);
    rowValues_ = rows;
    return rows;
}

std::shared_ptr<const Coach::RowValues> Coach::TableRowValues() const {
    if (policy_ != Policy::kWholeGame || !table_) return nullptr;
    std::call_once(tableRowsOnce_, [&] {
        auto rows = std::make_shared<RowValues>();
        rows->values = table_->values();
        const ScoreTable scores(rows->values, 1);
        LoneRowValues(scores, rows->values[settings::kDraws], nullptr, rows->oneTurn);
        rows->worth = ColumnWorths(scores, rows->oneTurn);
        tableRows_ = rows;
    });
    return tableRows_;
}

double Coach::EstimatedFuture(const Sheet& sheet, const RowValues& rows,
                              const RowValues* base) const {
    const int openBoxes = static_cast<int>(OpenBoxes(sheet).size());
    // Each row's lone-turn value misses what the rows' competition brings:
    // every turn takes the best of all open boxes. The solved table knows
    // how far its own future lies above this estimate for each open set, so
    // that share is carried over by the same open set and bonus progress,
    // and the table's premium in proportion.
    double future = 0, lone = 0, baseLone = 0;
    for (int c = 1; c <= std::clamp(sheet.columnCount, 1, 3); ++c) {
        const int set = OpenSetOf(sheet, c);
        if (!set) continue;
        const double estimate =
            LoneRowEstimate(rows.oneTurn, sheet.values, set, sheet.UpperSubtotal(c), c);
        double share = 1;
        if (base) {
            const settings::ValueTable& tv = table_->values();
            // The subtotal as far along the way to the bonus under the table's values.
            const int64_t need = int64_t{sheet.values[settings::kBonReq]} * c;
            int32_t subtotal = tv[settings::kBonReq];
            if (need > 0 && sheet.UpperSubtotal(c) < need)
                subtotal = static_cast<int32_t>(std::max<int64_t>(0, sheet.UpperSubtotal(c)) *
                                                tv[settings::kBonReq] / need);
            int level = table_->LevelOf(subtotal);
            while (level > 0 && table_->IndexOf(set, level) < 0) --level;
            const double baseEstimate =
                LoneRowEstimate(base->oneTurn, tv, set, level * table_->Step(), 1);
            const int i = table_->IndexOf(set, level);
            if (i >= 0 && baseEstimate > 0)
                share = std::max(1.0, table_->Value(set, level * table_->Step()) / baseEstimate);
            for (int r = 1; r <= 13; ++r)
                if (set >> (r - 1) & 1) baseLone += c * base->oneTurn[r];
        }
        future += share * estimate;
        for (int r = 1; r <= 13; ++r)
            if (set >> (r - 1) & 1) lone += c * rows.oneTurn[r];
    }
    if (base && baseLone > 0)
        future += CalibrationPremium(sheet.columnCount, openBoxes) * lone / baseLone;
    // Values at least as good as the table's cannot be worth less than it.
    if (rows.tableFloor) future = std::max(future, TableFuture(sheet, openBoxes));
    return future;
}

double Coach::FutureValue(const Sheet& sheet, bool* exact) const {
    const std::vector<int> open = OpenBoxes(sheet);
    // Only an empty future is known exactly: the table is the value of a
    // model of the play, which the coach's own play beats.
    if (exact) *exact = open.empty() || policy_ == Policy::kGreedy;
    if (open.empty() || policy_ == Policy::kGreedy) return 0;
    const int openBoxes = static_cast<int>(open.size());
    if (UsesTable(sheet)) {
        if (endgame_ && endgame_->Covers(sheet))
            return *endgame_->Value(sheet) + CalibrationPremium(sheet.columnCount, openBoxes);
        return TableFuture(sheet, openBoxes);
    }
    const auto rows = RowValuesFor(sheet.values, nullptr);
    const int columns = std::clamp(sheet.columnCount, 1, 3);
    // What the coach's play scores over the estimate, spread over the game;
    // the same for every choice of a turn, so it changes no advice.
    const double future = EstimatedFuture(sheet, *rows, TableRowValues().get()) +
                          rows->startCorrection[columns] * CorrectionShare(columns, openBoxes);
    // The correction carries over the table's play without the choice between
    // columns; values at least as good as the table's still keep its figure.
    return rows->tableFloor ? std::max(future, TableFuture(sheet, openBoxes)) : future;
}

double Coach::EntryWorth(const Sheet& sheet, int box, int32_t score) const {
    Sheet after = sheet;
    after.filled[box] = true;
    after.score[box] = score;
    const int c = ColumnOf(box);
    double bonus = 0;
    if (RowOf(box) <= 5 && policy_ == Policy::kWholeGame) {
        const int64_t need = int64_t{sheet.values[settings::kBonReq]} * c;
        if (sheet.UpperSubtotal(c) < need && int64_t{sheet.UpperSubtotal(c)} + score >= need)
            bonus = double(sheet.values[settings::kBonVal]) * c;
    }
    return score + bonus + FutureValue(after);
}

std::shared_ptr<const Coach::Model> Coach::ModelFor(const Sheet& sheet, int drawsLeft,
                                                    const std::atomic<bool>* cancel) const {
    const int levels = std::clamp(drawsLeft, 0, kMaxModelDraws);
    {
        std::lock_guard lock(mutex_);
        if (lastModel_ && lastModel_->sheet == sheet && lastModel_->levels >= levels)
            return lastModel_;
    }
    auto model = std::make_shared<Model>();
    model->sheet = sheet;
    model->levels = levels;
    // Exact when every sheet a hand can leave has a known future: no box left
    // after this one.
    model->futureExact = policy_ == Policy::kGreedy || OpenBoxes(sheet).size() <= 1;
    // The estimate's row values, built once for the values where no table applies.
    if (!model->futureExact && !UsesTable(sheet) && !RowValuesFor(sheet.values, cancel))
        return nullptr;
    // The sheets an entry leaves, where they are played out exactly.
    if (sheet.columnCount > 1 && UsesTable(sheet) && endgame_ &&
        !endgame_->SolveAfter(sheet, cancel))
        return nullptr;
    if (!FinishedHandWorths(sheet, model->finals, cancel)) return nullptr;
    model->sums.Build(model->finals);
    if (levels >= 2 && !model->handOnly.Build(model->finals, levels, cancel, false)) return nullptr;
    std::lock_guard lock(mutex_);
    lastModel_ = model;
    return model;
}

bool Coach::FinishedHandWorths(const Sheet& sheet, FinalValues& finals,
                               const std::atomic<bool>* cancel) const {
    const auto scores = ScoresFor(sheet.values, sheet.columnCount);
    return BestEntryFinals(
        *scores, OpenBoxes(sheet),
        [&](int box, int32_t score) { return EntryWorth(sheet, box, score); },
        [cancel] { return Cancelled(cancel); }, finals);
}

std::optional<Advice> Coach::Advise(const Situation& situation,
                                    const std::atomic<bool>* cancel) const {
    Advice advice;
    if (!ValidHand(situation.hand)) return advice;
    const std::vector<int> open = OpenBoxes(situation.sheet);
    if (open.empty()) return advice;
    const auto model = ModelFor(situation.sheet, situation.drawsLeft, cancel);
    if (!model) return std::nullopt;
    advice.futureExact = model->futureExact;

    std::array<double, 32> worth{};
    bool exact = model->futureExact;
    const int drawsLeft = std::clamp(situation.drawsLeft, 0, kMaxModelDraws);
    if (drawsLeft == 1) {
        worth =
            LastDrawHoldValues(model->sums, model->finals, situation.hand, CleanDead(situation));
    } else if (drawsLeft >= 2) {
        // The cards thrown earlier in the turn are out of this draw too.
        worth = model->handOnly.HoldValues(situation.hand, drawsLeft, CleanDead(situation));
        exact = false;
    }
    const HandShape shape = ShapeOf(situation.hand);
    worth[31] = model->finals.Of(shape.counts, shape.flushSet);
    for (int keep = drawsLeft > 0 ? 0 : 31; keep < 32; ++keep) {
        if (std::isnan(worth[keep])) continue;
        advice.holds.push_back({keep, worth[keep], keep == 31 ? model->futureExact : exact});
    }
    std::stable_sort(advice.holds.begin(), advice.holds.end(),
                     [](const HoldChoice& a, const HoldChoice& b) { return a.worth > b.worth; });
    // Ties go to keeping more cards: the hint then asks for fewer clicks.
    advice.bestKeep = advice.holds.front().keep;
    for (const HoldChoice& h : advice.holds) {
        if (h.worth < advice.holds.front().worth - 1e-9) break;
        if (std::popcount(unsigned(h.keep)) > std::popcount(unsigned(advice.bestKeep)))
            advice.bestKeep = h.keep;
    }
    double bestWorth = -std::numeric_limits<double>::infinity();
    std::vector<EntryCandidate> entries;
    for (int b : open) {
        BoxChoice box;
        box.box = b;
        box.enterNow = ScoreOfHand(situation.hand, b, situation.sheet.values);
        advice.boxes.push_back(box);
        const double w = EntryWorth(situation.sheet, b, box.enterNow);
        entries.push_back({b, box.enterNow, w});
        if (w > bestWorth + 1e-9) bestWorth = w, advice.bestBox = b;
    }
    // Where the hand goes now (entered or kept whole), the best few boxes are
    // weighed again by the turn after them; the columns' values alone miss
    // how the next hands share the columns.
    if ((drawsLeft == 0 || advice.bestKeep == 31) && LooksAhead(situation.sheet)) {
        const std::optional<BoxPick> pick = LookaheadBox(*this, situation.sheet, entries, cancel);
        if (!pick) return std::nullopt;
        advice.bestBox = pick->best;
        advice.nextBox = pick->next;
        advice.boxEdge = pick->edge;
    } else {
        for (const EntryCandidate& e : entries)
            if (e.box != advice.bestBox &&
                (advice.nextBox == 0 || bestWorth - e.worth < advice.boxEdge))
                advice.nextBox = e.box, advice.boxEdge = bestWorth - e.worth;
    }
    return advice;
}

bool Coach::AddAimedValues(const Situation& situation, Advice& advice,
                           const std::atomic<bool>* cancel) const {
    if (!ValidHand(situation.hand)) return true;
    const auto scores = ScoresFor(situation.sheet.values, 1);
    const int drawsLeft = std::clamp(situation.drawsLeft, 0, kMaxModelDraws);
    const std::vector<int> dead = CleanDead(situation);
    // Scores in column c are c times those of column 1, so one answer per row.
    std::array<std::optional<std::pair<double, int>>, 14> perRow;
    FinalValues finals;
    SubsetSums sums;
    HandOnlyModel model;
    for (BoxChoice& box : advice.boxes) {
        const int row = RowOf(box.box), column = ColumnOf(box.box);
        box.aimedExact = drawsLeft <= 1;
        if (drawsLeft == 0) {
            box.aimed = box.enterNow, box.aimedKeep = 31, box.aimedKnown = true;
            continue;
        }
        if (!perRow[row]) {
            for (const FiveMultiset& m : MultisetTables::Get().five) {
                finals.plain[m.index] = scores->Plain(row, m.index);
                if (m.distinct) finals.flush[m.rankSet] = scores->Flush(row, m.rankSet);
            }
            std::array<double, 32> worth;
            if (drawsLeft == 1) {
                sums.Build(finals);
                worth = LastDrawHoldValues(sums, finals, situation.hand, dead);
            } else {
                if (!model.Build(finals, drawsLeft, cancel, false)) return false;
                worth = model.HoldValues(situation.hand, drawsLeft, dead);
            }
            const HandShape shape = ShapeOf(situation.hand);
            worth[31] = finals.Of(shape.counts, shape.flushSet);
            int best = 31;
            for (int k = 0; k < 31; ++k)
                if (!std::isnan(worth[k]) && worth[k] > worth[best] + 1e-9) best = k;
            perRow[row] = std::make_pair(worth[best], best);
        }
        if (Cancelled(cancel)) return false;
        box.aimed = perRow[row]->first * column;
        box.aimedKeep = perRow[row]->second;
        box.aimedKnown = true;
    }
    return true;
}

size_t Coach::MemoryBytes() const {
    const HandClasses& c = HandClasses::Get();
    size_t bytes = c.handKeys.size() * (8 + 1 + 2 + 2) + c.handSubset.size() * 2 +
                   c.subsetKeys.size() * (8 + 1 + 2 + 2 + 1);
    const MultisetTables& m = MultisetTables::Get();
    bytes += m.five.size() * sizeof(FiveMultiset) + m.subs.size() * sizeof(SubMultisetTerm);
    if (table_) bytes += size_t(table_->StateCount()) * 4;
    if (endgame_) bytes += endgame_->MemoryBytes();
    std::lock_guard lock(mutex_);
    if (scores_) bytes += 3 * 13 * (kMultisetCount + (1 << kRanks)) * 4;
    if (lastModel_) {
        const int levels = std::max(1, lastModel_->levels - 1);
        bytes += (kMultisetCount + (1 << kRanks)) * 8 * 3;  // finals and sums
        if (lastModel_->levels >= 2)
            bytes += size_t(levels + 1) * c.handKeys.size() * 8 +
                     size_t(levels) * c.subsetKeys.size() * 8;
    }
    return bytes;
}

}  // namespace coach
