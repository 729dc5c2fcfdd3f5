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
                const int without = i == 0 ? 0 : MultisetIndexSorted(sorted, i) - kMultisetOffset[i];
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
    const SubsetSums& sums;
    int n = 0;
    std::array<int, kRanks> rank{};
    std::array<int, kRanks> most{};    // hand and dead cards of the rank
    std::array<int, kRanks> stride{};  // of the rank's digit
    double* table = nullptr;

    // Every set that adds cards of the ranks from place g on (at most `left`
    // more of rank g itself) is reached once.
    void Fill(int g, int left, int code, int size, int index) {
        table[code] = sums.Rank(kMultisetOffset[size] + index);
        if (size == 5) return;
        if (left > 0)
            Fill(g, left - 1, code + stride[g], size + 1, index + kSteps.step[rank[g]][size]);
        for (int h = g + 1; h < n; ++h)
            Fill(h, most[h] - 1, code + stride[h], size + 1, index + kSteps.step[rank[h]][size]);
    }
};

// Signed sum of the flush correction over the sets of at most `room` of the
// dead ranks `bits` of one suit, joined to `held`.
double FlushWalk(const SubsetSums& sums, uint16_t held, const uint16_t* bits, int count,
                 int room, int sign) {
    double total = sign * sums.FlushExtra(held);
    if (room == 0) return total;
    for (int j = 0; j < count; ++j)
        total += FlushWalk(sums, static_cast<uint16_t>(held | bits[j]), bits + j + 1,
                           count - j - 1, room - 1, -sign);
    return total;
}

// (-1)^k C(n, k) for the cards of one rank.
constexpr double kSignedChoose[5][5] = {
    {1, 0, 0, 0, 0}, {1, -1, 0, 0, 0}, {1, -2, 1, 0, 0}, {1, -3, 3, -1, 0}, {1, -4, 6, -4, 1}};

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
    std::array<std::array<uint16_t, kRanks>, 4> deadBits{};
    std::array<int, 4> deadInSuit{};
    for (int card : dead) {
        ++deadCounts[RankIndex(card)];
        const int s = SuitIndex(card);
        deadBits[s][deadInSuit[s]++] = uint16_t(1u << RankIndex(card));
    }
    for (int card : hand) ++handCounts[RankIndex(card)];

    // The dense table over the ranks seen, if it is small enough.
    thread_local std::vector<double> buffer;
    Dense dense{sums};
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
    thread_local std::vector<int> choiceCode;
    thread_local std::vector<double> choiceWeight;
    std::array<int, 7> choicesUpTo{};
    std::vector<DeadRank> groups;
    for (int r = 0; r < kRanks; ++r)
        if (deadCounts[r]) groups.push_back({r, deadCounts[r]});
    if (useDense) {
        if (buffer.size() < static_cast<size_t>(cells)) {
            buffer.resize(cells);
            choiceCode.resize(cells);
            choiceWeight.resize(cells);
        }
        dense.table = buffer.data();
        dense.table[0] = sums.Rank(0);
        for (int h = 0; h < dense.n; ++h)
            dense.Fill(h, dense.most[h] - 1, dense.stride[h], 1, kSteps.step[dense.rank[h]][0]);
        // Grown rank by rank, then laid out so that each size is one run.
        thread_local std::vector<int> grownCode, grownSize;
        thread_local std::vector<double> grownWeight;
        grownCode.assign(1, 0);
        grownSize.assign(1, 0);
        grownWeight.assign(1, 1.0);
        for (const DeadRank& d : groups) {
            const size_t before = grownCode.size();
            for (size_t i = 0; i < before; ++i) {
                for (int k = 1; k <= d.count && grownSize[i] + k <= 5; ++k) {
                    grownCode.push_back(grownCode[i] + k * strideOf[d.rank]);
                    grownSize.push_back(grownSize[i] + k);
                    grownWeight.push_back(grownWeight[i] * kSignedChoose[d.count][k]);
                }
            }
        }
        for (int size : grownSize) ++choicesUpTo[size + 1];
        for (int s = 1; s < 7; ++s) choicesUpTo[s] += choicesUpTo[s - 1];
        std::array<int, 6> next{};
        for (int s = 0; s < 6; ++s) next[s] = choicesUpTo[s];
        for (size_t i = 0; i < grownCode.size(); ++i) {
            const int at = next[grownSize[i]]++;
            choiceCode[at] = grownCode[i];
            choiceWeight[at] = grownWeight[i];
        }
    }

    // Holds with the same ranks share their rank part.
    std::array<double, 32> rankPart;
    std::array<bool, 32> rankPartKnown{};
    std::array<int, kRanks> handStride{};
    for (int r = 0, stride = 1; r < kRanks; ++r)
        if (handCounts[r]) handStride[r] = stride, stride *= handCounts[r] + 1;

    std::array<double, 32> sum{};
    for (int mask = 0; mask < 32; ++mask) {
        const int room = 5 - std::popcount(unsigned(mask));
        RankCounts held{};
        std::array<uint16_t, 4> heldSuit{};
        int code = 0, handCode = 0;
        for (int i = 0; i < 5; ++i) {
            if (!(mask >> i & 1)) continue;
            ++held[RankIndex(hand[i])];
            code += strideOf[RankIndex(hand[i])];
            handCode += handStride[RankIndex(hand[i])];
            heldSuit[SuitIndex(hand[i])] |= uint16_t(1u << RankIndex(hand[i]));
        }
        if (!rankPartKnown[handCode]) {
            double part = 0;
            if (useDense) {
                part = Gather(dense.table + code, choiceCode.data(), choiceWeight.data(),
                              choicesUpTo[room + 1]);
            } else {
                RankWalk walk{sums, groups, held};
                part = walk.Walk(0, room);
            }
            rankPart[handCode] = part;
            rankPartKnown[handCode] = true;
        }
        double total = rankPart[handCode];
        int heldSuits = 0, suit = 0;
        for (int s = 0; s < 4; ++s)
            if (heldSuit[s]) ++heldSuits, suit = s;
        if (heldSuits == 1) {
            total += FlushWalk(sums, heldSuit[suit], deadBits[suit].data(), deadInSuit[suit],
                               room, 1);
        } else if (heldSuits == 0) {
            // The empty set counts once per suit.
            for (int s = 0; s < 4; ++s)
                total += FlushWalk(sums, 0, deadBits[s].data(), deadInSuit[s], room, 1);
        }
        sum[mask] = total;
    }
    for (int bit = 1; bit < 32; bit <<= 1)
        for (int m = 0; m < 32; ++m)
            if (!(m & bit)) sum[m] -= sum[m | bit];

    std::array<double, 32> out{};
    const int deck = 47 - static_cast<int>(dead.size());
    for (int mask = 0; mask < 31; ++mask) {
        const int room = 5 - std::popcount(unsigned(mask));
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
