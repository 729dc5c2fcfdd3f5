/*
 * Puts card n at position n, for all 52 cards.
 */
#include "game/deck.h"

namespace game {

void Deck::Reset() {
    for (int n = 1; n <= kDeckSize; ++n) cards_[n] = n;
}

}  // namespace game
