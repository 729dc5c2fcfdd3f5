/*
 * Checks the one-line log that an ended game's events are folded into, and the SQLite file that
 * keeps it. The first tests fold events with FoldEvents, read them back with UnfoldEvents and
 * compare the results; a deck that follows from the game number can be left out of the text, so
 * reading it back needs the same DeckSource. The SchemaTwoTest cases run SqliteRecord on a
 * temporary file: an open game is kept as rows, which give way to the log at its end if that log
 * reads back, and a version-1 file is brought to the same form.
 */
#include "records/folded_log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/sqlite_record.h"
#include "support/scripted_message_box.h"
#include "support/temp_dir.h"

namespace records {
// GoogleTest finds this through the namespace of Event and prints readable fields when a
// comparison fails. It has to be declared before the first comparison of events.
void PrintTo(const Event& e, std::ostream* os);  // records_test.cpp
}  // namespace records

namespace {

using records::Event;
using records::EventKind;
using records::TimedEvent;

// Every game's hand h is 52..1 turned by number + h.
class TurnedDecks : public records::DeckSource {
  public:
    // Turning by number + hand gives neighbouring hands different orders: for game 7, hand 1 the
    // shift is 8, so the deck runs 44, 43, 42 and so on. The remainder keeps the middle iterator
    // inside the 52 cards.
    std::vector<int> Deck(uint32_t number, int hand) const override {
        std::vector<int> d;
        for (int c = 52; c >= 1; --c) d.push_back(c);
        std::rotate(d.begin(), d.begin() + static_cast<long>((number + hand) % 52), d.end());
        return d;
    }
};

constexpr uint32_t kNumber = 7;

std::vector<int32_t> Values(int draws) {
    std::vector<int32_t> v(23, 1);
    v[22] = draws;
    return v;
}

std::vector<int> Numbered(int hand, size_t length) {
    std::vector<int> d = TurnedDecks().Deck(kNumber, hand);
    d.resize(length);
    return d;
}

Event Start(std::vector<int32_t> values) {
    return {.kind = EventKind::kStart,
            .player = "Ann",
            .columns = 1,
            .gameNumber = kNumber,
            .values = std::move(values)};
}

// A hand as the game writes it: the numbered deck, cards from its top.
std::vector<TimedEvent> PlainHand() {
    // The draw takes deck[5] and deck[6], 39 and 38, the next cards after the first five. As they
    // follow from the deck, the log needs just R500/24 for positions 2 and 4.
    const std::vector<int> deck = Numbered(1, 15);
    return {
        {0, Start(Values(2))},
        {1000, {.kind = EventKind::kDeal, .hand = 1, .deck = deck}},
        {1500,
         {.kind = EventKind::kDraw,
          .hand = 1,
          .draw = 1,
          .positions = {2, 4},
          .cards = {deck[5], deck[6]}}},
        {1750,
         {.kind = EventKind::kEntry,
          .hand = 1,
          .positions = {1},
          .box = 7,
          .score = 25,
          .questions = {{"Do you wish to\nzero this box?", true}}}},
        {1760, {.kind = EventKind::kUndo, .box = 7}},
        {1770, {.kind = EventKind::kHint}},
        {1780, {.kind = EventKind::kCoachWindow}},
        {1790, {.kind = EventKind::kDemo}},
        {1800, {.kind = EventKind::kEntry, .hand = 1, .box = 8, .score = 0}},
        {1805, {.kind = EventKind::kEnd, .total = 0}},
    };
}

// Everything the game would not write, so that it must be kept as it is.
std::vector<TimedEvent> Surprises() {
    // Among the oddities are times that go back (5, 3, 4), a deck in rising order that no turn of
    // the numbered one gives, an empty deck, cards 0, 53 and 60, box -1, and questions holding
    // marks the log uses itself, such as #, =, / and ?.
    std::vector<int> deck;
    for (int c = 1; c <= 52; ++c) deck.push_back(c);
    return {
        {5, Start({})},
        {3, {.kind = EventKind::kValues, .values = {-5, 0, 2147483647}}},
        {4, {.kind = EventKind::kDeal, .hand = 3, .deck = deck}},
        {9, {.kind = EventKind::kDeal, .hand = 4, .deck = Numbered(4, 10)}},
        {9, {.kind = EventKind::kDeal, .hand = 5, .deck = {}}},
        {9, {.kind = EventKind::kDeal, .hand = 6, .deck = {0, 53, 7}}},
        {12,
         {.kind = EventKind::kDraw, .hand = 2, .draw = 3, .positions = {12, 0}, .cards = {9, 60}}},
        {12, {.kind = EventKind::kDraw, .hand = 6, .draw = 4, .positions = {1}, .cards = {}}},
        {20,
         {.kind = EventKind::kEntry,
          .hand = 9,
          .box = -1,
          .score = -40,
          .questions = {{"50% sure, #1 = @2 / ?", false},
                        {" 3 draws remaining\n Are you sure?", true}}}},
        {20, {.kind = EventKind::kUndo, .box = 40}},
        {2, {.kind = EventKind::kEnd, .total = -7}},
    };
}

// `decks` decides whether the source is passed, and a null `log` means that the events are
// compared after the way there and back, but not the text.
struct FoldCase {
    const char* name;
    std::vector<TimedEvent> (*events)();
    bool decks;
    const char* log;
};

// The log holds the time since the previous event: 1000, 1500 and 1750 become D1000, R500 and
// E250. In E250#7=25/1?z+ box 7 gets 25 with position 1, and the question about zeroing the box,
// z, was answered yes, +.
const FoldCase kFoldCases[] = {
    {"plain_hand", PlainHand, true,
     "S0:1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.2 D1000 R500/24 E250#7=25/1?z+ U10#7 H10 "
     "C10 M10 E10#8=0 X5=0"},
    {"plain_hand_without_decks", PlainHand, false, nullptr},
    {"surprises", Surprises, true, nullptr},
};

class FoldTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldTest, ReadsBackEveryField) {
    const FoldCase& c = GetParam();
    const TurnedDecks turned;
    const records::DeckSource* decks = c.decks ? &turned : nullptr;
    const std::vector<TimedEvent> events = c.events();
    const std::string log = records::FoldEvents(events, kNumber, decks);
    if (c.log) {
        EXPECT_EQ(log, c.log);
    }
    // The log carries no player, columns or game number, so the first event goes in beside it to
    // supply them.
    const std::vector<TimedEvent> back = records::UnfoldEvents(log, events.front().event, decks);
    // Stops here on a wrong count, since the loop below would index past the end of a shorter
    // `back`.
    ASSERT_EQ(back.size(), events.size()) << log;
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(back[i].ms, events[i].ms) << i << " in " << log;
        EXPECT_TRUE(back[i].event == events[i].event) << i << " in " << log;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FoldTest, ::testing::ValuesIn(kFoldCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FoldedLog, ADeckFromTheNumberNeedsTheSourceToReadBack) {
    const TurnedDecks decks;
    const std::vector<TimedEvent> events = PlainHand();
    const std::string log = records::FoldEvents(events, kNumber, &decks);
    const auto without = records::UnfoldEvents(log, events.front().event, nullptr);
    // Without the source the deal still comes back, with an empty deck in place of the cards.
    EXPECT_TRUE(without.at(1).event.deck.empty());
    // Kept whole without the source: 15 letters.
    EXPECT_NE(records::FoldEvents(events, kNumber, nullptr).find(" D1000:"), std::string::npos);
}

TEST(FoldedLog, AWordOfANewerVersionIsPassedOver) {
    const auto back = records::UnfoldEvents("S0:1.2 Q5#3 X7=9", Start({}), nullptr);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].event.kind, EventKind::kEnd);
    // The 5 ms of the unknown Q word still count: 0 + 5 + 7. Losing them with the word would shift
    // the time of whatever follows.
    EXPECT_EQ(back[1].ms, 12);
    EXPECT_EQ(back[1].event.total, 9);
}

