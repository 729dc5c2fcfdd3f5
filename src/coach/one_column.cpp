/*
 * Prices every finished hand by trying each open row and keeping the largest total, once per rank
 * multiset as a plain hand and once more as a flush when its five ranks differ.
 */
#include "coach/one_column.h"

#include <algorithm>
#include <limits>

#include "coach/ranks.h"

namespace coach {

namespace {

struct BoxOutcome {
    int row;
    double Worth(int32_t score, const FutureTable& future, int openSet, int32_t subtotal) const {
        const int rest = openSet & ~(1 << (row - 1));
        if (row > 5) return score + future.Value(rest, subtotal);
        const int cap = future.Cap();
        const int64_t after = int64_t{subtotal} + score;
        // The bonus is paid only by the entry that crosses the cap: with a cap of 60, subtotal 55
        // and score 8 make 63, so it is added and the future is read at 60.
        const double bonus =
            subtotal < cap && after >= cap ? future.values()[settings::kBonVal] : 0;
        return score + bonus +
               future.Value(rest, static_cast<int32_t>(std::min<int64_t>(after, cap)));
    }
};

}  // namespace

void OneColumnFinalValues(const ScoreTable& scores, const FutureTable& future, int openSet,
                          int32_t subtotal, FinalValues& out) {
    const MultisetTables& tables = MultisetTables::Get();
    for (const FiveMultiset& m : tables.five) {
        // With no open row both worths stay minus infinity.
        double plain = -std::numeric_limits<double>::infinity();
        double flush = plain;
        for (int row = 1; row <= 13; ++row) {
            if (!(openSet >> (row - 1) & 1)) continue;
            const BoxOutcome box{row};
            plain =
                std::max(plain, box.Worth(scores.Plain(row, m.index), future, openSet, subtotal));
            if (m.distinct)
                flush = std::max(
                    flush, box.Worth(scores.Flush(row, m.rankSet), future, openSet, subtotal));
        }
        out.plain[m.index] = plain;
        if (m.distinct) out.flush[m.rankSet] = flush;
    }
}

}  // namespace coach
