#include "coach/last_draw.h"

#include <bit>
#include <cmath>
#include <limits>

namespace coach {

namespace {

struct DeadRank {
    int rank;
    int count;
};

// Sum over every choice of k_r <= count_r cards of each dead rank (at most
// `room` in all) of (-1)^k C(count, k) times the rank table at hold + k.
// Used only when the dead cards are too many for the dense table below.
struct RankWalk {
    const SubsetSums& sums;
    const std::vector<DeadRank>& dead;
    RankCounts counts;

    double Walk(size_t g, int room) {
        if (g == dead.size() || room == 0) return sums.Rank(MultisetIndex(counts));
        const DeadRank& d = dead[g];
        double total = 0;
        const int most = std::min(d.count, room);
        for (int k = 0; k <= most; ++k) {
            const double w = Choose(d.count, k) * (k % 2 ? -1.0 : 1.0);
            counts[d.rank] = static_cast<uint8_t>(counts[d.rank] + k);
            total += w * Walk(g + 1, room - k);
            counts[d.rank] = static_cast<uint8_t>(counts[d.rank] - k);
        }
        return total;
    }
};

// The multiset number grows by C(r + i, i + 1) when a card of rank r takes
// sorted place i, so adding the ranks in rising order gives the number
// without sorting.
struct PlaceSteps {
    std::array<std::array<int, 5>, kRanks> step{};
    PlaceSteps() {
        for (int r = 0; r < kRanks; ++r) {
            int sorted[5];
            for (int i = 0; i < 5; ++i) {
                sorted[i] = r;
                const int with = MultisetIndexSorted(sorted, i + 1) - kMultisetOffset[i + 1];
                const int without =
                    i == 0 ? 0 : MultisetIndexSorted(sorted, i) - kMultisetOffset[i];
                step[r][i] = with - without;
            }
        }
    }
};

const PlaceSteps kSteps;

// The hand's and the dead cards' ranks, each rank a digit of a mixed radix
// number, so the rank table at a held set joined to a choice of dead cards
// is one addition away.
constexpr int kDenseLimit = 1 << 15;

struct Dense {
    const double* rankTable;
    int n = 0;
    std::array<int, kRanks> rank{};
    std::array<int, kRanks> most{};    // hand and dead cards of the rank
    std::array<int, kRanks> stride{};  // of the rank's digit
    double* table = nullptr;

    // Every set that adds cards of the ranks from place g on (at most `left`
    // more of rank g itself) is reached once; the sets of four and five
    // cards, most of them, without a call each.
    void Fill(int g, int left, int code, int size, int index) {
        table[code] = rankTable[kMultisetOffset[size] + index];
        if (size == 3) {
            if (left > 0) FillFour(g, left - 1, code + stride[g], index + kSteps.step[rank[g]][3]);
            for (int h = g + 1; h < n; ++h)
                FillFour(h, most[h] - 1, code + stride[h], index + kSteps.step[rank[h]][3]);
            return;
        }
        if (left > 0)
            Fill(g, left - 1, code + stride[g], size + 1, index + kSteps.step[rank[g]][size]);
        for (int h = g + 1; h < n; ++h)
            Fill(h, most[h] - 1, code + stride[h], size + 1, index + kSteps.step[rank[h]][size]);
    }

    void FillFour(int g, int left, int code, int index) {
        table[code] = rankTable[kMultisetOffset[4] + index];
        const double* five = rankTable + kMultisetOffset[5] + index;
        if (left > 0) table[code + stride[g]] = five[kSteps.step[rank[g]][4]];
        for (int h = g + 1; h < n; ++h) table[code + stride[h]] = five[kSteps.step[rank[h]][4]];
    }
};

// Signed sum of the flush correction over the sets of at most `room` of the
// dead ranks `bits` of one suit, joined to `held`.
double FlushWalk(const SubsetSums& sums, uint16_t held, const uint16_t* bits, int count, int room,
                 int sign) {
    double total = sign * sums.FlushExtra(held);
    if (room == 0) return total;
    for (int j = 0; j < count; ++j)
        total += FlushWalk(sums, static_cast<uint16_t>(held | bits[j]), bits + j + 1, count - j - 1,
                           room - 1, -sign);
    return total;
}

// Four running sums, so the additions do not wait on each other.
double Gather(const double* table, const int* codes, const double* weights, int count) {
    double a = 0, b = 0, c = 0, d = 0;
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        a += weights[i] * table[codes[i]];
        b += weights[i + 1] * table[codes[i + 1]];
        c += weights[i + 2] * table[codes[i + 2]];
        d += weights[i + 3] * table[codes[i + 3]];
    }
    for (; i < count; ++i) a += weights[i] * table[codes[i]];
    return (a + b) + (c + d);
}

}  // namespace

