/*
 * Works out what each finished hand is worth and sums those worths over the hands a set of held
 * cards can belong to. ScoreTable scores each kind of hand per box, BestEntryFinals reads those
 * scores and keeps the best worth over the given boxes, and SubsetSums spreads the result over
 * subsets, so that Sum needs only lookups. Build must run before Sum. Hands are kept by rank
 * counts alone, with a second value for five cards of one suit.
 */
#include "coach/final_values.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

#include "game/box_score.h"
#include "game/sorted_hand.h"

namespace coach {

// A flush has five rank bits set, so a zero `flushSet` can stand for "no flush".
double FinalValues::Of(const RankCounts& counts, uint16_t flushSet) const {
    return flushSet != 0 ? flush[flushSet] : plain[MultisetIndex(counts)];
}

// With no boxes every entry stays minus infinity; after a false return `finals` covers only the
// boxes done so far.
bool BestEntryFinals(const ScoreTable& scores, const std::vector<int>& boxes,
                     const std::function<double(int box, int32_t score)>& worth,
                     const std::function<bool()>& stop, FinalValues& finals) {
    constexpr double kNone = -std::numeric_limits<double>::infinity();
    std::fill(finals.plain.begin(), finals.plain.end(), kNone);
    std::fill(finals.flush.begin(), finals.flush.end(), kNone);
    for (int b : boxes) {
        const bool upper = (b - 1) % 13 < 5;
        // Below the upper rows `worth` must be the score plus a constant, so one call at score 0
        // serves every hand.
        const double lower = upper ? 0 : worth(b, 0);
        // An upper score also moves the subtotal, so each distinct score needs its own call. The
        // memo matters because `worth` may solve a whole sheet, as it does in Endgame.
        std::vector<std::pair<int32_t, double>> memo;
        auto of = [&](int32_t score) {
            if (!upper) return lower + score;
            for (const auto& [s, w] : memo)
                if (s == score) return w;
            memo.emplace_back(score, worth(b, score));
            return memo.back().second;
        };
        for (const FiveMultiset& m : MultisetTables::Get().five) {
            double& plain = finals.plain[m.index];
            plain = std::max(plain, of(scores.Plain(b, m.index)));
            if (m.distinct) {
                double& flush = finals.flush[m.rankSet];
                flush = std::max(flush, of(scores.Flush(b, m.rankSet)));
            }
        }
        if (stop()) return false;
    }
    return true;
}

namespace {

// Any five cards with these ranks, laid out the way the game sorts them.
game::SortedHand HandOf(const RankCounts& counts, bool oneSuit) {
    std::array<int, 6> rank{};
    std::array<int, 6> suit{};
    int n = 0;
    for (int r = 0; r < kRanks; ++r) {
        for (int k = 0; k < counts[r]; ++k) {
            ++n;
            rank[n] = r + 1;
            suit[n] = oneSuit ? 1 : k + 1;
        }
    }
    // Copies of a rank get suits 1, 2 and so on, so only five different ranks end up all in suit
    // 1; moving one card keeps that hand from scoring as a flush.
    if (!oneSuit && suit[1] == 1 && suit[2] == 1 && suit[3] == 1 && suit[4] == 1 && suit[5] == 1)
        suit[5] = 2;
    return game::SortedHand::FromRanksAndSuits(rank, suit);
}

}  // namespace

ScoreTable::ScoreTable(const settings::ValueTable& values, int columnCount)
    : values_(values),
      columns_(columnCount),
      plain_(static_cast<size_t>(columnCount) * 13 * kMultisetCount, 0),
      flush_(static_cast<size_t>(columnCount) * 13 * (1 << kRanks), 0) {
    const MultisetTables& tables = MultisetTables::Get();
    // Each kind of hand laid out once for all its boxes.
    for (const FiveMultiset& m : tables.five) {
        const game::SortedHand plain = HandOf(m.counts, false);
        for (int box = 1; box <= 13 * columnCount; ++box)
            plain_[Slot(box) * kMultisetCount + m.index] = game::ScoreForBox(box, plain, values);
        // A repeated rank needs a second suit, so such a hand has no flush entry.
        if (!m.distinct) continue;
        const game::SortedHand flush = HandOf(m.counts, true);
        for (int box = 1; box <= 13 * columnCount; ++box)
            flush_[Slot(box) * (1 << kRanks) + m.rankSet] = game::ScoreForBox(box, flush, values);
    }
}

void SubsetSums::Build(const FinalValues& values) {
    const MultisetTables& tables = MultisetTables::Get();
    std::fill(rank_.begin(), rank_.end(), 0.0);
    std::fill(flushExtra_.begin(), flushExtra_.end(), 0.0);
    for (size_t i = 0; i < tables.five.size(); ++i) {
        const double v = values.plain[tables.five[i].index];
        for (uint32_t t = tables.subBegin[i]; t < tables.subBegin[i + 1]; ++t)
            rank_[tables.subs[t].sub] += v * tables.subs[t].weight;
    }
    for (uint16_t set : tables.fiveSets) {
        RankCounts counts{};
        for (int r = 0; r < kRanks; ++r) counts[r] = set >> r & 1;
        // rank_ counts a flush at its plain value; this is the difference to add back.
        const double extra = values.flush[set] - values.plain[MultisetIndex(counts)];
        // Every subset of the five ranks, including the empty one.
        for (unsigned sub = set;; sub = (sub - 1) & set) {
            flushExtra_[sub] += extra;
            // The stop must come before the step: from 0, `(sub - 1) & set` wraps round to `set`
            // and the loop would never end.
            if (sub == 0) break;
        }
    }
}

double SubsetSums::Sum(const SuitMasks& cards) const {
    RankCounts counts{};
    int suits = 0;
    uint16_t set = 0;
    for (int s = 0; s < 4; ++s) {
        if (cards[s] == 0) continue;
        ++suits;
        set = cards[s];
        for (int r = 0; r < kRanks; ++r) counts[r] += cards[s] >> r & 1;
    }
    double sum = rank_[MultisetIndex(counts)];
    // With nothing held, each rank set can still come as a flush in four suits; with one suit
    // held, only in that suit and only if it contains the held ranks. Two suits rule a flush out,
    // so nothing is added.
    if (suits == 0) sum += 4 * flushExtra_[0];
    if (suits == 1) sum += flushExtra_[set];
    return sum;
}

}  // namespace coach
