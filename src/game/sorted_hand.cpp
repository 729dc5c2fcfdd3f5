#include "game/sorted_hand.h"

#include <utility>

namespace game {

SortedHand SortedHand::FromCards(const std::array<int, kHandSize>& cards) {
    Ranks ranks{}, suits{};
    for (int i = 1; i <= kHandSize; ++i) {
        const Card card(cards[i - 1]);
        ranks[i] = card.rank();
        suits[i] = card.suit();
    }
    return FromRanksAndSuits(ranks, suits);
}

SortedHand SortedHand::FromRanksAndSuits(const Ranks& ranks, const Ranks& suits) {
    SortedHand h;
    h.ranks_ = ranks;
    h.suits_ = suits;
    h.ranks_[0] = h.suits_[0] = 0;
    // A bubble sort that swaps only on a strictly higher rank, so equal
    // ranks keep their table order (and the suits stay with their cards).
    for (int k = kHandSize - 1; k > 0; --k) {
        for (int i = 1; i <= k; ++i) {
            if (h.ranks_[i] > h.ranks_[i + 1]) {
                std::swap(h.ranks_[i], h.ranks_[i + 1]);
                std::swap(h.suits_[i], h.suits_[i + 1]);
            }
        }
    }
    for (int i = 1; i < kHandSize; ++i) h.gaps_[i] = h.ranks_[i + 1] - h.ranks_[i];
    return h;
}

}  // namespace game
