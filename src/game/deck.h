#pragma once

#include "game/card.h"
#include "game/deck_order.h"

namespace game {

// The deck and where the next card comes from.
class Deck {
  public:
    Deck() { Reset(); }

    // Back in order 1..52. Where the next card is taken from stays.
    void Reset();
    void Arrange(DeckOrder& order) { order.Arrange(cards_); }
    // The next card comes from position 1 again.
    void StartDeal() { next_ = 1; }
    // The card at the next position, which then moves on. Call only while
    // cardsLeft() > 0.
    int Take() { return cards_[next_++]; }

    int cardsLeft() const { return kDeckSize - next_ + 1; }
    int nextPosition() const { return next_; }
    int card(int position) const { return cards_[position]; }
    const DeckCards& cards() const { return cards_; }

  private:
    DeckCards cards_{};
    int next_ = 1;
};

}  // namespace game
