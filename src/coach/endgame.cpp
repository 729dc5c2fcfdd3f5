#include "coach/endgame.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "coach/coach.h"
#include "coach/ranks.h"

namespace coach {

namespace {

constexpr int kMaxDraws = 9;
constexpr uint64_t kNoMatter = 0xFFF;  // a subtotal that no longer changes the future
// Sheets kept over a session's games (some hundred a game at most) before
// they are forgotten.
constexpr size_t kMaxSolved = size_t{1} << 16;

int ColumnOf(int box) { return (box - 1) / 13 + 1; }
int RowOf(int box) { return box - 13 * (ColumnOf(box) - 1); }

uint64_t ColumnBits(int column) { return uint64_t{0x1FFF} << (13 * (column - 1) + 1); }
int OpenRows(uint64_t open, int column) {
    return static_cast<int>((open & ColumnBits(column)) >> (13 * (column - 1) + 1));
}

}  // namespace

struct Endgame::State {
    uint64_t open = 0;  // bit b for box b
    int columns = 1;
    std::array<int64_t, 4> subtotal{};  // by column
};

Endgame::Endgame(const FutureTable& table, int maxOpen, bool oneColumnToo)
    : table_(table), maxOpen_(maxOpen), oneColumnToo_(oneColumnToo) {}
Endgame::~Endgame() = default;

Endgame::State Endgame::StateOf(const Sheet& sheet) const {
    State s;
    s.columns = std::clamp(sheet.columnCount, 1, 3);
    for (int b = 1; b <= 13 * s.columns; ++b)
        if (!sheet.filled[b]) s.open |= uint64_t{1} << b;
    for (int c = 1; c <= s.columns; ++c) s.subtotal[c] = sheet.UpperSubtotal(c);
    return s;
}

bool Endgame::Covers(const State& state) const {
    if (std::popcount(state.open) > maxOpen_) return false;
    int columns = 0;
    for (int c = 1; c <= state.columns; ++c) columns += OpenRows(state.open, c) != 0;
    return columns > (oneColumnToo_ ? 0 : 1);
}

bool Endgame::Covers(const Sheet& sheet) const {
    return sheet.values == table_.values() && Covers(StateOf(sheet));
}

Endgame::Key Endgame::KeyOf(const State& state) const {
    // The subtotal counts only through which sums of the open upper rows
    // would still reach the bonus: a need is as good as the least such sum
    // that meets it, and no need at all once none or every sum does.
    Key key{state.open, 0};
    const settings::ValueTable& v = table_.values();
    for (int c = 1; c <= state.columns; ++c) {
        const int64_t need = int64_t{v[settings::kBonReq]} * c - state.subtotal[c];
        const int rows = OpenRows(state.open, c) & 0x1F;
        uint64_t field = kNoMatter;
        if (rows != 0 && need > 0) {
            const std::vector<int64_t>& sums = upperSums_[rows];
            const auto at = std::lower_bound(sums.begin(), sums.end(), (need + c - 1) / c);
            if (at != sums.end()) field = static_cast<uint64_t>(at - sums.begin());
        }
        key.subtotals |= field << (12 * (c - 1));
    }
    return key;
}

std::optional<double> Endgame::Value(const Sheet& sheet, const std::atomic<bool>* cancel) {
    std::lock_guard lock(mutex_);
    Prepare();
    cancel_ = cancel;
    cancelled_ = false;
    const double v = Solve(StateOf(sheet));
    if (cancelled_) return std::nullopt;
    return v;
}

bool Endgame::SolveAfter(const Sheet& sheet, const std::atomic<bool>* cancel) {
    std::lock_guard lock(mutex_);
    Prepare();
    cancel_ = cancel;
    cancelled_ = false;
    const State state = StateOf(sheet);
    for (int b = 1; b <= 13 * state.columns && !cancelled_; ++b) {
        if (!(state.open >> b & 1)) continue;
        State after = state;
        after.open &= ~(uint64_t{1} << b);
        if (!Covers(after)) continue;
        const int c = ColumnOf(b), r = RowOf(b);
        if (r > 5) {
            Solve(after);
            continue;
        }
        for (int32_t score : boxScores_[b]) {
            after.subtotal[c] = state.subtotal[c] + score;
            Solve(after);
        }
    }
    return !cancelled_;
}

size_t Endgame::SolvedCount() const {
    std::lock_guard lock(mutex_);
    return solved_.size();
}

size_t Endgame::MemoryBytes() const {
    std::lock_guard lock(mutex_);
    // The hash table's nodes and buckets, and the model while it is built.
    size_t bytes = solved_.size() * (sizeof(Key) + sizeof(double) + 2 * sizeof(void*)) +
                   solved_.bucket_count() * sizeof(void*);
    if (scores_) bytes += 3 * 13 * (kMultisetCount + (1 << kRanks)) * 4;
    return bytes;
}

void Endgame::Prepare() {
    if (solved_.size() > kMaxSolved) solved_.clear();
    if (scores_) return;
    scores_ = std::make_unique<ScoreTable>(table_.values(), 3);
    // What each box can score, read off the game's own scoring.
    for (int b = 1; b <= 39; ++b) {
        std::vector<int32_t>& all = boxScores_[b];
        for (const FiveMultiset& m : MultisetTables::Get().five) {
            all.push_back(scores_->Plain(b, m.index));
            if (m.distinct) all.push_back(scores_->Flush(b, m.rankSet));
        }
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
    }
    // Every sum the open upper rows of a column can still add, in column 1.
    for (int rows = 1; rows < 32; ++rows) {
        std::vector<int64_t> sums = {0};
        for (int r = 1; r <= 5; ++r) {
            if (!(rows >> (r - 1) & 1)) continue;
            std::vector<int64_t> more;
            for (int64_t s : sums)
                for (int32_t score : boxScores_[r]) more.push_back(s + score);
            std::sort(more.begin(), more.end());
            more.erase(std::unique(more.begin(), more.end()), more.end());
            sums = std::move(more);
        }
        upperSums_[rows] = std::move(sums);
    }
}

double Endgame::Solve(const State& state) {
    if (cancelled_) return 0;
    if (state.open == 0) return 0;
    if (!Covers(state)) {
        // One column left: its own table is the whole of it.
        for (int c = 1; c <= state.columns; ++c)
            if (const int set = OpenRows(state.open, c))
                return c * table_.Value(set, static_cast<int32_t>(std::min<int64_t>(
                                                 state.subtotal[c] / c, table_.Cap())));
        return 0;
    }
    const Key key = KeyOf(state);
    if (const auto it = solved_.find(key); it != solved_.end()) return it->second;

    const settings::ValueTable& v = table_.values();
    std::vector<int> open;
    for (int b = 1; b <= 13 * state.columns; ++b)
        if (state.open >> b & 1) open.push_back(b);
    // A lower box leaves the same sheet whatever it scores; an upper one a
    // subtotal per score.
    auto worth = [&](int b, int32_t score) {
        const int c = ColumnOf(b);
        State after = state;
        after.open &= ~(uint64_t{1} << b);
        if (RowOf(b) > 5) return score + Solve(after);
        const int64_t need = int64_t{v[settings::kBonReq]} * c;
        const int64_t before = state.subtotal[c];
        after.subtotal[c] = before + score;
        const double bonus =
            before < need && before + score >= need ? double(v[settings::kBonVal]) * c : 0;
        return score + bonus + Solve(after);
    };
    FinalValues finals;
    if (!BestEntryFinals(
            *scores_, open, worth, [this] { return cancelled_; }, finals))
        return 0;
    if (cancel_ && cancel_->load(std::memory_order_relaxed)) cancelled_ = true;
    if (cancelled_ || !model_.Build(finals, std::clamp(v[settings::kDraws], 0, kMaxDraws), cancel_))
        return cancelled_ = true, 0;
    const double value = model_.TurnValue();
    solved_.emplace(key, value);
    return value;
}

}  // namespace coach
