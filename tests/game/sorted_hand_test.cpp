/*
 * Checks a hand sorted by rank: ties keep their input order, suits travel with their cards, gaps
 * are neighbouring differences.
 */
#include "game/sorted_hand.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(SortedHand, EqualRanksKeepTheirOrderAndSuits) {
    const auto h = game::SortedHand::FromRanksAndSuits({0, 5, 1, 5, 1, 3}, {0, 1, 2, 3, 4, 1});
    EXPECT_EQ(h.ranks(), (std::array<int, 6>{0, 1, 1, 3, 5, 5}));
    EXPECT_EQ(h.suits(), (std::array<int, 6>{0, 2, 4, 1, 1, 3}));
    EXPECT_EQ(h.gaps(), (std::array<int, 5>{0, 0, 2, 2, 0}));
}

}  // namespace
