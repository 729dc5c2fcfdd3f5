#pragma once

#include <cstdint>
#include <random>

#include "game/random.h"

namespace testsupport {

// A fixed stream of draws from a seed, so that a run can be played again.
class SeededRandom : public game::RandomSource {
  public:
    explicit SeededRandom(uint64_t seed) : engine_(seed) {}
    void Reseed() override {}
    double Next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

  private:
    std::mt19937_64 engine_;
};

}  // namespace testsupport
