#include "game/random.h"

#include <algorithm>
#include <cmath>

#include "game/card.h"

namespace game {

int RandomCardNumber(RandomSource& random) {
    // Clamped so a source that ever returns 1.0 cannot index past the deck.
    const int r = 1 + static_cast<int>(std::floor(random.Next() * kDeckSize));
    return std::clamp(r, 1, kDeckSize);
}

}  // namespace game