std::array<double, 32> LastDrawHoldValues(const SubsetSums& sums, const FinalValues& finals,
                                          const std::array<int, 5>& hand,
                                          const std::vector<int>& dead) {
    // First, for each set Y of the hand's cards, the sum over the hands that
    // hold Y and none of the dead cards; then the signed sums over the
    // hand's subsets leave, for each hold, the hands that also miss the
    // cards it throws.
    RankCounts deadCounts{};
    RankCounts handCounts{};
    // Each suit's dead ranks one by one, for the flush correction; a card
    // named twice counts once there.
    std::array<uint16_t, 4> deadSuit{};
    std::array<std::array<uint16_t, kRanks>, 4> deadBits{};
    std::array<int, 4> deadInSuit{};
    for (int card : dead) {
        ++deadCounts[RankIndex(card)];
        const int s = SuitIndex(card);
        const auto bit = uint16_t(1u << RankIndex(card));
        if (deadSuit[s] & bit) continue;
        deadSuit[s] |= bit;
        deadBits[s][deadInSuit[s]++] = bit;
    }
    for (int card : hand) ++handCounts[RankIndex(card)];

    // The dense table over the ranks in play, if it is small enough.
    Dense dense{sums.RankTable()};
    std::array<int, kRanks> strideOf{};
    int cells = 1;
    for (int r = 0; r < kRanks && cells <= kDenseLimit; ++r) {
        const int most = handCounts[r] + deadCounts[r];
        if (most == 0) continue;
        dense.rank[dense.n] = r;
        dense.most[dense.n] = most;
        dense.stride[dense.n] = cells;
        strideOf[r] = cells;
        ++dense.n;
        cells *= most + 1;
    }
    const bool useDense = cells <= kDenseLimit;

    // Every choice of dead cards by rank, at most five, by size: where it
    // lands in the dense table and its sign times its count of card sets.
    // A choice lands on its own cell, so there are no more than cells.
    struct Scratch {
        std::vector<double> table, weight;
        std::vector<int> code, lastGroup, lastCount;
    };
    thread_local Scratch scratch;
    std::array<int, 7> choicesUpTo{};
    std::vector<DeadRank> groups;
    for (int r = 0; r < kRanks; ++r)
        if (deadCounts[r]) groups.push_back({r, deadCounts[r]});
    const int* choiceCode = nullptr;
    const double* choiceWeight = nullptr;
    if (useDense) {
        if (scratch.table.size() < static_cast<size_t>(cells)) {
            for (auto* v : {&scratch.table, &scratch.weight}) v->resize(cells);
            for (auto* v : {&scratch.code, &scratch.lastGroup, &scratch.lastCount})
                v->resize(cells);
        }
        dense.table = scratch.table.data();
        dense.table[0] = dense.rankTable[0];
        for (int h = 0; h < dense.n; ++h)
            dense.Fill(h, dense.most[h] - 1, dense.stride[h], 1, kSteps.step[dense.rank[h]][0]);

        // Grown a card at a time, so each size is one run: a choice of size
        // s adds one card to a choice of size s - 1, of its last rank or a
        // later one.
        int* code = scratch.code.data();
        double* weight = scratch.weight.data();
        int* lastGroup = scratch.lastGroup.data();
        int* lastCount = scratch.lastCount.data();
        code[0] = 0, weight[0] = 1.0, lastGroup[0] = 0, lastCount[0] = 0;
        int made = 1;
        choicesUpTo[1] = 1;
        const int groupCount = static_cast<int>(groups.size());
        for (int size = 1; size <= 5; ++size) {
            for (int i = choicesUpTo[size - 1]; i < choicesUpTo[size]; ++i) {
                for (int g = lastGroup[i]; g < groupCount; ++g) {
                    const int had = g == lastGroup[i] ? lastCount[i] : 0;
                    const int count = groups[g].count;
                    if (had == count) continue;
                    code[made] = code[i] + strideOf[groups[g].rank];
                    // C(count, had + 1) / C(count, had), with the sign.
                    weight[made] = -weight[i] * (count - had) / (had + 1);
                    lastGroup[made] = g;
                    lastCount[made] = had + 1;
                    ++made;
                }
            }
            choicesUpTo[size + 1] = made;
        }
        choiceCode = code;
        choiceWeight = weight;
    }

    // Holds with the same ranks share their rank part.
    std::array<double, 32> rankPart;
    std::array<bool, 32> rankPartKnown{};
    std::array<int, kRanks> handStride{};
    for (int r = 0, stride = 1; r < kRanks; ++r)
        if (handCounts[r]) handStride[r] = stride, stride *= handCounts[r] + 1;

    // Each hold's place in the tables, from the hold with one card fewer:
    // its rank digits, and its suit when all its cards share one (-1 when
    // they do not) with the ranks it holds there.
    std::array<int, 32> codeOf{}, handCodeOf{}, sizeOf{}, suitOf{};
    std::array<uint16_t, 32> suitRanksOf{};
    suitOf[0] = -1;
    for (int mask = 1; mask < 32; ++mask) {
        const int i = std::countr_zero(unsigned(mask));
        const int fewer = mask & (mask - 1);
        const int rank = RankIndex(hand[i]), suit = SuitIndex(hand[i]);
        codeOf[mask] = codeOf[fewer] + strideOf[rank];
        handCodeOf[mask] = handCodeOf[fewer] + handStride[rank];
        sizeOf[mask] = sizeOf[fewer] + 1;
        suitOf[mask] = fewer == 0 || suitOf[fewer] == suit ? suit : -1;
        suitRanksOf[mask] = static_cast<uint16_t>(suitRanksOf[fewer] | 1u << rank);
    }

    std::array<double, 32> sum{};
    for (int mask = 0; mask < 32; ++mask) {
        const int room = 5 - sizeOf[mask];
        const int handCode = handCodeOf[mask];
        if (!rankPartKnown[handCode]) {
            double part = 0;
            if (useDense) {
                part = Gather(dense.table + codeOf[mask], choiceCode, choiceWeight,
                              choicesUpTo[room + 1]);
            } else {
                RankCounts held{};
                for (int i = 0; i < 5; ++i)
                    if (mask >> i & 1) ++held[RankIndex(hand[i])];
                RankWalk walk{sums, groups, held};
                part = walk.Walk(0, room);
            }
            rankPart[handCode] = part;
            rankPartKnown[handCode] = true;
        }
        double total = rankPart[handCode];
        if (mask == 0) {
            // The empty set counts once per suit.
            for (int s = 0; s < 4; ++s)
                total += FlushWalk(sums, 0, deadBits[s].data(), deadInSuit[s], room, 1);
        } else if (const int suit = suitOf[mask]; suit >= 0) {
            total += FlushWalk(sums, suitRanksOf[mask], deadBits[suit].data(), deadInSuit[suit],
                               room, 1);
        }
        sum[mask] = total;
    }
    for (int bit = 1; bit < 32; bit <<= 1)
        for (int m = 0; m < 32; ++m)
            if (!(m & bit)) sum[m] -= sum[m | bit];

    std::array<double, 32> out{};
    const int deck = 47 - static_cast<int>(dead.size());
    for (int mask = 0; mask < 31; ++mask) {
        const int room = 5 - sizeOf[mask];
        out[mask] =
            deck < room ? std::numeric_limits<double>::quiet_NaN() : sum[mask] / Choose(deck, room);
    }
    RankCounts counts{};
    std::array<uint16_t, 4> suits{};
    for (int card : hand) {
        ++counts[RankIndex(card)];
        suits[SuitIndex(card)] |= uint16_t(1u << RankIndex(card));
    }
    uint16_t flushSet = 0;
    for (uint16_t s : suits)
        if (std::popcount(s) == 5) flushSet = s;
    out[31] = finals.Of(counts, flushSet);
    return out;
}

}  // namespace coach
