#pragma once

#include <cstdint>
#include <random>

namespace game {

// Uniform numbers in [0, 1). Injectable so a test can deal a known deck.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Reseeds from the clock (before every shuffle).
    virtual void Reseed() = 0;
    virtual double Next() = 0;
};

// Reseeded from a fine clock mixed with a counter, so two shuffles in the
// same clock tick still differ.
class ClockRandom : public RandomSource {
  public:
    void Reseed() override;
    double Next() override;

  private:
    std::mt19937_64 engine_{};
    uint64_t reseeds_ = 0;
};

}  // namespace game
