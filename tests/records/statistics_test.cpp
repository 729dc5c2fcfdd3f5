/*
 * Checks the arithmetic behind the statistics: the figures for one column count and kind of play,
 * the histogram, the moving average and the CSV list. The helpers build summaries in memory with
 * known totals and box values, so no file is needed and the expected numbers can be worked out by
 * hand. Most tests run a table of cases, or a few direct calls, through a single function.
 */
#include "records/statistics.h"

#include <gtest/gtest.h>

namespace records {
namespace {

// A finished game: `tens` times the column in each Tens box, 5 in every
// other box, and the bonus in column 1 from a total of 300.
GameSummary Finished(int columns, bool assisted, int32_t total, int32_t tens = 10) {
    GameSummary g;
    g.columns = columns;
    g.state = GameState::kFinished;
    g.assisted = assisted;
    g.total = total;
    // Boxes are numbered from 1 with 13 to a column, so the Tens boxes are 1, 14 and 27. With tens
    // at 10 they hold 10, 20 and 30, which lets a test see whether the columns were kept apart.
    for (int b = 1; b <= 13 * columns; ++b)
        g.boxes[b] = (b - 1) % 13 == 0 ? tens * ((b - 1) / 13 + 1) : 5;
    g.bonus[0] = total >= 300 ? 35 : 0;
    return g;
}

GameSummary Unfinished(int columns, bool assisted, GameState state = GameState::kAbandoned) {
    GameSummary g;
    g.columns = columns;
    g.assisted = assisted;
    g.state = state;
    g.total = 999;  // never counted in a figure
    // A zero in the first Tens box would raise the zero rate and lower the average if an
    // unfinished game were counted.
    g.boxes[1] = 0;
    return g;
}
GameSummary Abandoned(int columns, bool assisted) { return Unfinished(columns, assisted); }

// A record of a few games, in the order they were played.
std::vector<GameSummary> Record() {
    // Mixes column counts, assisted and plain games, and finished and abandoned ones, so a filter
    // that let the wrong games through would change the figures.
    return {
        Finished(1, false, 200, 0),  Finished(1, false, 300, 10), Abandoned(1, false),
        Finished(1, false, 400, 20), Finished(1, false, 500, 0),  Finished(1, true, 700),
        Abandoned(1, true),          Finished(2, false, 650),     Abandoned(3, false),
        Finished(3, false, 900),     Finished(3, false, 1000),    Finished(3, false, 1200),
    };
}

TEST(StatisticsTest, FiguresOfEachColumnCountAndAssistance) {
    struct Case {
        const char* name;
        std::vector<GameSummary> games;
        int columns;
        bool assisted;
        int finished, abandoned;
        double average, median, deviation;
        int32_t best, worst;
        // Both Tens figures are for box 1, the Tens box of the first column.
        double bonus1, tensAverage, tensZeroRate;
    };
    // The one-column case has totals 200, 300, 400 and 500. The average is 350 and the median (300
    // + 400) / 2 = 350. The squared distances add up to 50000, and the root of 50000 / 4 is
    // 111.803, so the deviation divides by the number of games, not by one less. Three of the four
    // reach 300, a bonus rate of 0.75. The Tens boxes hold 0, 10, 20 and 0: average 7.5, zero rate
    // 0.5.
    const Case cases[] = {
        {"empty record", {}, 1, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"one game", {Finished(2, false, 650)}, 2, false, 1, 0, 650, 650, 0, 650, 650, 1, 10, 0},
        // Even count: the median halfway between the middle two.
        {"one column", Record(), 1, false, 4, 1, 350, 350, 111.80339887, 500, 200, 0.75, 7.5, 0.5},
        {"assisted only",
         {Finished(1, true, 700), Abandoned(1, true)},
         1,
         true,
         1,
         1,
         700,
         700,
         0,
         700,
         700,
         1,
         10,
         0},
        {"assisted apart", Record(), 1, true, 1, 1, 700, 700, 0, 700, 700, 1, 10, 0},
        {"two columns", Record(), 2, false, 1, 0, 650, 650, 0, 650, 650, 1, 10, 0},
        // Odd count: the middle one.
        {"three columns", Record(), 3, false, 3, 1, 1033.3333333, 1000, 124.72191289, 1200, 900, 1,
         10, 0},
        {"abandoned only", {Abandoned(3, false)}, 3, false, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        // The game being played counts neither way.
        {"open game",
         {Unfinished(1, false, GameState::kOpen), Finished(1, false, 250)},
         1,
         false,
         1,
         0,
         250,
         250,
         0,
         250,
         250,
         0,
         10,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Figures f = ComputeFigures(c.games, c.columns, c.assisted);
        EXPECT_EQ(f.finished, c.finished);
        EXPECT_EQ(f.abandoned, c.abandoned);
        // Looser than the median's tolerance because the table holds rounded decimals:
        // 1033.3333333 is already more than 1e-9 away from the true average.
        EXPECT_NEAR(f.average, c.average, 1e-6);
        EXPECT_NEAR(f.median, c.median, 1e-9);
        EXPECT_NEAR(f.deviation, c.deviation, 1e-6);
        EXPECT_EQ(f.best, c.best);
        EXPECT_EQ(f.worst, c.worst);
        // bonusRate counts columns from 1, while the summary's bonus array counts from 0, so this
        // is the rate of what Finished puts into bonus[0].
        EXPECT_NEAR(f.bonusRate[1], c.bonus1, 1e-9);
        EXPECT_NEAR(f.boxes[1].average, c.tensAverage, 1e-9);
        EXPECT_NEAR(f.boxes[1].zeroRate, c.tensZeroRate, 1e-9);
        // Totals are kept for finished games alone, so the list is as long as the finished count,
        // whatever was abandoned.
        EXPECT_EQ(f.totals.size(), size_t(c.finished));
    }
}

TEST(StatisticsTest, EveryColumnOfAThreeColumnGameIsFiguredApart) {
    const Figures f = ComputeFigures(Record(), 3, false);
    // The abandoned three-column game would add a 999 here if it were let in.
    EXPECT_EQ(f.totals, (std::vector<int32_t>{900, 1000, 1200}));
    EXPECT_NEAR(f.boxes[14].average, 20, 1e-9);  // Tens in column 2
    EXPECT_NEAR(f.boxes[27].average, 30, 1e-9);  // Tens in column 3
    EXPECT_NEAR(f.boxes[39].average, 5, 1e-9);
    EXPECT_EQ(f.boxes[39].zeroRate, 0);
}

TEST(StatisticsTest, HistogramBinsCoverEveryTotalInRoundSteps) {
    struct Case {
        std::vector<int32_t> totals;
        int32_t firstFrom, lastTo;
        std::vector<int> counts;
    };
    // The width is the spread divided by 12, rounded up to a multiple of ten, and the first bin
    // starts at a multiple of that width. For 100, 350 and 700 the spread is 601, which gives 51
    // and so 60. The bins run from 60, with 350 in the fifth (300 to 359) and 700 in the eleventh
    // (660 to 719). Below zero the start is rounded down, so -15 begins at -20 and not at -10.
    const Case cases[] = {
        {{}, 0, 0, {}},
        {{5}, 0, 9, {1}},
        // A spread of 121 in 12 bins: 11 wide, rounded up to 20, from 0.
        {{10, 19, 20, 129, 130}, 0, 139, {2, 1, 0, 0, 0, 0, 2}},
        // One more than a bin's width: a second bin.
        {{0, 10}, 0, 19, {1, 1}},
        // Negative totals (hand-edited values) go below zero.
        {{-15, -1, 0}, -20, 9, {1, 1, 1}},
        {{100, 350, 700}, 60, 719, {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const auto bins = Histogram(c.totals);
        ASSERT_EQ(bins.size(), c.counts.size());
        // The front() and back() calls below are not allowed on an empty vector, which is the
        // right result when there are no totals.
        if (bins.empty()) continue;
        EXPECT_EQ(bins.front().from, c.firstFrom);
        EXPECT_EQ(bins.back().to, c.lastTo);
        for (size_t i = 0; i < bins.size(); ++i) {
            EXPECT_EQ(bins[i].count, c.counts[i]) << i;
            if (i > 0) {
                // Both ends of a bin belong to it, so the next one starts one higher; a gap or an
                // overlap would lose a total or count it twice.
                EXPECT_EQ(bins[i].from, bins[i - 1].to + 1);
            }
        }
    }
}

TEST(StatisticsTest, MovingAverageStartsAtTheFirstFullWindow) {
    // A list shorter than the window has no full window and gives nothing. With n values and a
    // window of w there are n - w + 1 results; the last one below is (2 + 3 + 4 + 9) / 4 = 4.5.
    EXPECT_TRUE(MovingAverage({1, 2, 3}, 4).empty());
    EXPECT_EQ(MovingAverage({1, 2, 3, 4}, 4), (std::vector<double>{2.5}));
    EXPECT_EQ(MovingAverage({1, 2, 3, 4, 9}, 4), (std::vector<double>{2.5, 4.5}));
}

// The first name holds a comma and quotes, so it is quoted and its quotes are doubled; the second
// holds a line break, which stays as it is inside the quotes. A plain name such as Cy gets no
// quotes. Rows end in \r\n, and a game without a start time keeps an empty first field so the
// columns stay in line.
TEST(StatisticsTest, CsvQuotesWhatWouldBreakAField) {
    GameSummary g = Finished(2, true, 640);
    g.started = "2026-12-20T18:00:00.000Z";
    g.player = "Ann \"Ace\", Jr";
    g.gameNumber = 4294967295u;
    GameSummary h = Abandoned(1, false);
    h.player = "Bob\nSmith";
    h.total = 12;
    GameSummary open = Unfinished(3, false, GameState::kOpen);
    open.player = "Cy";
    EXPECT_EQ(GameListCsv({g, h, open}),
              "date,player,columns,total,game number,assisted,end\r\n"
              "2026-12-20T18:00:00.000Z,\"Ann \"\"Ace\"\", Jr\",2,640,4294967295,yes,finished\r\n"
              ",\"Bob\nSmith\",1,12,0,no,abandoned\r\n"
              ",Cy,3,999,0,no,open\r\n");
}

}  // namespace
}  // namespace records