// A damaged line's times run to the limit of the number and past it: they
// stop within bounds instead of overflowing, and fold again the same.
TEST(FoldedLog, TimesOfADamagedLineStayWithinBoundsAndFoldAgainTheSame) {
    const std::string log = "S0 D9223372036854775807 D9223372036854775807 E-9223372036854775807";
    const auto back = records::UnfoldEvents(log, Start({}), nullptr);
    ASSERT_EQ(back.size(), 4u);
    EXPECT_GT(back[1].ms, 0);
    // The second D adds the same huge step and moves nothing, so the time is already at its
    // ceiling. That ceiling must lie below 9223372036854775807: from exactly there, the last step
    // would land on 0 and not under it.
    EXPECT_EQ(back[2].ms, back[1].ms);
    EXPECT_LT(back[3].ms, 0);
    const std::string again = records::FoldEvents(back, kNumber, nullptr);
    const auto twice = records::UnfoldEvents(again, Start({}), nullptr);
    ASSERT_EQ(twice.size(), back.size());
    for (size_t i = 0; i < back.size(); ++i) EXPECT_EQ(twice[i].ms, back[i].ms);
}

TEST(FoldedLog, TheSheetIsTheLastValuesAndTheBoxesLessTheUndone) {
    std::vector<int32_t> values;
    std::array<std::optional<int32_t>, records::kMaxBoxes + 1> boxes{};
    // V2:4.5 replaces the starting values 1 and 2, and U1#39 empties box 39 again after its -2.
    // Box 4 counts as filled although its score is 0. Box 40 must leave no trace, which the count
    // of two filled boxes checks at the end.
    records::FoldedSheet("S0:1.2 E5#3=30 E1#39=-2 U1#39 V2:4.5 E1#4=0?z+ E1#40=9 X1=30", values,
                         boxes);
    EXPECT_EQ(values, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(boxes[3], 30);
    EXPECT_EQ(boxes[4], 0);
    EXPECT_FALSE(boxes[39].has_value());
    EXPECT_EQ(
        std::count_if(boxes.begin(), boxes.end(), [](const auto& b) { return b.has_value(); }), 2);
}

// ---- a version-1 file brought forward ------------------------------------------

// The version-1 schema as the first release wrote it.
constexpr char kVersionOne[] =
    "CREATE TABLE games(id INTEGER PRIMARY KEY, started INTEGER NOT NULL, player TEXT NOT NULL,"
    " columns INTEGER NOT NULL, game_number INTEGER NOT NULL, replay INTEGER NOT NULL,"
    " state TEXT NOT NULL DEFAULT 'open', assisted INTEGER NOT NULL DEFAULT 0, ended INTEGER,"
    " total INTEGER, bonus TEXT, high_score_row INTEGER, turns TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX games_state ON games(state);"
    "CREATE TABLE events(game INTEGER NOT NULL REFERENCES games(id), seq INTEGER NOT NULL,"
    " ms INTEGER NOT NULL, kind TEXT NOT NULL, hand INTEGER, draw INTEGER, box INTEGER,"
    " score INTEGER, deck BLOB, positions TEXT, cards TEXT, vals TEXT, questions TEXT,"
    " PRIMARY KEY(game, seq)) WITHOUT ROWID;"
    "PRAGMA application_id=1179211340; PRAGMA user_version=1; PRAGMA journal_mode=WAL;";

// Two digits a card, so that 9 becomes 09 and the string fits an SQL blob literal, which needs an
// even number of digits. The case of the letters matters too, since the detail column of
// game_events is compared with it.
std::string Hex(const std::vector<int>& cards) {
    std::string out;
    char two[3];
    for (int c : cards) {
        std::snprintf(two, sizeof two, "%02X", c);
        out += two;
    }
    return out;
}

std::string Joined(const std::vector<int>& v) {
    std::string out;
    for (int n : v) out += (out.empty() ? "" : ",") + std::to_string(n);
    return out;
}

std::string ValueText(int draws) {
    const std::vector<int32_t> v = Values(draws);
    return Joined(std::vector<int>(v.begin(), v.end()));
}

constexpr int64_t kStarted = 1798884000000;  // 2027-01-02T10:00:00Z

// Every test gets a fresh directory, and so a new file. SqliteRecord is given the address of
// `decks`, so the source lives in the fixture, which outlasts the records made in the test bodies.
class SchemaTwoTest : public ::testing::Test {
  protected:
    std::string path() const { return dir.file("games.sqlite"); }

    // Game 1 finished and game 2 open, in version 1's form.
    void WriteVersionOne() {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
        const std::vector<int> deck = Numbered(1, 15);
        // Written as plain SQL and not through SqliteRecord, so that the old form stays fixed
        // whatever the record code writes now. The schema goes first because sqlite3_exec runs the
        // statements in order and stops at the first error.
        const std::string sql =
            std::string(kVersionOne) + "INSERT INTO games VALUES(1, " + std::to_string(kStarted) +
            ", 'Ann', 1, 7, 0, 'finished', 1, " + std::to_string(kStarted + 1805) +
            ", 25, '0,0,0', 2, '');"
            "INSERT INTO games VALUES(2, " +
            std::to_string(kStarted + 9000) +
            ", 'Bob', 2, 7, 1, 'open', 0, NULL, NULL, NULL, NULL, '3d,3u,5d');"
            "INSERT INTO events(game, seq, ms, kind, hand, draw, box, score, deck, positions, "
            "cards, vals, questions) VALUES"
            "(1, 1, 0, 'start', NULL, NULL, NULL, NULL, NULL, NULL, NULL, '" +
            ValueText(2) +
            "', NULL),"
            "(1, 2, 1000, 'deal', 1, NULL, NULL, NULL, x'" +
            Hex(deck) +
            "', NULL, NULL, NULL, NULL),"
            "(1, 3, 1500, 'draw', 1, 1, NULL, NULL, NULL, '2,4', '" +
            Joined({deck[5], deck[6]}) +
            "', NULL, NULL),"
            "(1, 4, 1600, 'hint', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
            "(1, 5, 1750, 'entry', 1, NULL, 7, 25, NULL, '1', NULL, NULL, 'z+'),"
            "(1, 6, 1805, 'end', NULL, NULL, NULL, 25, NULL, NULL, NULL, NULL, NULL),"
            "(2, 1, 0, 'start', NULL, NULL, NULL, NULL, NULL, NULL, NULL, '" +
            ValueText(3) +
            "', NULL),"
            "(2, 2, 40, 'deal', 1, NULL, NULL, NULL, x'" +
            Hex(Numbered(1, 20)) + "', NULL, NULL, NULL, NULL);";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // Opens its own connection, so it sees what is in the file and not what a record holds in
    // memory. Columns are joined with |, and NULL comes out as empty text: a row ending in deal|||
    // has three empty columns.
    std::vector<std::string> Rows(const char* sql) {
        std::vector<std::string> out;
        sqlite3* db = nullptr;
        sqlite3_open(path().c_str(), &db);
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                // The text pointer is good only until the next step, so it is copied at once; for
                // NULL it is null, from which a std::string must not be built.
                const auto* t = sqlite3_column_text(st, c);
                row += (c ? "|" : "") + std::string(t ? reinterpret_cast<const char*>(t) : "");
            }
            out.push_back(row);
        }
        // The statement has to go first: sqlite3_close refuses a connection that still has one.
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }

    testsupport::TempDir dir;
    testsupport::ScriptedMessageBox messages;
    TurnedDecks decks;
};

