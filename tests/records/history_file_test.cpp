/*
 * Checks the functions that work on a games file by its path against what SqliteRecord reports for
 * the same file. The fixture writes its games through SqliteRecord, keeps that object's Games()
 * list as the expected answer and closes it. The tests then read summaries, add the index or
 * remove ended games, and compare field by field. The tests change the file as they go, so the
 * order of steps inside each one matters.
 */
#include "records/history_file.h"

#include <gtest/gtest.h>

#include "records/sqlite_record.h"
#include "support/scripted_message_box.h"
#include "support/temp_dir.h"

namespace records {
namespace {

// No time is given here, and the 23 values are all 4, so nothing in these tests depends on what a
// box is worth.
Event Start(const std::string& player, int columns, uint32_t number) {
    return {.kind = EventKind::kStart,
            .player = player,
            .columns = columns,
            .gameNumber = number,
            .values = std::vector<int32_t>(23, 4)};
}
Event Deal(int hand) {
    Event e{.kind = EventKind::kDeal, .hand = hand};
    for (int i = 1; i <= 52; ++i) e.deck.push_back(i);
    return e;
}
Event Entry(int hand, int box, int32_t score) {
    return {.kind = EventKind::kEntry, .hand = hand, .box = box, .score = score};
}
Event End(bool finished, int32_t total) {
    return {.kind = EventKind::kEnd, .finished = finished, .total = total, .bonus = {35, 0, 0}};
}

// Three games written through the record itself: one finished with an undo,
// one abandoned, one still open.
class HistoryFileTest : public ::testing::Test {
  protected:
    // The record is a local, so it is closed before a test body runs. Ann's undo takes back the 0
    // in box 7, which leaves 12 + 25 = 37, the total her end event carries.
    void SetUp() override {
        SqliteRecord record(path);
        record.AppendAll({Start("Ann", 1, 11),
                          Deal(1),
                          Entry(1, 3, 12),
                          Deal(2),
                          Entry(2, 7, 0),
                          {.kind = EventKind::kUndo, .box = 7},
                          Entry(2, 8, 25),
                          End(true, 37)},
                         quiet);
        record.AppendAll({Start("Bob, Jr", 2, 22), Deal(1), Entry(1, 20, 50), End(false, 50)},
                         quiet);
        // No end event follows, so Cy's game stays open and its total has to come from its
        // entries.
        record.AppendAll({Start("Cy", 3, 33), Deal(1), Entry(1, 39, 9)}, quiet);
        expected = record.Games();
    }

    // Must stay above path, whose initializer calls dir.file(); members are initialized in the
    // order they are declared.
    testsupport::TempDir dir;
    std::string path = dir.file("games.sqlite");
    testsupport::ScriptedMessageBox quiet;
    std::vector<GameSummary> expected;
};

TEST_F(HistoryFileTest, SummariesAreWhatTheRecordSummarizes) {
    ASSERT_EQ(expected.size(), 3u);
    // The plain pass has to come first: the indexed pass adds the index and a fourth game to the
    // same file, and there is no way back.
    for (bool indexed : {false, true}) {
        SCOPED_TRACE(indexed);
        if (indexed) {
            ASSERT_TRUE(AddHistoryIndex(path));
            // Kept up to date by the record's own writes from then on.
            SqliteRecord record(path);
            // Di is written after the index exists, so an index that only covered the games
            // present when it was added would show up here as a missing or wrong fourth summary.
            record.AppendAll({Start("Di", 1, 44), Deal(1), Entry(1, 13, 21), End(false, 21)},
                             quiet);
            expected = record.Games();
            ASSERT_EQ(expected.size(), 4u);
        }
        const auto quick = ReadGameSummaries(path);
        ASSERT_TRUE(quick);
        ASSERT_EQ(quick->size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            const GameSummary& a = (*quick)[i];
            const GameSummary& b = expected[i];
            EXPECT_EQ(a.id, b.id);
            EXPECT_EQ(a.player, b.player);
            EXPECT_EQ(a.columns, b.columns);
            EXPECT_EQ(a.gameNumber, b.gameNumber);
            EXPECT_EQ(a.state, b.state);
            EXPECT_EQ(a.assisted, b.assisted);
            EXPECT_EQ(a.total, b.total);
            EXPECT_EQ(a.bonus, b.bonus);
            EXPECT_EQ(a.boxes, b.boxes);
            EXPECT_EQ(a.values, b.values);
            EXPECT_EQ(a.hands, b.hands);
            // The first 16 characters reach as far as the minute, as in 2027-01-02T10:00; seconds
            // and fractions are left out of the comparison.
            EXPECT_EQ(a.started.substr(0, 16), b.started.substr(0, 16));
        }
        // Box 7 was entered with 0 and then undone, so it must be empty, not hold a zero.
        EXPECT_FALSE((*quick)[0].boxes[7].has_value());  // taken back
        EXPECT_EQ((*quick)[2].total, 9);                 // open: the sum so far
    }
}

// Four games go in and two stay: Ann (finished) and Bob (abandoned) are removed, Cy is still open,
// and Dee has a top-ten entry pending.
TEST_F(HistoryFileTest, ResetRemovesEndedGamesOnly) {
    // Ended, but its top-ten entry is still being offered: it stays.
    SqliteRecord offering(path);
    Event end = End(true, 80);
    // A filled topTen is what sets Dee's end apart from Ann's, and so what keeps her game.
    end.topTen = " 80";
    offering.AppendAll({Start("Dee", 1, 44), Deal(1), Entry(1, 1, 80), end}, quiet);
    std::string error;
    ASSERT_TRUE(RemoveEndedGames(path, &error)) << error;
    const auto left = ReadGameSummaries(path);
    ASSERT_TRUE(left);
    ASSERT_EQ(left->size(), 2u);
    EXPECT_EQ(left->front().player, "Cy");
    EXPECT_EQ(left->back().player, "Dee");
    EXPECT_EQ(left->back().boxes[1], 80);
    SqliteRecord record(path);
    EXPECT_EQ(record.Games().size(), 2u);
    // The events must go together with the summary; expected[0] is Ann's game, whose id was taken
    // before the removal.
    EXPECT_EQ(record.GameEvents(expected[0].id).size(), 0u);
}

// A file that cannot be read gives no list at all, which a caller can tell from an empty list. The
// removal also has to fill in the error text.
TEST(HistoryFileErrorsTest, AMissingOrForeignFileGivesNothing) {
    testsupport::TempDir dir;
    EXPECT_FALSE(ReadGameSummaries(dir.file("none.sqlite")));
    dir.Write("foreign.sqlite", "not a database at all");
    EXPECT_FALSE(ReadGameSummaries(dir.file("foreign.sqlite")));
    std::string error;
    EXPECT_FALSE(RemoveEndedGames(dir.file("none.sqlite"), &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace records
