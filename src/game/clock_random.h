#pragma once

#include <cstdint>
#include <random>

#include "game/random.h"

namespace game {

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
