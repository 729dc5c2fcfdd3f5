#include "game/box_score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/card.h"
#include "game/sorted_hand.h"
#include "game_fixture.h"

namespace {

using gametest::Cards;

game::SortedHand Sorted(const std::vector<int>& cards) {
    return game::SortedHand::FromCards(
        std::array<int, 5>{cards[0], cards[1], cards[2], cards[3], cards[4]});
}

int32_t Score(const std::string& hand, int box, const settings::ValueTable& values) {
    return game::ScoreForBox(box, Sorted(Cards(hand)), values);
}

struct Example {
    const char* hand;
    int box;
    int32_t score;
};

TEST(ScoreForBox, WorkedExamplesWithDefaultValues) {
    const Example examples[] = {
        {"KC KD 7H 4S 2C", 19, 126},  // One Pair, column 2, value 0: the hand sum
        {"AC AD AH KS 2C", 31, 450},  // Aces, column 3
        {"TC JD QH KS AC", 10, 60},   // Run with the ace high
        {"AC 2D 3H 4S 5C", 23, 0},    // the ace is never low
        {"9C 9D 9H 4S 4C", 22, 100},  // Full House, column 2
        {"9C 9D 9H 4S 4C", 7, 35},    // Two Pairs, value 0: the hand sum
        {"QC QD QH QS 3C", 9, 0},     // four of a kind is no full house
        {"QC QD QH QS 3C", 38, 300},  // Fivelet, column 3
        {"AC KD QH JS 9C", 13, 119},  // Chance
    };
    const settings::ValueTable values = settings::DefaultValueTable();
    for (const Example& e : examples) {
        EXPECT_EQ(Score(e.hand, e.box, values), e.score) << e.hand << " in box " << e.box;
    }
}

// Rows 6..12 judged from the rank counts and suits, the way a player reads them.
std::array<bool, 13> RowsInWords(const std::vector<int>& cards) {
    std::array<int, 14> count{};
    bool oneSuit = true;
    for (int c : cards) {
        ++count[game::RankOf(c)];
        oneSuit = oneSuit && game::SuitOf(c) == game::SuitOf(cards[0]);
    }
    int ranksTwice = 0, most = 0, distinct = 0;
    std::vector<int> shape;
    for (int r = 1; r <= 13; ++r) {
        if (count[r] >= 2) ++ranksTwice;
        if (count[r] > 0) {
            ++distinct;
            shape.push_back(count[r]);
        }
        most = std::max(most, count[r]);
    }
    std::sort(shape.begin(), shape.end());
    bool run = false;
    if (distinct == 5) {
        for (int low = 2; low <= 9; ++low) {
            bool all = true;
            for (int r = low; r < low + 5; ++r) all = all && count[r] == 1;
            run = run || all;
        }
        run = run || (count[10] && count[11] && count[12] && count[13] && count[1]);
    }
    std::array<bool, 13> rows{};
    rows[6] = most >= 2;
    rows[7] = ranksTwice >= 2 || most >= 4;
    rows[8] = most >= 3;
    rows[9] = shape == std::vector<int>{2, 3};
    rows[10] = run;
    rows[11] = oneSuit;
    rows[12] = most >= 4;
    return rows;
}

// Every five-card hand, in every combination row, against its meaning; with
// fixed nonzero row values a hand qualifies exactly when it scores. The rank
// rows and Chance are checked on the same hands.
TEST(ScoreForBox, EveryHandInEveryRowMatchesItsMeaning) {
    settings::ValueTable values = settings::DefaultValueTable();
    for (int entry = 14; entry <= 20; ++entry) values[entry] = 1000 + entry;
    constexpr int kUpperRank[6] = {0, 10, 11, 12, 13, 1};

    std::array<int64_t, 13> qualifying{};
    int64_t hands = 0;
    std::vector<int> cards(5);
    for (int a = 1; a <= 52; ++a)
        for (int b = a + 1; b <= 52; ++b)
            for (int c = b + 1; c <= 52; ++c)
                for (int d = c + 1; d <= 52; ++d)
                    for (int e = d + 1; e <= 52; ++e) {
                        cards = {a, b, c, d, e};
                        const game::SortedHand h = Sorted(cards);
                        const std::array<bool, 13> expected = RowsInWords(cards);
                        ++hands;
                        for (int row = 6; row <= 12; ++row) {
                            const int32_t s = game::ScoreForBox(row, h, values);
                            const int32_t want = expected[row] ? values[row + 8] : 0;
                            if (s != want) {
                                FAIL() << "cards " << a << ' ' << b << ' ' << c << ' ' << d << ' '
                                       << e << " row " << row << ": " << s << ", want " << want;
                            }
                            qualifying[row] += expected[row];
                        }
                        int64_t sum = 0;
                        for (int x : cards) sum += values[game::RankOf(x)];
                        ASSERT_EQ(game::ScoreForBox(13, h, values), sum);
                        for (int row = 1; row <= 5; ++row) {
                            int n = 0;
                            for (int x : cards) n += game::RankOf(x) == kUpperRank[row];
                            ASSERT_EQ(game::ScoreForBox(row, h, values),
                                      n * values[kUpperRank[row]]);
                        }
                    }
    // The meanings above, counted over all hands, give the known poker totals.
    EXPECT_EQ(hands, 2598960);
    EXPECT_EQ(qualifying[6], 1281072);  // at least a pair: all but 1287 x 4^5 hands
    EXPECT_EQ(qualifying[7], 127920);   // two pairs, full house or four of a kind
    EXPECT_EQ(qualifying[8], 59280);    // three or four of a kind, full house
    EXPECT_EQ(qualifying[9], 3744);
    EXPECT_EQ(qualifying[10], 9216);  // nine runs, any suits
    EXPECT_EQ(qualifying[11], 5148);
    EXPECT_EQ(qualifying[12], 624);
}

struct ValuesCase {
    const char* what;
    const char* hand;
    int box;
    int entry;  // ValueTable entry to change, 0 for none
    int32_t value;
    int32_t score;
};

TEST(ScoreForBox, ValuesAtAndBeyondTheirRange) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const ValuesCase cases[] = {
        {"four kings", "KC KD KH KS 2C", 30, 0, 0, 300},
        {"no card of the row's rank", "KC KD KH KS 2C", 27, settings::kAce + 9, 999, 0},
        {"value above the 16-bit range", "KC KD KH KS 2C", 30, settings::kKing, 40000, 480000},
        {"no wrap past 32 bits", "KC KD KH KS 2C", 30, settings::kKing, kMax, kMax},
        {"non-qualifying hand with value 0", "2C 5D 7H 9S JC", 6, 0, 0, 0},
        {"top card values in Chance", "AC KD QH JS 9C", 39, 0, 0, 3 * (50 + 25 + 20 + 15 + 9)},
    };
    for (const ValuesCase& c : cases) {
        settings::ValueTable values = settings::DefaultValueTable();
        if (c.entry != 0) values[c.entry] = c.value;
        EXPECT_EQ(Score(c.hand, c.box, values), c.score) << c.what;
    }
}

TEST(ScoreForBox, ZeroCardValuesMakeAQualifyingSumRowScoreZero) {
    settings::ValueTable values = settings::DefaultValueTable();
    for (int i = 1; i <= 13; ++i) values[i] = 0;
    EXPECT_EQ(Score("KC KD 7H 4S 2C", 6, values), 0);
    EXPECT_EQ(Score("KC KD 7H 4S 2C", 13, values), 0);
    EXPECT_EQ(Score("9C 9D 9H 4S 4C", 9, values), 50);  // a fixed value still counts
}

}  // namespace
