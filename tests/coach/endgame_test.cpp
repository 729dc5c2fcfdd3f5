#include "coach/endgame.h"

#include <gtest/gtest.h>

#include <atomic>
#include <initializer_list>
#include <vector>

#include "coach/calibration.h"
#include "coach/coach.h"
#include "shipped_coach.h"

namespace coach {
namespace {

// A sheet of `columns` columns with only `open` left open; the upper
// subtotals come from the Tens boxes' scores.
Sheet LateSheet(int columns, std::initializer_list<int> open,
                std::array<int32_t, 4> subtotal = {}) {
    Sheet sheet;
    sheet.columnCount = columns;
    for (int b = 1; b <= 13 * columns; ++b) sheet.filled[b] = true;
    for (int b : open) sheet.filled[b] = false;
    for (int c = 1; c <= columns; ++c) sheet.score[13 * (c - 1) + 1] = subtotal[c];
    return sheet;
}

double ColumnsInTurn(const FutureTable& table, const Sheet& sheet) {
    double sum = 0;
    for (int c = 1; c <= sheet.columnCount; ++c) {
        int set = 0;
        for (int r = 1; r <= 13; ++r)
            if (!sheet.filled[13 * (c - 1) + r]) set |= 1 << (r - 1);
        if (set) sum += c * table.Value(set, sheet.UpperSubtotal(c) / c);
    }
    return sum;
}

TEST(EndgameTest, CoversFewOpenBoxesInMoreThanOneColumn) {
    const auto coach = ShippedCoach();
    Endgame endgame(*coach->table(), 4);
    struct Case {
        int columns;
        std::vector<int> open;
        bool covered;
    };
    for (const Case& c : {
             Case{2, {5, 18}, true},
             Case{3, {5, 31}, true},
             Case{3, {1, 2, 14, 27}, true},
             Case{3, {1, 2, 3, 14, 27}, false},  // one box too many
             Case{2, {1, 2, 3, 4}, false},       // one column: its table is exact
             Case{2, {14, 15, 16, 17}, false},
             Case{2, {}, false},
             Case{1, {5}, false},
         }) {
        Sheet sheet = LateSheet(c.columns, {});
        for (int b : c.open) sheet.filled[b] = false;
        EXPECT_EQ(endgame.Covers(sheet), c.covered) << c.open.size() << " open";
    }
    Sheet other = LateSheet(2, {5, 18});
    other.values[settings::kDraws] = 2;
    EXPECT_FALSE(endgame.Covers(other));
}

// Played out in one column the endgame is the table, solved the same way:
// boxes, scores, bonus and the turn's model agree (the table keeps floats).
TEST(EndgameTest, OneColumnPlayedOutIsTheTable) {
    const auto coach = ShippedCoach();
    const FutureTable& table = *coach->table();
    Endgame endgame(table, 4, true);
    struct Case {
        std::vector<int> open;
        int32_t subtotal;
    };
    for (const Case& c : {Case{{5}, 0}, Case{{5}, 150}, Case{{11, 13}, 0}, Case{{4, 5, 12}, 180},
                          Case{{1, 5, 9}, 200}, Case{{2, 6, 10, 13}, 230}}) {
        Sheet sheet = LateSheet(1, {}, {0, c.subtotal});
        int set = 0;
        for (int b : c.open) sheet.filled[b] = false, set |= 1 << (b - 1);
        if (!sheet.filled[1]) sheet.score[1] = 0, sheet.score[2] = c.subtotal;
        ASSERT_TRUE(endgame.Covers(sheet));
        EXPECT_NEAR(*endgame.Value(sheet), table.Value(set, c.subtotal), 2e-3)
            << c.open.size() << " open, subtotal " << c.subtotal;
    }
}

// Playing for whichever box the hand suits can only beat filling the
// columns one after the other, and the boxes' competition is worth
// something.
TEST(EndgameTest, ChoosingTheBoxEachTurnBeatsPlayingTheColumnsInTurn) {
    const auto coach = ShippedCoach();
    const FutureTable& table = *coach->table();
    Endgame endgame(table, 4);
    for (const Sheet& sheet : {LateSheet(2, {11, 13 + 7}), LateSheet(3, {5, 26 + 11}),
                               LateSheet(3, {9, 13 + 10, 26 + 12}),
                               LateSheet(2, {5, 11, 13 + 5, 13 + 13}, {0, 100, 300})}) {
        const auto value = endgame.Value(sheet);
        ASSERT_TRUE(value);
        const double inTurn = ColumnsInTurn(table, sheet);
        EXPECT_GT(*value, inTurn + 0.5);
    }
}

// The subtotal matters only through which sums of the open upper rows reach
// the bonus: sheets alike in that share a value, the others do not, and a
// value worked out afresh is the one the shared endgame remembers.
TEST(EndgameTest, SubtotalsCountOnlyThroughTheBonusTheyStillReach) {
    const auto coach = ShippedCoach();
    const FutureTable& table = *coach->table();
    Endgame shared(table, 4);
    // Aces and Flush open in column 1 (need 250, four aces 200), Kings in
    // column 2 three kings short of its bonus.
    struct Case {
        int32_t subtotal;
        double value = 0;
    };
    std::vector<Case> cases = {{0}, {45}, {50}, {55}, {100}, {250}, {300}};
    for (Case& c : cases) {
        const Sheet sheet = LateSheet(2, {5, 11, 13 + 4}, {0, c.subtotal, 440});
        c.value = *shared.Value(sheet);
        Endgame fresh(table, 4);
        EXPECT_DOUBLE_EQ(*fresh.Value(sheet), c.value) << c.subtotal;
    }
    EXPECT_DOUBLE_EQ(cases[0].value, cases[1].value);  // out of reach
    EXPECT_DOUBLE_EQ(cases[2].value, cases[3].value);  // four aces needed
    EXPECT_DOUBLE_EQ(cases[5].value, cases[6].value);  // reached
    EXPECT_GT(cases[2].value, cases[1].value + 1e-6);
    EXPECT_GT(cases[4].value, cases[3].value + 1e-6);
    EXPECT_LT(cases[5].value, cases[4].value);  // the bonus is no longer to come
}

TEST(EndgameTest, ACancelledSolveLeavesNothingWrongBehind) {
    const auto coach = ShippedCoach();
    const Sheet sheet = LateSheet(3, {5, 11, 13 + 5, 26 + 12}, {0, 150, 300, 600});
    Endgame endgame(*coach->table(), 4);
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(endgame.Value(sheet, &cancel));
    EXPECT_FALSE(endgame.SolveAfter(sheet, &cancel));
    EXPECT_EQ(endgame.SolvedCount(), 0u);
    Endgame fresh(*coach->table(), 4);
    EXPECT_DOUBLE_EQ(*endgame.Value(sheet), *fresh.Value(sheet));
}

// The coach values the sheets its entries leave by the endgame, and those
// only: the rest still by the columns' tables.
TEST(EndgameTest, TheCoachValuesLateSheetsByTheEndgame) {
    const auto coach = ShippedCoach();
    coach->SetEndgameBoxes(kEndgameBoxes);
    const FutureTable& table = *coach->table();
    Endgame endgame(table, kEndgameBoxes);
    Situation s;
    // One box more than the endgame takes.
    s.sheet = LateSheet(2, {5, 11, 13 + 5, 13 + 13});
    for (int b = 13 + 6; b < 13 + 6 + kEndgameBoxes - 3; ++b) s.sheet.filled[b] = false;
    s.hand = {1, 14, 30, 45, 8};
    s.drawsLeft = 2;
    const auto advice = coach->Advise(s);
    ASSERT_TRUE(advice);
    for (int b : {5, 11}) {
        Sheet after = s.sheet;
        after.filled[b] = true;
        after.score[b] = b == 5 ? 100 : 0;
        ASSERT_TRUE(endgame.Covers(after));
        EXPECT_NEAR(coach->EntryWorth(s.sheet, b, after.score[b]) - after.score[b],
                    *endgame.Value(after) + CalibrationPremium(2, kEndgameBoxes), 1e-9);
    }
    EXPECT_FALSE(endgame.Covers(s.sheet));
    EXPECT_NEAR(coach->FutureValue(s.sheet),
                ColumnsInTurn(table, s.sheet) + ColumnChoice(s.sheet) +
                    CalibrationPremium(2, kEndgameBoxes + 1),
                1e-3);
}

}  // namespace
}  // namespace coach
