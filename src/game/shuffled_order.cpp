/*
 * Shuffles the deck in place by swaps alone, so no card is lost or doubled.
 */
#include "game/shuffled_order.h"

#include <utility>

namespace game {

void ShuffledOrder::Arrange(DeckCards& cards) {
    random_.Reseed();
    for (int pass = 0; pass < 10; ++pass) {
        for (int m = 1; m <= kDeckSize; ++m) std::swap(cards[m], cards[RandomCardNumber(random_)]);
    }
}

}  // namespace game