TEST_F(SchemaTwoTest, AVersionOneFileKeepsItsGamesAndResumesTheOpenOne) {
    WriteVersionOne();
    const std::vector<int> deck = Numbered(1, 15);
    auto at = [](int64_t ms) { return records::IsoTime(kStarted + ms); };
    Event start = Start(Values(2));
    start.time = at(0);
    // The end event's own row holds just the total, 25; the finished and assisted marks and the
    // high-score row have to come from the games row.
    const std::vector<Event> finished = {
        start,
        {.kind = EventKind::kDeal, .time = at(1000), .hand = 1, .deck = deck},
        {.kind = EventKind::kDraw,
         .time = at(1500),
         .hand = 1,
         .draw = 1,
         .positions = {2, 4},
         .cards = {deck[5], deck[6]}},
        {.kind = EventKind::kHint, .time = at(1600)},
        {.kind = EventKind::kEntry,
         .time = at(1750),
         .hand = 1,
         .positions = {1},
         .box = 7,
         .score = 25,
         .questions = {{"Do you wish to\nzero this box?", true}}},
        {.kind = EventKind::kEnd,
         .time = at(1805),
         .finished = true,
         .total = 25,
         .highScoreRow = 2,
         .assisted = true},
    };
    {
        records::SqliteRecord record(path(), &decks);
        const auto resumed = record.ResumeUnfinished(messages);
        ASSERT_TRUE(resumed.has_value());
        ASSERT_EQ(resumed->size(), 5u);  // start, deal and three turns
        EXPECT_EQ((*resumed)[0].player, "Bob");
        EXPECT_EQ((*resumed)[1].deck, Numbered(1, 20));
        EXPECT_EQ((*resumed)[4].kind, EventKind::kTurn);
        // The last of the turns 3d,3u,5d, which version 1 keeps in the games row and not as
        // events.
        EXPECT_EQ((*resumed)[4].position, 5);
        EXPECT_EQ(record.CurrentGame(), 2);

        EXPECT_EQ(record.GameEvents(1), finished);
        const auto games = record.Games();
        ASSERT_EQ(games.size(), 2u);
        EXPECT_EQ(games[0].state, records::GameState::kFinished);
        EXPECT_EQ(games[0].boxes[7], 25);
        EXPECT_EQ(games[0].highScoreRow, 2);
        EXPECT_EQ(games[1].state, records::GameState::kOpen);
    }
    EXPECT_TRUE(messages.calls.empty());
    EXPECT_EQ(Rows("PRAGMA user_version"), std::vector<std::string>{"2"});
    // The finished game is folded, its deck left to the number; the open one
    // keeps its rows until it ends.
    EXPECT_EQ(Rows("SELECT game, count(*) FROM events GROUP BY game"),
              std::vector<std::string>{"2|2"});
    // The last steps are 1600 - 1500 for the hint, 1750 - 1600 for the entry and 1805 - 1750 for
    // the end. D1000 has no cards after it because the stored deck is the one the source gives.
    EXPECT_EQ(Rows("SELECT log FROM games WHERE id = 1").at(0),
              "S0:1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.2 D1000 R500/24 H100 "
              "E150#7=25/1?z+ X55=25");
    EXPECT_EQ(
        Rows("SELECT seq, ms, kind, box, score, detail FROM game_events WHERE game = 1"),
        (std::vector<std::string>{"1|0|start|||:1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.2",
                                  "2|1000|deal|||", "3|1500|draw|||/24", "4|1600|hint|||",
                                  "5|1750|entry|7|25|#7=25/1?z+", "6|1805|end||25|=25"}));
    // The open game has no log yet, so its details show the values, hand and deck of its rows
    // instead of words of the log.
    EXPECT_EQ(
        Rows("SELECT seq, kind, detail FROM game_events WHERE game = 2"),
        (std::vector<std::string>{"1|start|values 1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,3",
                                  "2|deal|hand 1 deck " + Hex(Numbered(1, 20))}));
}

