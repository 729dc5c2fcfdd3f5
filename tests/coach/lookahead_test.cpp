#include "coach/lookahead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "coach/calibration.h"
#include "game/box_score.h"
#include "game/sorted_hand.h"
#include "shipped_coach.h"

namespace coach {
namespace {

Sheet WithOpen(int columns, std::initializer_list<int> open) {
    Sheet sheet;
    sheet.columnCount = columns;
    for (int b = 1; b <= 13 * columns; ++b) sheet.filled[b] = true;
    for (int b : open) sheet.filled[b] = false;
    return sheet;
}

int OpenCount(const Sheet& sheet) {
    int n = 0;
    for (int b = 1; b <= 13 * sheet.columnCount; ++b) n += !sheet.filled[b];
    return n;
}

// The summed columns' value of a sheet, without the premium its figure adds.
double Summed(const Coach& coach, const Sheet& sheet) {
    return coach.FutureValue(sheet) - CalibrationPremium(sheet.columnCount, OpenCount(sheet));
}

// The turn after a sheet, its premium taken off the same way.
double Backup(const Coach& coach, const Sheet& sheet) {
    const std::optional<double> next = NextTurnWorth(coach, sheet);
    EXPECT_TRUE(next);
    return next.value_or(0) - CalibrationPremium(sheet.columnCount, OpenCount(sheet) - 1);
}

// In one column, or with every open box in one column, the next turn played
// from a sheet is the solved table's own step: it must give the table's value.
TEST(LookaheadTest, OneColumnsNextTurnIsTheTablesValue) {
    const auto coach = ShippedCoach();
    struct Case {
        Sheet sheet;
        const char* what;
    };
    Sheet empty;
    for (const Case& c : {Case{empty, "empty sheet"},
                          Case{WithOpen(1, {1, 6, 9, 13}), "four boxes, one of them upper"},
                          Case{WithOpen(1, {11}), "one box"},
                          Case{WithOpen(2, {24, 26}), "two boxes of the second column"},
                          Case{WithOpen(3, {27, 31, 33}), "three boxes of the third column"}})
        EXPECT_NEAR(Backup(*coach, c.sheet), Summed(*coach, c.sheet), 0.05) << c.what;
}

// Boxes left in different columns: the next hand may go to either, a choice
// the summed columns cannot see, so the turn after is worth more than them.
TEST(LookaheadTest, BoxesInDifferentColumnsAreWorthTheChoice) {
    const auto coach = ShippedCoach();
    for (const Sheet& sheet :
         {WithOpen(2, {13, 26}), WithOpen(3, {11, 24, 37}), WithOpen(3, {1, 2, 3, 4, 5, 39})})
        EXPECT_GT(Backup(*coach, sheet), Summed(*coach, sheet) + 1);
}

// The choice between columns for a row: none in one column or with the row
// open in one column, and more the further apart the multipliers of the
// columns it is open in; for every row.
TEST(LookaheadTest, AChoiceOfColumnsIsWorthMoreTheFurtherApartTheirMultipliers) {
    for (int row = 1; row <= 13; ++row) {
        auto open = [row](int columns, std::initializer_list<int> in) {
            Sheet sheet = WithOpen(columns, {});
            for (int c : in) sheet.filled[13 * (c - 1) + row] = false;
            return sheet;
        };
        EXPECT_EQ(ColumnChoice(open(1, {1})), 0.0) << row;
        EXPECT_EQ(ColumnChoice(open(3, {2})), 0.0) << row;
        const double near = ColumnChoice(open(3, {1, 2}));
        EXPECT_GT(near, 0.0) << row;
        EXPECT_DOUBLE_EQ(ColumnChoice(open(3, {2, 3})), near) << row;
        EXPECT_GT(ColumnChoice(open(3, {1, 3})), near) << row;
        EXPECT_DOUBLE_EQ(ColumnChoice(open(2, {1, 2})), near) << row;
    }
}

TEST(LookaheadTest, AFullSheetHasNoNextTurn) {
    const auto coach = ShippedCoach();
    EXPECT_EQ(NextTurnWorth(*coach, WithOpen(2, {})), 0.0);
}

TEST(LookaheadTest, RaisedCancelStopsTheLook) {
    const auto coach = ShippedCoach();
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(NextTurnWorth(*coach, WithOpen(2, {1, 20}), &cancel));
}

int32_t ScoreOf(const Situation& s, int box) {
    return game::ScoreForBox(box, game::SortedHand::FromCards(s.hand), s.sheet.values);
}

// A finished hand on `sheet`, no draw left: only the box is to choose.
Situation AtTheEntry(const Sheet& sheet, const std::array<int, 5>& hand) {
    Situation s;
    s.sheet = sheet;
    s.hand = hand;
    s.drawsLeft = 0;
    return s;
}

double WorthOf(const Coach& coach, const Situation& s, int box) {
    return coach.EntryWorth(s.sheet, box, ScoreOf(s, box));
}

// Three boxes left in two columns and a poor hand: the summed columns put it
// in column one's Chance, but the turn after is worth more with it thrown
// away in column two's Flush, and there the coach enters it.
TEST(LookaheadTest, TheEntryFollowsTheTurnAfter) {
    const auto coach = ShippedCoach();
    const Situation s = AtTheEntry(WithOpen(2, {13, 15, 24}), {1, 43, 47, 3, 25});
    auto worth = [&](int box) { return WorthOf(*coach, s, box); };
    ASSERT_GT(worth(13), worth(24));
    ASSERT_GT(worth(13), worth(15));
    const auto advice = coach->Advise(s);
    ASSERT_TRUE(advice);
    EXPECT_EQ(advice->bestBox, 24);
    // The runner-up and the margin the window states are the turn after's
    // too, not the summed columns' (which rank Chance first).
    auto after = [&](int box) {
        return *TurnAfterWorth(*coach, s.sheet, {box, ScoreOf(s, box), worth(box)});
    };
    const int next = after(13) > after(15) ? 13 : 15;
    EXPECT_EQ(advice->nextBox, next);
    EXPECT_NEAR(advice->boxEdge, after(24) - after(next), 1e-9);
    EXPECT_GT(advice->boxEdge, 0);
}

// Without the look ahead (one column) the runner-up is the next best by worth.
TEST(LookaheadTest, OneColumnStatesTheMarginOverTheNextBestBox) {
    const auto coach = ShippedCoach();
    const Situation s = AtTheEntry(WithOpen(1, {6, 9, 13}), {1, 14, 27, 2, 15});
    const auto advice = coach->Advise(s);
    ASSERT_TRUE(advice);
    std::vector<std::pair<double, int>> worths;
    for (int box : {6, 9, 13}) worths.emplace_back(WorthOf(*coach, s, box), box);
    std::sort(worths.rbegin(), worths.rend());
    EXPECT_EQ(advice->bestBox, worths[0].second);
    EXPECT_EQ(advice->nextBox, worths[1].second);
    EXPECT_NEAR(advice->boxEdge, worths[0].first - worths[1].first, 1e-9);
}

}  // namespace
}  // namespace coach
