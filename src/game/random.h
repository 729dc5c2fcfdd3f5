#pragma once

namespace game {

// Uniform numbers in [0, 1). Injectable so a test can deal a known deck.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Reseeds from the clock (before every shuffle).
    virtual void Reseed() = 0;
    virtual double Next() = 0;
};

// A card number 1..52, uniform over the deck.
int RandomCardNumber(RandomSource& random);

}  // namespace game
