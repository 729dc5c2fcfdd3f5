#include "coach/other_values.h"

#include <gtest/gtest.h>

#include <cmath>

#include "coach/coach.h"
#include "shipped_coach.h"

namespace coach {
namespace {

settings::ValueTable With(std::initializer_list<std::pair<int, int32_t>> changes) {
    settings::ValueTable values = settings::DefaultValueTable();
    for (const auto& [index, value] : changes) values[index] = value;
    return values;
}

// What the coach's own play really scores from the start under other values
// (fivelet_coach_bench --values=draws1,draws5,large --columns=1,2,3
// --games=2000): the figure shown at the start must be near it, where the
// lone-row estimate alone was 10 to 18 % off. Within 1 % in every case.
TEST(OtherValuesTest, TheFigureAtTheStartIsWhatPlayScores) {
    using namespace settings;
    const auto coach = ShippedCoach();
    const ValueTable large = With({{kOnePair, 40},
                                   {kTwoPairs, 80},
                                   {kPrial, 120},
                                   {kFullHouse, 200},
                                   {kRun, 240},
                                   {kFlush, 280},
                                   {kFivelet, 400}});
    struct Case {
        const char* name;
        ValueTable values;
        std::array<double, 4> scored;  // by columns
    };
    for (const Case& c : {
             Case{"draws 1", With({{kDraws, 1}}), {0, 518.9, 1742.8, 3654.3}},
             Case{"draws 5", With({{kDraws, 5}}), {0, 1040.6, 3266.4, 6699.1}},
             Case{"dear combinations", large, {0, 1030.1, 3527.7, 7428.7}},
         }) {
        for (int columns = 1; columns <= 3; ++columns) {
            const double shown = AtTheStart(*coach, c.values, columns);
            EXPECT_NEAR(shown / c.scored[columns], 1, 0.01)
                << c.name << ", " << columns << " columns";
        }
    }
}

// Values no one would choose still give a figure, never a crash or NaN.
TEST(OtherValuesTest, OddValuesGiveAFigure) {
    using namespace settings;
    const auto coach = ShippedCoach();
    ValueTable zero{};
    ValueTable top{};
    for (int i = 1; i <= kValueCount; ++i) top[i] = i == kDraws ? 9 : 999;
    for (const ValueTable& values :
         {zero, top, With({{kBonReq, 0}}), With({{kDraws, 0}}), With({{kBonVal, 0}, {kAce, 0}})}) {
        for (int columns : {1, 3}) {
            const double shown = AtTheStart(*coach, values, columns);
            EXPECT_TRUE(std::isfinite(shown)) << columns << " columns";
            EXPECT_GE(shown, 0) << columns << " columns";
        }
    }
}

// With nothing to score the columns are worth nothing, and a bonus that
// needs nothing is worth all of itself; an unreachable bonus counts for
// nothing however dear it is.
TEST(OtherValuesTest, ColumnWorthsOfNothing) {
    using namespace settings;
    struct Case {
        int32_t need, bonus;
        double worth;
    };
    for (const Case& c : {Case{0, 50, 50}, Case{1, 0, 0}, Case{250, 999, 0}}) {
        ValueTable values{};
        values[kBonReq] = c.need;
        values[kBonVal] = c.bonus;
        values[kDraws] = 3;
        const ScoreTable scores(values, 1);
        std::array<double, 14> oneTurn{};
        ASSERT_TRUE(LoneRowValues(scores, values[kDraws], nullptr, oneTurn));
        const std::array<double, 4> worth = ColumnWorths(scores, oneTurn);
        for (int columns = 1; columns <= 3; ++columns)
            EXPECT_NEAR(worth[columns], c.worth, 1e-6)
                << c.need << " " << c.bonus << " " << columns;
    }
}

}  // namespace
}  // namespace coach