TEST_F(SchemaTwoTest, AGameIsFoldedWhenItEndsAndReadsBackTheSame) {
    std::vector<Event> game;
    // PlainHand gives only offsets from the start, so each event gets a full time here; the
    // offsets must survive the fold for the last comparison to hold.
    for (const TimedEvent& te : PlainHand()) {
        game.push_back(te.event);
        game.back().time = records::IsoTime(kStarted + te.ms);
    }
    game.back().finished = true;
    game.back().bonus = {35, 0, 0};
    game.back().assisted = true;  // the hint, the coach and the undo
    {
        records::SqliteRecord record(path(), &decks);
        // The end is held back, so that the other nine rows can be counted while the game is still
        // open.
        for (size_t i = 0; i + 1 < game.size(); ++i) record.Append(game[i], messages);
        EXPECT_EQ(Rows("SELECT count(*) FROM events"), std::vector<std::string>{"9"});
        record.Append(game.back(), messages);
    }
    EXPECT_EQ(Rows("SELECT count(*) FROM events"), std::vector<std::string>{"0"});
    EXPECT_EQ(Rows("SELECT count(*) FROM game_events"), std::vector<std::string>{"10"});
    // A second record, opened after the first has gone, has to get the whole game from the file.
    records::SqliteRecord again(path(), &decks);
    EXPECT_EQ(again.GameEvents(1), game);
    EXPECT_TRUE(messages.calls.empty());
}

