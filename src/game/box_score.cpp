#include "game/box_score.h"

#include <cstdint>

#include "game/saturate.h"

namespace game {

namespace {

// The rank each upper row counts: Tens, Jacks, Queens, Kings, Aces.
constexpr int kUpperRowRank[kUpperRows + 1] = {0, 10, 11, 12, 13, 1};

// A rank code outside 1..13 (no hand dealt yet) is worth nothing.
int64_t CardValue(const settings::ValueTable& values, int rank) {
    return rank >= 1 && rank <= kCardsPerSuit ? values[rank] : 0;
}

bool Qualifies(int row, const SortedHand::Gaps& g, const SortedHand::Ranks& rank,
               const SortedHand::Ranks& suit) {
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

int32_t ScoreForBox(int box, const std::array<int, 6>& rank, const std::array<int, 5>& gap,
                    const std::array<int, 6>& suit, const settings::ValueTable& values) {
    if (box < 1 || box > kBoxCount) return 0;
    const int column = BoxColumn(box);
    const int row = BoxRow(box);

    if (row <= kUpperRows) {
        const int k = kUpperRowRank[row];
        int64_t score = 0;
        for (int i = 1; i <= kHandSize; ++i) {
            if (rank[i] == k) score += CardValue(values, k) * column;
        }
        return Saturate(score);
    }

    int64_t handSum = 0;
    for (int i = 1; i <= kHandSize; ++i) handSum += CardValue(values, rank[i]);
    if (row == kRowsPerColumn) return Saturate(handSum * column);

    if (!Qualifies(row, gap, rank, suit)) return 0;
    // Combination rows 6..12 use entries 14..20; a value of 0 scores the hand sum.
    const int64_t entry = values[row + 8];
    return Saturate((entry != 0 ? entry : handSum) * column);
}

int32_t ScoreForBox(int box, const SortedHand& hand, const settings::ValueTable& values) {
    return ScoreForBox(box, hand.ranks(), hand.gaps(), hand.suits(), values);
}

}  // namespace game
