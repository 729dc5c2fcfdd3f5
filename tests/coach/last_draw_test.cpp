#include "coach/last_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "coach/future_table.h"
#include "coach/hand_only_model.h"
#include "coach/one_column.h"

namespace coach {
namespace {

// Worth of a finished hand straight from its cards.
double WorthOf(const FinalValues& finals, const std::array<int, 5>& hand) {
    RankCounts counts{};
    std::array<uint16_t, 4> suits{};
    for (int card : hand) {
        ++counts[RankIndex(card)];
        suits[SuitIndex(card)] |= uint16_t(1u << RankIndex(card));
    }
    uint16_t flush = 0;
    for (uint16_t s : suits)
        if (std::popcount(s) == 5) flush = s;
    return finals.Of(counts, flush);
}

// Every draw from `deck` for the hold, averaged.
double BruteForceHold(const FinalValues& finals, const std::array<int, 5>& hand, int keep,
                      const std::vector<int>& deck) {
    std::array<int, 5> next = hand;
    std::vector<int> slots;
    for (int i = 0; i < 5; ++i)
        if (!(keep >> i & 1)) slots.push_back(i);
    double total = 0;
    long count = 0;
    std::vector<int> pick(slots.size());
    auto walk = [&](auto&& self, size_t depth, size_t from) -> void {
        if (depth == slots.size()) {
            total += WorthOf(finals, next);
            ++count;
            return;
        }
        for (size_t i = from; i < deck.size(); ++i) {
            next[slots[depth]] = deck[i];
            self(self, depth + 1, i + 1);
        }
    };
    walk(walk, 0, 0);
    return total / count;
}

std::vector<int> DeckWithout(const std::array<int, 5>& hand, const std::vector<int>& dead) {
    std::vector<int> deck;
    for (int card = 1; card <= 52; ++card)
        if (std::find(hand.begin(), hand.end(), card) == hand.end() &&
            std::find(dead.begin(), dead.end(), card) == dead.end())
            deck.push_back(card);
    return deck;
}

settings::ValueTable SumScoredValues() {
    settings::ValueTable v = settings::DefaultValueTable();
    for (int i = settings::kOnePair; i <= settings::kFivelet; ++i) v[i] = 0;
    return v;
}

settings::ValueTable OddValues() {
    settings::ValueTable v = settings::DefaultValueTable();
    const int odd[] = {0, 7, 1, 3, 0, 11, 2, 9, 4, 8, 13, 5, 40, 6, 12, 0, 77, 31, 140, 500, 9};
    for (int i = 1; i <= 20; ++i) v[i] = odd[i];
    v[settings::kBonReq] = 30;
    v[settings::kBonVal] = 90;
    return v;
}

struct Case {
    std::string name;
    settings::ValueTable values;
    int openSet;  // bit r - 1 for row r
    int subtotal;
    std::array<int, 5> hand;
    std::vector<int> dead;
};

constexpr int kAll = (1 << 13) - 1;
constexpr int kNoFlush = kAll & ~(1 << 10);

std::vector<Case> Cases() {
    const settings::ValueTable d = settings::DefaultValueTable();
    return {
        // Four hearts and a spade, nothing thrown yet.
        {"FourToAFlushNoDead", d, kAll, 0, {27, 30, 33, 36, 40}, {}},
        {"FourToAFlushFlushFilled", d, kNoFlush, 120, {27, 30, 33, 36, 40}, {}},
        // A pair of aces with five cards, two of them hearts, gone.
        {"PairOfAcesFiveDead", d, kAll, 45, {1, 14, 5, 19, 33}, {2, 28, 31, 44, 50}},
        {"OpenEndedRunTenDead",
         SumScoredValues(),
         0x0FF0,
         0,
         {6, 20, 34, 48, 10},
         {1, 2, 3, 15, 16, 29, 30, 42, 43, 52}},
        {"OddValuesFlushOpenTenDead",
         OddValues(),
         kAll,
         20,
         {27, 28, 29, 30, 45},
         {31, 32, 33, 1, 14, 7, 20, 46, 47, 13}},
        {"OddValuesFlushFilledFiveDead",
         OddValues(),
         kNoFlush & ~0x3,
         10,
         {40, 41, 42, 3, 16},
         {43, 44, 45, 2, 29}},
        // Every other heart gone: the held hearts can no longer make a flush.
        {"ThreeHeartsOtherHeartsDead",
         OddValues(),
         kAll,
         0,
         {27, 30, 33, 5, 45},
         {28, 29, 31, 32, 34, 35, 36, 37, 38, 39}},
        // Two pairs and an ace whose other cards are all dead, with a dead
        // rank the hand lacks.
        {"HandRanksUsedUp",
         d,
         kAll,
         0,
         {13, 26, 8, 21, 40},
         {39, 52, 34, 47, 1, 14, 27, 2, 15, 28}},
        // Two whole suits and two more cards dead: more than a game ever has.
        {"TwoSuitsAndMoreDead", d, kAll, 30, {40, 41, 42, 43, 44}, {1,  2,  3,  4,  5,  6,  7,
                                                                    8,  9,  10, 11, 12, 13, 14,
                                                                    15, 16, 17, 18, 19, 20, 21,
                                                                    22, 23, 24, 25, 26, 27, 28}},
    };
}

class LastDrawTest : public testing::TestWithParam<Case> {};

TEST_P(LastDrawTest, MatchesEveryDraw) {
    const Case& c = GetParam();
    const ScoreTable scores(c.values, 1);
    FutureTable future(c.values);
    // Some future worth per state, so the box choice is not only the score.
    for (int set = 1; set <= kAll; ++set)
        for (int level = 0; level < future.LevelCount(); ++level)
            future.Set(set, level, 3.5 * std::popcount(unsigned(set)) + level);
    FinalValues finals;
    OneColumnFinalValues(scores, future, c.openSet, c.subtotal, finals);
    SubsetSums sums;
    sums.Build(finals);
    const auto values = LastDrawHoldValues(sums, finals, c.hand, c.dead);
    const std::vector<int> deck = DeckWithout(c.hand, c.dead);
    for (int keep = 0; keep < 31; ++keep)
        EXPECT_NEAR(values[keep], BruteForceHold(finals, c.hand, keep, deck), 1e-9)
            << "keep " << keep;
    EXPECT_DOUBLE_EQ(values[31], WorthOf(finals, c.hand));
}

INSTANTIATE_TEST_SUITE_P(Hands, LastDrawTest, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(LastDrawTest, HoldThatTheDeckCannotFillIsNotOffered) {
    FinalValues finals;
    SubsetSums sums;
    sums.Build(finals);
    std::vector<int> dead;
    for (int card = 6; card <= 50; ++card) dead.push_back(card);  // two cards left
    const auto values = LastDrawHoldValues(sums, finals, {1, 2, 3, 4, 5}, dead);
    EXPECT_TRUE(std::isnan(values[0]));         // five to draw
    EXPECT_FALSE(std::isnan(values[0b11100]));  // two to draw
}

// A model over the upper rows, Flush and Fivelet, three draws deep.
struct ModelFixture {
    FinalValues finals;
    SubsetSums sums;
    HandOnlyModel model;
    bool built = false;
    ModelFixture() {
        const settings::ValueTable values = settings::DefaultValueTable();
        OneColumnFinalValues(ScoreTable(values, 1), FutureTable(values), 0x0C1F, 0, finals);
        sums.Build(finals);
        built = model.Build(finals, 3);
    }
    // Every draw from `deck` for the hold, each followed by the best exact
    // last draw from all cards not then held, averaged.
    double BestLastDrawOverDraws(const std::array<int, 5>& hand, int keep,
                                 const std::vector<int>& deck) const {
        double total = 0;
        long count = 0;
        std::vector<int> slots;
        for (int i = 0; i < 5; ++i)
            if (!(keep >> i & 1)) slots.push_back(i);
        std::array<int, 5> next = hand;
        auto walk = [&](auto&& self, size_t depth, size_t from) -> void {
            if (depth == slots.size()) {
                const auto inner = LastDrawHoldValues(sums, finals, next, {});
                total += *std::max_element(inner.begin(), inner.end());
                ++count;
                return;
            }
            for (size_t i = from; i < deck.size(); ++i) {
                next[slots[depth]] = deck[i];
                self(self, depth + 1, i + 1);
            }
        };
        walk(walk, 0, 0);
        return total / count;
    }
};

// With no card thrown earlier the hand-only model's last draw is the exact
// one.
TEST(HandOnlyModelTest, LastLevelIsTheExactLastDraw) {
    const ModelFixture f;
    ASSERT_TRUE(f.built);
    const std::array<int, 5> hand = {1, 27, 29, 30, 13};  // two aces, three hearts
    const auto exact = LastDrawHoldValues(f.sums, f.finals, hand, {});
    const auto last = f.model.HoldValues(hand, 1);
    for (int keep = 0; keep < 32; ++keep) EXPECT_NEAR(last[keep], exact[keep], 1e-9) << keep;
    EXPECT_GT(f.model.TurnValue(), 0);
}

// One level up the model must average the best last-draw play over each
// draw, the draw at hand from the cards neither held nor thrown earlier in
// the turn. A few dead cards go by signed sums, many by every draw.
TEST(HandOnlyModelTest, LevelsAgreeWithDrawingCardByCard) {
    const ModelFixture f;
    ASSERT_TRUE(f.built);
    const std::array<int, 5> hand = {1, 27, 29, 30, 13};
    std::vector<int> many;
    for (int card = 31; card <= 52; ++card) many.push_back(card);
    for (int card : {2, 3, 4, 5, 6, 7, 8}) many.push_back(card);
    const std::vector<std::vector<int>> deadSets = {{}, {14, 40, 28}, {2, 15, 31, 44, 50}, many};
    for (const auto& dead : deadSets) {
        const auto twoLeft = f.model.HoldValues(hand, 2, dead);
        const std::vector<int> deck = DeckWithout(hand, dead);
        for (int keep : {0b11110, 0b11100, 0b00011, 0b00000}) {
            if (dead.size() < 20 && keep == 0) continue;  // too many draws to walk
            EXPECT_NEAR(twoLeft[keep], f.BestLastDrawOverDraws(hand, keep, deck), 1e-9)
                << dead.size() << " " << keep;
        }
        EXPECT_EQ(twoLeft[31], WorthOf(f.finals, hand));
    }
}

// The passes built for each instruction set must agree bit for bit, or the
// advice would depend on the machine.
TEST(HandOnlyModelTest, EveryPassCodeGivesTheSameFigures) {
    const settings::ValueTable values = settings::DefaultValueTable();
    const ScoreTable scores(values, 1);
    const FutureTable future(values);
    FinalValues finals;
    OneColumnFinalValues(scores, future, 0x1FFF, 0, finals);
    const std::vector<std::array<int, 5>> hands = {
        {1, 27, 29, 30, 13}, {2, 3, 4, 5, 6}, {10, 23, 36, 49, 11}, {52, 51, 50, 1, 14}};
    auto figures = [&](PassCode code) {
        UsePassCode(code);
        HandOnlyModel model;
        EXPECT_TRUE(model.Build(finals, 3));
        std::vector<double> all = {model.TurnValue()};
        for (const auto& hand : hands)
            for (int draws = 1; draws <= 3; ++draws)
                for (double v : model.HoldValues(hand, draws)) all.push_back(v);
        return all;
    };
    const std::vector<double> plain = figures(PassCode::kPlain);
    for (PassCode code : {PassCode::kAvx2, PassCode::kAvx512}) {
        if (!PassCodeRuns(code)) continue;
        const std::vector<double> fast = figures(code);
        ASSERT_EQ(fast.size(), plain.size());
        for (size_t i = 0; i < fast.size(); ++i)
            EXPECT_EQ(std::bit_cast<uint64_t>(fast[i]), std::bit_cast<uint64_t>(plain[i])) << i;
    }
    UsePassCode(PassCode::kBest);
}

}  // namespace
}  // namespace coach
