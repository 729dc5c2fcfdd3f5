/*
 * Checks that twenty shuffles in quick succession from one random source all differ and hold a
 * full deck, and that its numbers spread over 0 up to, but not including, 1.
 */
#include "game/clock_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "game/deck.h"
#include "game/shuffled_order.h"

namespace {

TEST(ClockRandom, ShufflesInTheSameMomentDiffer) {
    game::ClockRandom random;
    game::ShuffledOrder order(random);
    std::set<std::array<int, 53>> decks;
    for (int i = 0; i < 20; ++i) {
        game::Deck deck;
        deck.Arrange(order);
        std::array<int, 53> sorted = deck.cards();
        // Cards start at index 1, so index 0 stays out of the sort.
        std::sort(sorted.begin() + 1, sorted.end());
        for (int n = 1; n <= 52; ++n) ASSERT_EQ(sorted[n], n);
        decks.insert(deck.cards());
    }
    EXPECT_EQ(decks.size(), 20u);

    double low = 1, high = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = random.Next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_LT(low, 0.001);
    EXPECT_GT(high, 0.999);
}

}  // namespace
