/*
 * Numbers rank multisets densely and tabulates, for each playable five-card multiset, its
 * sub-multisets and how many hands complete each. Both numbering functions add a start per size to
 * colex steps from a table built at compile time. The MultisetTables constructor uses them with
 * Choose, and Get runs it once, on first use. Choose reads a table filled at program start, so no
 * static initialiser elsewhere may call it.
 */
#include "coach/ranks.h"

#include <algorithm>
#include <bit>

namespace coach {

namespace {

struct ChooseTable {
    std::array<std::array<double, 7>, 65> c{};
    ChooseTable() {
        for (int n = 0; n <= 64; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= 6; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};

const ChooseTable kChoose;

// C(n, k) for the colex numbering, exact in integers.
constexpr int IntChoose(int n, int k) {
    if (k < 0 || n < k) return 0;
    long long r = 1;
    // The division leaves no remainder, for after step i r is C(n - k + i, i): C(5, 3) runs 3, 6,
    // 10.
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return static_cast<int>(r);
}

// C(rank + place, place + 1) for every rank and sorted place: the tables are
// built from millions of these.
struct ColexSteps {
    std::array<std::array<int, kRanks>, 8> step{};
    constexpr ColexSteps() {
        for (int i = 0; i < 8; ++i)
            for (int r = 0; r < kRanks; ++r) step[i][r] = IntChoose(r + i, i + 1);
    }
};

constexpr ColexSteps kColex;

}  // namespace

double Choose(int n, int k) { return n < 0 || k < 0 || k > 6 || n > 64 ? 0.0 : kChoose.c[n][k]; }

// Ranks 0 and 2 give 14 + C(0, 1) + C(3, 2) = 17; unsorted ranks would give another multiset's
// number.
int MultisetIndexSorted(const int* sorted, int size) {
    int index = kMultisetOffset[size];
    for (int i = 0; i < size; ++i) index += kColex.step[i][sorted[i]];
    return index;
}

int MultisetIndex(const RankCounts& counts) {
    int sorted[8];
    int size = 0;
    for (int r = 0; r < kRanks; ++r) {
        for (int k = 0; k < counts[r] && size < 5; ++k) sorted[size++] = r;
    }
    return MultisetIndexSorted(sorted, size);
}

const MultisetTables& MultisetTables::Get() {
    static const MultisetTables tables;
    return tables;
}

MultisetTables::MultisetTables() {
    fiveOfIndex.assign(kMultisetCount, -1);
    int sorted[5];
    for (sorted[0] = 0; sorted[0] < kRanks; ++sorted[0])
        for (sorted[1] = sorted[0]; sorted[1] < kRanks; ++sorted[1])
            for (sorted[2] = sorted[1]; sorted[2] < kRanks; ++sorted[2])
                for (sorted[3] = sorted[2]; sorted[3] < kRanks; ++sorted[3])
                    for (sorted[4] = sorted[3]; sorted[4] < kRanks; ++sorted[4]) {
                        // The loops never descend, so equal ends mean five equal ranks; their
                        // fiveOfIndex stays -1.
                        if (sorted[0] == sorted[4]) continue;  // five of one rank
                        FiveMultiset m;
                        for (int r : sorted) {
                            ++m.counts[r];
                            m.rankSet |= static_cast<uint16_t>(1u << r);
                        }
                        m.index = MultisetIndexSorted(sorted, 5);
                        m.distinct = std::popcount(m.rankSet) == 5;
                        fiveOfIndex[m.index] = static_cast<int>(five.size());
                        five.push_back(m);
                        if (m.distinct) fiveSets.push_back(m.rankSet);
                    }
    // Entry i owns subs from subBegin[i] up to subBegin[i + 1]; the push after the loop closes the
    // last range.
    subBegin.reserve(five.size() + 1);
    for (const FiveMultiset& m : five) {
        subBegin.push_back(static_cast<uint32_t>(subs.size()));
        // Walk every k <= m rank by rank, like an odometer.
        RankCounts k{};
        while (true) {
            double weight = 1;
            // With one ace given and two wanted, the ace factor is C(3, 1) = 3; a rank absent from
            // m gives 1.
            for (int r = 0; r < kRanks; ++r) weight *= Choose(4 - k[r], m.counts[r] - k[r]);
            subs.push_back({static_cast<uint16_t>(MultisetIndex(k)), static_cast<float>(weight)});
            // Full digits fall back to 0 and the next one rises; when all were full, k was m
            // itself and the walk ends.
            int r = 0;
            while (r < kRanks && k[r] == m.counts[r]) k[r++] = 0;
            if (r == kRanks) break;
            ++k[r];
        }
    }
    subBegin.push_back(static_cast<uint32_t>(subs.size()));
}

}  // namespace coach
