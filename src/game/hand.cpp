#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/game.h"
#include "game/saturate.h"

namespace game {

namespace {

// The rank each upper row counts: Tens, Jacks, Queens, Kings, Aces.
constexpr int kUpperRowRank[6] = {0, 10, 11, 12, 13, 1};

// A rank code outside 1..13 (no hand dealt yet) is worth nothing.
int64_t CardValue(const settings::ValueTable& values, int rank) {
    return rank >= 1 && rank <= kRowsPerColumn ? values[rank] : 0;
}

bool Qualifies(int row, const std::array<int, 5>& g, const std::array<int, 6>& rank,
               const std::array<int, 6>& suit) {
    switch (row) {
        case 6:  // One Pair
            return g[1] == 0 || g[2] == 0 || g[3] == 0 || g[4] == 0;
        case 7:  // Two Pairs
            return (g[1] == 0 && g[2] == 0 && g[3] == 0) || (g[2] == 0 && g[3] == 0 && g[4] == 0) ||
                   (g[1] == 0 && g[3] == 0) || (g[1] == 0 && g[4] == 0) || (g[2] == 0 && g[4] == 0);
        case 8:  // Prial
            return (g[1] == 0 && g[2] == 0) || (g[2] == 0 && g[3] == 0) || (g[3] == 0 && g[4] == 0);
        case 9:  // Full House
            return (g[1] == 0 && g[2] == 0 && g[3] > 0 && g[4] == 0) ||
                   (g[1] == 0 && g[2] > 0 && g[3] == 0 && g[4] == 0);
        case 10:  // Run: the ace counts high only
            return (g[1] == 1 && g[2] == 1 && g[3] == 1 && g[4] == 1 && rank[1] > 1) ||
                   (g[1] == 9 && g[2] == 1 && g[3] == 1 && g[4] == 1);
        case 11:  // Flush
            return suit[1] == suit[2] && suit[2] == suit[3] && suit[3] == suit[4] &&
                   suit[4] == suit[5];
        case 12:  // Fivelet: four of one rank
            return (g[1] == 0 && g[2] == 0 && g[3] == 0) || (g[2] == 0 && g[3] == 0 && g[4] == 0);
        default:
            return false;
    }
}

}  // namespace

int SuitOf(int card) { return (card - 1) / kRowsPerColumn + 1; }

int RankOf(int card) { return card - kRowsPerColumn * (SuitOf(card) - 1); }

void SortHand(std::array<int, 6>& ranks, std::array<int, 6>& suits) {
    for (int k = 4; k > 0; --k) {
        for (int i = 1; i <= k; ++i) {
            if (ranks[i] > ranks[i + 1]) {
                std::swap(ranks[i], ranks[i + 1]);
                std::swap(suits[i], suits[i + 1]);
            }
        }
    }
}

int32_t ScoreForBox(int box, const std::array<int, 6>& handRank, const std::array<int, 5>& rankGap,
                    const std::array<int, 6>& handSuit, const settings::ValueTable& values) {
    if (box < 1 || box > kBoxCount) return 0;
    const int column = (box - 1) / kRowsPerColumn + 1;
    const int row = box - kRowsPerColumn * (column - 1);

    if (row <= 5) {
        const int k = kUpperRowRank[row];
        int64_t score = 0;
        for (int i = 1; i <= 5; ++i) {
            if (handRank[i] == k) score += CardValue(values, k) * column;
        }
        return Saturate(score);
    }

    int64_t handSum = 0;
    for (int i = 1; i <= 5; ++i) handSum += CardValue(values, handRank[i]);
    if (row == 13) return Saturate(handSum * column);

    if (!Qualifies(row, rankGap, handRank, handSuit)) return 0;
    // Combination rows 6..12 use entries 14..20; a value of 0 scores the hand sum.
    const int64_t entry = values[row + 8];
    return Saturate((entry != 0 ? entry : handSum) * column);
}

}  // namespace game
