/*
 * Checks the card numbering at both ends of each suit: card 13 is rank 13 of suit 1, card 14 rank
 * 1 of suit 2.
 */
#include "game/card.h"

#include <gtest/gtest.h>

namespace {

TEST(Cards, SuitsHoldThirteenCardsAceFirst) {
    const int cards[] = {1, 13, 14, 26, 27, 39, 40, 52};
    const int suit[] = {1, 1, 2, 2, 3, 3, 4, 4};
    const int rank[] = {1, 13, 1, 13, 1, 13, 1, 13};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(game::SuitOf(cards[i]), suit[i]) << cards[i];
        EXPECT_EQ(game::RankOf(cards[i]), rank[i]) << cards[i];
    }
}

}  // namespace
