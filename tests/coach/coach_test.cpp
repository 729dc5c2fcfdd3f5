#include "coach/coach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <memory>

#include "coach/hand_classes.h"
#include "shipped_coach.h"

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

namespace coach {
namespace {

// Raising any value never lowers the expected total at the start, whether
// the values are the table's (the raised ones are then estimated) or already
// estimated. A combination scored by the sum (0) is raised above any sum, and
// the bonus need is lowered: those are the ways they get better.
TEST(CoachTest, BetterValuesNeverLowerTheExpectedTotalAtTheStart) {
    const auto coach = ShippedCoach();
    settings::ValueTable estimated = settings::DefaultValueTable();
    estimated[settings::kDraws] = 2;
    // Many draws and dear combinations, where the figure leans most on its
    // correction.
    settings::ValueTable dear = settings::DefaultValueTable();
    dear[settings::kDraws] = 5;
    for (int i = settings::kOnePair; i <= settings::kFivelet; ++i) dear[i] = 40 * (i - 12);
    for (const settings::ValueTable& base : {settings::DefaultValueTable(), estimated, dear}) {
        const std::array<double, 4> before = {0, AtTheStart(*coach, base, 1), 0,
                                              AtTheStart(*coach, base, 3)};
        for (int i = 1; i <= settings::kValueCount; ++i) {
            settings::ValueTable better = base;
            if (i == settings::kBonReq) {
                better[i] -= 50;
            } else if (better[i] == 0) {
                better[i] = 300;
            } else {
                better[i] += i == settings::kDraws ? 1 : std::max(1, better[i] / 2);
            }
            for (int columns : {1, 3})
                EXPECT_GE(AtTheStart(*coach, better, columns), before[columns] - 1e-6)
                    << "value " << i << ", " << columns << " columns, base draws "
                    << base[settings::kDraws];
        }
    }
}

// Values a point off the table's are estimated, and the estimate must keep
// what the rows' competition brings (each turn takes the best open box):
// summing lone-row values alone shows about half the table's figure.
TEST(CoachTest, ValuesAPointOffTheTablesStartNearItsFigure) {
    const auto coach = ShippedCoach();
    settings::ValueTable off = settings::DefaultValueTable();
    off[settings::kFullHouse] -= 1;
    for (int columns : {1, 3}) {
        const double table = AtTheStart(*coach, settings::DefaultValueTable(), columns);
        const double estimate = AtTheStart(*coach, off, columns);
        EXPECT_LE(estimate, table) << columns << " columns";
        EXPECT_GE(estimate, 0.97 * table) << columns << " columns";
    }
}

// Only a future that is empty is exact: the table models the play, and the
// coach's own play beats the model.
TEST(CoachTest, HoldsAreExactOnlyWhenNoBoxIsLeftAfterThisOne) {
    const auto coach = ShippedCoach();
    struct Case {
        int openBoxes;
        int columns;
        bool exact;
    };
    for (const Case& c : {Case{1, 1, true}, Case{2, 1, false}, Case{13, 1, false}, Case{1, 3, true},
                          Case{39, 3, false}}) {
        Situation s;
        s.sheet.columnCount = c.columns;
        for (int b = 1; b <= 13 * c.columns - c.openBoxes; ++b) s.sheet.filled[b] = true;
        s.hand = {1, 14, 30, 45, 8};
        s.drawsLeft = 1;
        const auto advice = coach->Advise(s);
        ASSERT_TRUE(advice && !advice->holds.empty());
        EXPECT_EQ(advice->holds[0].exact, c.exact) << c.openBoxes << " open";
        EXPECT_EQ(advice->futureExact, c.exact) << c.openBoxes << " open";
    }
}

// Two and three columns are worth more than one by about their multipliers:
// the columns' table values summed, never the estimate's fraction of it.
TEST(CoachTest, MoreColumnsAreWorthTheirMultipliers) {
    const auto coach = ShippedCoach();
    const double one = AtTheStart(*coach, settings::DefaultValueTable(), 1);
    EXPECT_GT(one, 800);
    EXPECT_GE(AtTheStart(*coach, settings::DefaultValueTable(), 2), 3 * one);
    EXPECT_GE(AtTheStart(*coach, settings::DefaultValueTable(), 3), 6 * one);
}

}  // namespace
}  // namespace coach

namespace coach {
namespace {

// The classes cover every hand once: their orbits add up to all hands, and
// every hand's subsets are classes of the right size.
TEST(HandClassesTest, ClassesCoverEveryHandAndEverySubset) {
    const HandClasses& c = HandClasses::Get();
    ASSERT_EQ(c.ClassCount(), 134459);
    double hands = 0;
    for (int i = 0; i < c.ClassCount(); ++i) hands += c.handOrbit[i];
    EXPECT_EQ(hands, 2598960.0);
    std::array<double, 5> sets{};
    for (int i = 0; i < c.SubsetCount(); ++i) sets[c.subsetSize[i]] += c.subsetOrbit[i];
    EXPECT_EQ(sets, (std::array<double, 5>{1, 52, 1326, 22100, 270725}));
    for (int i = 0; i < c.ClassCount(); i += 97)
        for (int m = 0; m < HandClasses::kProperSubsets; ++m)
            ASSERT_EQ(c.subsetSize[c.HandSubset(i, m)], std::popcount(unsigned(m)))
                << i << " " << m;
    EXPECT_TRUE(std::is_sorted(c.handKeys.begin(), c.handKeys.end()));
    EXPECT_TRUE(std::is_sorted(c.subsetKeys.begin(), c.subsetKeys.end()));
}

}  // namespace
}  // namespace coach