TEST_F(SchemaTwoTest, AGameWhoseLogWouldNotReadBackKeepsItsRows) {
    records::SqliteRecord record(path(), &decks);
    const std::vector<TimedEvent> hand = PlainHand();
    for (size_t i = 0; i + 1 < hand.size(); ++i) record.Append(hand[i].event, messages);
    // A kind this version cannot fold, as a later one might leave behind.
    sqlite3* db = nullptr;
    sqlite3_open(path().c_str(), &db);
    sqlite3_exec(db, "INSERT INTO events(game, seq, ms, kind) VALUES(1, 99, 5, 'sparkle')", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    record.Append(hand.back().event, messages);
    // The 1 says that no log was stored. The state is abandoned because this end event, unlike the
    // one in the test above, leaves `finished` unset.
    EXPECT_EQ(Rows("SELECT log IS NULL, state FROM games"), std::vector<std::string>{"1|abandoned"});
    // Nine rows before the end, the strange one and the end itself. Reading the game gives ten
    // events, so the unknown kind is left out there but stays in the file.
    EXPECT_EQ(Rows("SELECT count(*) FROM events"), std::vector<std::string>{"11"});
    EXPECT_EQ(record.GameEvents(1).size(), hand.size());
    EXPECT_TRUE(messages.calls.empty());
}

}  // namespace
