#pragma once

#include <array>

#include "game/card.h"
#include "game/random.h"

namespace game {

// Card numbers by deck position 1..52 ([0] unused).
using DeckCards = std::array<int, kDeckSize + 1>;

// Where the order of each new deck comes from. The program shuffles; a test
// lays out the deck it wants.
class DeckOrder {
  public:
    virtual ~DeckOrder() = default;
    // Rearranges `cards`, which holds each of the 52 once.
    virtual void Arrange(DeckCards& cards) = 0;
};

// Reseeds `random`, then ten passes that swap each position with a random one.
class ShuffledOrder : public DeckOrder {
  public:
    explicit ShuffledOrder(RandomSource& random) : random_(random) {}
    void Arrange(DeckCards& cards) override;

  private:
    RandomSource& random_;
};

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
