#pragma once

#include <array>

#include "game/card.h"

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

}  // namespace game
