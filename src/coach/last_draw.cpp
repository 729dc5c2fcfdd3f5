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

// Signed sum of the flush correction over the subsets of the dead ranks
// `deadSet` of one suit (at most `room` of them), joined to `held`.
double FlushWalk(const SubsetSums& sums, uint16_t held, uint16_t deadSet, int room,
                 bool skipEmpty) {
    double total = 0;
    for (unsigned t = deadSet;; t = (t - 1) & deadSet) {
        const int size = std::popcount(t);
        if (size <= room && !(skipEmpty && t == 0))
            total += (size % 2 ? -1.0 : 1.0) * sums.FlushExtra(static_cast<uint16_t>(held | t));
        if (t == 0) break;
    }
    return total;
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
    std::array<uint16_t, 4> deadSuit{};
    for (int card : dead) {
        ++deadCounts[RankIndex(card)];
        deadSuit[SuitIndex(card)] |= uint16_t(1u << RankIndex(card));
    }
    std::vector<DeadRank> groups;
    for (int r = 0; r < kRanks; ++r)
        if (deadCounts[r]) groups.push_back({r, deadCounts[r]});

    std::array<double, 32> sum{};
    for (int mask = 0; mask < 32; ++mask) {
        const int room = 5 - std::popcount(unsigned(mask));
        RankCounts held{};
        std::array<uint16_t, 4> heldSuit{};
        for (int i = 0; i < 5; ++i) {
            if (!(mask >> i & 1)) continue;
            ++held[RankIndex(hand[i])];
            heldSuit[SuitIndex(hand[i])] |= uint16_t(1u << RankIndex(hand[i]));
        }
        RankWalk walk{sums, groups, held};
        double total = walk.Walk(0, room);
        int heldSuits = 0, suit = 0;
        for (int s = 0; s < 4; ++s)
            if (heldSuit[s]) ++heldSuits, suit = s;
        if (heldSuits == 1) {
            total += FlushWalk(sums, heldSuit[suit], deadSuit[suit], room, false);
        } else if (heldSuits == 0) {
            total += 4 * sums.FlushExtra(0);
            for (int s = 0; s < 4; ++s) total += FlushWalk(sums, 0, deadSuit[s], room, true);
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
