#pragma once

#include "game/deck_order.h"
#include "game/random.h"

namespace game {

// Reseeds `random`, then ten passes that swap each position with a random one.
class ShuffledOrder : public DeckOrder {
  public:
    explicit ShuffledOrder(RandomSource& random) : random_(random) {}
    void Arrange(DeckCards& cards) override;

  private:
    RandomSource& random_;
};

}  // namespace game
