#include "game/clock_random.h"

#include <chrono>

namespace game {

void ClockRandom::Reseed() {
    // The counter keeps two reseeds within one clock tick apart.
    const auto ticks =
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    ++reseeds_;
    std::seed_seq seq{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32),
                      static_cast<uint32_t>(reseeds_), static_cast<uint32_t>(reseeds_ >> 32)};
    engine_.seed(seq);
}

double ClockRandom::Next() {
    // 53 random bits: uniform over [0, 1), never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace game
