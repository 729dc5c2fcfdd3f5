#include "coach/coach.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>

namespace coach {
namespace {

Situation LastBoxLeft(int box, std::array<int, 5> hand, int drawsLeft) {
    Situation s;
    s.sheet.filled.fill(true);
    for (int b = 1; b <= 13; ++b) s.sheet.score[b] = 0;
    s.sheet.filled[box] = false;
    s.hand = hand;
    s.drawsLeft = drawsLeft;
    return s;
}

TEST(CoachTest, LastBoxWithNoDrawsLeftIsEnteredAsItIs) {
    Coach coach;
    const auto advice = coach.Advise(LastBoxLeft(5, {1, 14, 27, 2, 3}, 0));
    ASSERT_TRUE(advice);
    ASSERT_EQ(advice->holds.size(), 1u);
    EXPECT_EQ(advice->bestKeep, 31);
    EXPECT_EQ(advice->bestBox, 5);
    EXPECT_DOUBLE_EQ(advice->holds[0].worth, 150);  // three aces
    EXPECT_TRUE(advice->holds[0].exact);
}

TEST(CoachTest, AimsAtTheOnlyBoxLeft) {
    Coach coach;
    // Aces is the last box: keep the two aces, throw the rest.
    const auto advice = coach.Advise(LastBoxLeft(5, {1, 14, 30, 45, 8}, 1));
    ASSERT_TRUE(advice);
    EXPECT_EQ(advice->bestKeep, 0b00011);
    EXPECT_TRUE(advice->holds[0].exact);
    // Flush left: keep the four hearts.
    const auto flush = coach.Advise(LastBoxLeft(11, {27, 30, 33, 36, 40}, 1));
    EXPECT_EQ(flush->bestKeep, 0b01111);
    EXPECT_NEAR(flush->holds[0].worth, 70.0 * 9 / 47, 1e-9);
}

TEST(CoachTest, EarlierDrawsAreEstimatesAndAimedValuesCoverEveryOpenBox) {
    Coach coach;
    Situation s;
    s.hand = {1, 14, 27, 5, 13};  // three aces
    s.drawsLeft = 2;
    auto advice = coach.Advise(s);
    ASSERT_TRUE(advice);
    EXPECT_FALSE(advice->holds[0].exact);
    EXPECT_EQ(advice->boxes.size(), 13u);
    ASSERT_TRUE(coach.AddAimedValues(s, *advice));
    for (const BoxChoice& b : advice->boxes) {
        EXPECT_TRUE(b.aimedKnown);
        EXPECT_GE(b.aimed, b.enterNow - 1e-9) << b.box;  // keeping all is one of the holds
    }
    EXPECT_EQ(advice->boxes[4].enterNow, 150);
    EXPECT_EQ(advice->boxes[4].aimedKeep, 0b00111);
}

TEST(CoachTest, RaisedCancelStopsTheWork) {
    Coach coach;
    Situation s;
    s.hand = {1, 2, 3, 4, 5};
    s.drawsLeft = 3;
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(coach.Advise(s, &cancel));
}

TEST(CoachTest, NoHandGivesNoAdvice) {
    Coach coach;
    Situation s;  // all zero cards
    const auto advice = coach.Advise(s);
    ASSERT_TRUE(advice);
    EXPECT_TRUE(advice->holds.empty());
    EXPECT_EQ(advice->bestBox, 0);
}

}  // namespace
}  // namespace coach
