/*
 * Runs SqliteRecord against real files in a temporary folder, with a short check of MemoryRecord
 * at the end. AGame and End supply fixed events; the tests append them, then open the same path
 * again, or from a second object at the same time, to see what is read back, resumed or taken
 * over. Destroying a record object stands for a copy of the program that has quit. A parameterized
 * part puts something unusable at the path first and checks what the player is told and what
 * becomes of the file. The scripted message box collects the messages, so its call count shows how
 * often the player was disturbed.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "records/memory_record.h"
#include "records/sqlite_record.h"
#include "support/scripted_message_box.h"
#include "support/temp_dir.h"

namespace records {
// Readable failures.
void PrintTo(const Event& e, std::ostream* os) {
    *os << KindName(e.kind) << " t=" << e.time << " player=" << e.player << " c=" << e.columns
        << " n=" << e.gameNumber << " r=" << e.replay << " v=" << e.values.size()
        << " hand=" << e.hand << " deck=" << e.deck.size() << " pos=" << e.position
        << " up=" << e.faceUp << " draw=" << e.draw << " ps=" << e.positions.size()
        << " cs=" << e.cards.size() << " box=" << e.box << " score=" << e.score
        << " q=" << e.questions.size() << (e.questions.empty() ? "" : e.questions.back().text)
        << " fin=" << e.finished << " total=" << e.total << " row=" << e.highScoreRow
        << " assisted=" << e.assisted;
}
}  // namespace records

namespace {

using records::Event;
using records::EventKind;
using testsupport::ScriptedMessageBox;

// Gives 10, 20 and so on up to 230. Each value differs, so a mix-up of places shows; the last one,
// 230, is what the summary must return as drawsLimit.
std::vector<int32_t> Values() {
    std::vector<int32_t> v;
    for (int i = 1; i <= 23; ++i) v.push_back(i * 10);
    return v;
}

// One short game of every kind of event, times given so they can be compared.
std::vector<Event> AGame(const std::string& player) {
    std::vector<Event> g;
    // The game number is the largest an unsigned 32-bit field holds, so it would not survive a
    // trip through a signed 32-bit one.
    Event start{.kind = EventKind::kStart,
                .time = "2027-01-02T10:00:00.000Z",
                .player = player,
                .columns = 2,
                .gameNumber = 4294967295u,
                .replay = true,
                .values = Values()};
    g.push_back(start);
    Event deal{.kind = EventKind::kDeal, .time = "2027-01-02T10:00:01.000Z", .hand = 1};
    // The deck runs from 52 down to 1, so a deck that came back sorted would not match. Its sixth
    // and seventh cards are 47 and 46, the two the draw below brings.
    for (int c = 52; c >= 1; --c) deal.deck.push_back(c);
    g.push_back(deal);
    g.push_back({.kind = EventKind::kDraw,
                 .time = "2027-01-02T10:00:02.000Z",
                 .hand = 1,
                 .draw = 1,
                 .positions = {2, 5},
                 .cards = {47, 46}});
    // This entry is taken back by the undo of box 17 below. Its score is 0, so a summary has to
    // tell an undone box from one that holds zero.
    g.push_back({.kind = EventKind::kEntry,
                 .time = "2027-01-02T10:00:03.000Z",
                 .hand = 1,
                 .positions = {3},
                 .box = 17,
                 .score = 0,
                 .questions = {{"Do you wish to\nzero this box?", true},
                               {" 2 draws remaining\n Are you sure?", true}}});
    g.push_back({.kind = EventKind::kHint, .time = "2027-01-02T10:00:04.000Z"});
    g.push_back({.kind = EventKind::kUndo, .time = "2027-01-02T10:00:05.000Z", .box = 17});
    // The one entry still standing at the end of the game: 36 in box 3. The second question holds
    // quotes, a backslash and a line break, which storage must bring back unchanged.
    g.push_back({.kind = EventKind::kEntry,
                 .time = "2027-01-02T10:00:06.000Z",
                 .hand = 1,
                 .box = 3,
                 .score = 36,
                 // Kept as the code for the game's own texts, whole for any other.
                 .questions = {{"1 draw remaining\nAre you sure?", false},
                               {" 2 draws \"remaining\"\\ \n Are you sure?", true}}});
    return g;
}

// Assisted is set here and not in the start event, so a summary learns of it from the end. An
// unfinished game gets row 0, a finished one row 3.
Event End(bool finished, int32_t total) {
    return {.kind = EventKind::kEnd,
            .time = "2027-01-02T10:10:00.000Z",
            .finished = finished,
            .total = total,
            .bonus = {50, 0, 100},
            .highScoreRow = finished ? 3 : 0,
            .assisted = true};
}

class SqliteRecordTest : public ::testing::Test {
  protected:
    std::string path() const { return dir.file("games.sqlite"); }
    testsupport::TempDir dir;
    // Shared by the record objects a test body opens, so an empty call list there means that none
    // of them told the player anything.
    ScriptedMessageBox messages;
};

TEST_F(SqliteRecordTest, AFinishedGameReadsBackEventForEvent) {
    std::vector<Event> game = AGame("Ann \"the\" <best>");
    {
        // The inner block closes this record, so the comparison below is made with what a new
        // object reads from the file.
        records::SqliteRecord record(path());
        for (const Event& e : game) record.Append(e, messages);
        record.Append(End(true, 1234), messages);
        // Once the end is written there is no current game, and the id goes back to 0.
        EXPECT_EQ(record.CurrentGame(), 0);
    }
    game.push_back(End(true, 1234));
    records::SqliteRecord again(path());
    const auto games = again.Games();
    ASSERT_EQ(games.size(), 1u);
    // Compares whole events, times included, which is why AGame and End give fixed times.
    EXPECT_EQ(again.GameEvents(games[0].id), game);
    EXPECT_TRUE(messages.calls.empty());

    const records::GameSummary& s = games[0];
    EXPECT_EQ(s.player, "Ann \"the\" <best>");
    EXPECT_EQ(s.state, records::GameState::kFinished);
    EXPECT_EQ(s.gameNumber, 4294967295u);
    EXPECT_TRUE(s.replay);
    EXPECT_TRUE(s.assisted);
    EXPECT_EQ(s.columns, 2);
    EXPECT_EQ(s.total, 1234);
    EXPECT_EQ(s.highScoreRow, 3);
    EXPECT_EQ(s.bonus, (std::array<int32_t, 3>{50, 0, 100}));
    EXPECT_EQ(s.drawsLimit, 230);
    EXPECT_EQ(s.hands, 1);
    // The undone entry is gone; the one after it stays.
    EXPECT_FALSE(s.boxes[17].has_value());
    EXPECT_EQ(s.boxes[3], 36);
    EXPECT_EQ(s.started, "2027-01-02T10:00:00.000Z");
    EXPECT_EQ(s.ended, "2027-01-02T10:10:00.000Z");
}

TEST_F(SqliteRecordTest, TheFileIsVersionedInWalMode) {
    {
        records::SqliteRecord record(path());
        // One event is appended so that the record has written its file before plain SQLite opens
        // it.
        record.Append(AGame("Ann")[0], messages);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
    // Runs a query and returns the first column of its first row as text, or an empty string when
    // there is no row. The text is copied before the finalize, which ends the life of SQLite's own
    // buffer, and the statement must be finalized for sqlite3_close to succeed.
    auto one = [db](const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        std::string out = sqlite3_step(st) == SQLITE_ROW
                              ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0))
                              : "";
        sqlite3_finalize(st);
        return out;
    };
    EXPECT_EQ(one("PRAGMA user_version"), std::to_string(records::kSchemaVersion));
    // WAL mode is stored in the database file itself, so this separate connection sees what the
    // record set.
    EXPECT_EQ(one("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(one("PRAGMA application_id"), std::to_string(0x4649564C));
    sqlite3_close(db);
}

TEST_F(SqliteRecordTest, AnOpenGameIsResumedOnlyWhenNoOtherCopyPlaysIt) {
    const std::vector<Event> game = AGame("Ann");
    // Held by pointer so that the test can end the first copy at a chosen moment while the second
    // is still open.
    auto first = std::make_unique<records::SqliteRecord>(path());
    for (const Event& e : game) first->Append(e, messages);
    first->Append({.kind = EventKind::kTurn, .position = 4, .faceUp = false}, messages);
    first->Append({.kind = EventKind::kTurn, .position = 4, .faceUp = true}, messages);
    // A hint leaves the cards as they lie.
    first->Append({.kind = EventKind::kHint}, messages);

    records::SqliteRecord second(path());
    EXPECT_FALSE(second.ResumeUnfinished(messages).has_value()) << "the first copy plays it";
    first.reset();  // quits, or is killed

    records::SqliteRecord third(path());
    const auto resumed = third.ResumeUnfinished(messages);
    ASSERT_TRUE(resumed.has_value());
    // AGame has 7 events; two turns and a hint make 10. The size is asserted first because
    // std::equal below reads as many resumed events as game holds.
    ASSERT_EQ(resumed->size(), game.size() + 3);
    EXPECT_TRUE(std::equal(game.begin(), game.end(), resumed->begin()));
    // The turns were appended before the hint but come back after it, at the end of the list, face
    // down and then face up as they were made.
    EXPECT_EQ((*resumed)[game.size()].kind, EventKind::kHint);
    EXPECT_EQ((*resumed)[game.size() + 1].kind, EventKind::kTurn);
    EXPECT_FALSE((*resumed)[game.size() + 1].faceUp);
    EXPECT_TRUE((*resumed)[game.size() + 2].faceUp);
    // Later events go on the resumed game.
    third.Append(End(false, 36), messages);
    EXPECT_EQ(third.Games().at(0).state, records::GameState::kAbandoned);
    EXPECT_EQ(third.Games().size(), 1u);
}

// The end written with its top-ten entry, the tables written, then the row:
// a copy that stops in between leaves the entry to the next start.
TEST_F(SqliteRecordTest, ATopTenEntryLeftPendingIsTakenOverOnlyOnceItsCopyIsGone) {
    // The four parts of the entry are joined by the \x1f character. The literal is split after
    // each one because a hex escape swallows all hex digits that follow: "\x1fAnn" would take the
    // A into the escape.
    Event end = End(true, 1234);
    end.topTen =
        " 1234\x1f"
        "Ann\x1f"
        "02/01/27\x1f"
        "10:10:00";
    auto first = std::make_unique<records::SqliteRecord>(path());
    for (const Event& e : AGame("Ann")) first->Append(e, messages);
    first->Append(end, messages);
    EXPECT_EQ(first->Games().at(0).state, records::GameState::kFinished);

    records::SqliteRecord second(path());
    // An ended game with a pending entry is refused for two separate reasons: the entry still
    // belongs to a live copy, and the game itself is over and cannot be resumed.
    EXPECT_FALSE(second.TakePendingTopTen(messages).has_value()) << "its copy is offering it";
    EXPECT_FALSE(second.ResumeUnfinished(messages).has_value()) << "the game has ended";
    first.reset();  // stopped before telling the row

    // The same object that was refused a moment ago now gets the entry, so the check for a live
    // copy is made at each call and not just on opening.
    const auto pending = second.TakePendingTopTen(messages);
    ASSERT_TRUE(pending.has_value());
    EXPECT_EQ(pending->columns, 2);
    EXPECT_EQ(pending->entry, end.topTen);
    // Row 4 differs from the row 3 that End put into the event, so the next check shows that this
    // call stored the row.
    second.TopTenDone(4, messages);
    EXPECT_EQ(second.Games().at(0).highScoreRow, 4);
    // Once done, the entry is no longer pending, neither for this object nor for one opened
    // afterwards; otherwise it could enter the tables twice.
    EXPECT_FALSE(second.TakePendingTopTen(messages).has_value());
    records::SqliteRecord third(path());
    EXPECT_FALSE(third.TakePendingTopTen(messages).has_value());
    EXPECT_TRUE(messages.calls.empty());
}

TEST_F(SqliteRecordTest, TwoCopiesEachWriteTheirOwnGame) {
    records::SqliteRecord a(path()), b(path());
    const std::vector<Event> ga = AGame("Ann"), gb = AGame("Bob");
    // The appends alternate, so each object must keep its events on its own game even though the
    // other has written in between. The two games differ in nothing but the player.
    for (size_t i = 0; i < ga.size(); ++i) {
        a.Append(ga[i], messages);
        b.Append(gb[i], messages);
    }
    const auto games = a.Games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(a.GameEvents(a.CurrentGame()), ga);
    EXPECT_EQ(b.GameEvents(b.CurrentGame()), gb);
    EXPECT_NE(a.CurrentGame(), b.CurrentGame());
}

// What stands where the file should be, and what the player is told.
struct BadPlace {
    // Also becomes the name of the test, so it may hold only letters, digits and underscores.
    const char* name;
    void (*make)(const std::string& path);
    const char* told;  // a line of the one message
    bool movedAside;   // the file is kept as games.sqlite.damaged-<date>
};

void Garbage(const std::string& p) {
    std::ofstream(p, std::ios::binary) << std::string(5000, '\x5a');
}
// A sound SQLite database, but with another program's table in it. Opening it succeeds, so the
// record has to look further to notice that it is not its own.
void Foreign(const std::string& p) {
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE photos(id INTEGER); INSERT INTO photos VALUES(1)", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
}
// Starts from a genuine record and closes it before cutting the file to 1500 bytes. It uses a
// message box of its own, so nothing said here counts in the test.
void Truncated(const std::string& p) {
    {
        records::SqliteRecord r(p);
        ScriptedMessageBox m;
        for (const Event& e : AGame("Ann")) r.Append(e, m);
    }
    std::filesystem::resize_file(p, 1500);
}
void Folder(const std::string& p) { std::filesystem::create_directory(p); }
// Opening a pipe for reading normally waits until someone writes to it, so the record has to check
// what stands at the path before it opens it, or the game would hang.
void Fifo(const std::string& p) { ::mkfifo(p.c_str(), 0600); }
// A genuine record whose version number alone is raised to 99; the rest of the file is as this
// version wrote it.
void Newer(const std::string& p) {
    {
        records::SqliteRecord r(p);
        ScriptedMessageBox m;
        r.Append(AGame("Ann")[0], m);
    }
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    sqlite3_exec(db, "PRAGMA user_version=99", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The first three are moved out of the way and replaced by a fresh record. The last three stay
// where they are, and the game is played without a record.
const BadPlace kBadPlaces[] = {
    {"garbage", Garbage, "The record of games was damaged. It has been moved aside as", true},
    {"foreign", Foreign, "The record of games was damaged. It has been moved aside as", true},
    {"truncated", Truncated, "The record of games was damaged. It has been moved aside as", true},
    {"folder", Folder, "A folder stands where the file should be.", false},
    {"fifo", Fifo, "Something other than a plain file stands where the file should be.", false},
    {"newer", Newer, "It was written by a newer version of Fivelet.", false},
};

class BadPlaceTest : public SqliteRecordTest, public ::testing::WithParamInterface<BadPlace> {};

TEST_P(BadPlaceTest, TellsOnceAndPlayGoesOn) {
    const BadPlace& bad = GetParam();
    bad.make(path());
    struct stat before {};
    ::lstat(path().c_str(), &before);
    // Only a plain file has its bytes read: a folder has none to give, and reading the pipe would
    // block.
    const std::string bytesBefore =
        S_ISREG(before.st_mode) ? testsupport::TempDir::ReadFile(path()) : "";
    {
        records::SqliteRecord record(path());
        // The resume and the eight appends that follow all meet the same bad place, yet one
        // message is expected for the lot.
        EXPECT_FALSE(record.ResumeUnfinished(messages).has_value());
        for (const Event& e : AGame("Ann")) record.Append(e, messages);
        record.Append(End(true, 1), messages);
    }
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_NE(messages.calls[0].text.find(bad.told), std::string::npos) << messages.calls[0].text;
    EXPECT_EQ(messages.calls[0].style, platform::kStyleExclamation);

    std::vector<std::string> aside;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        // rfind with position 0 tests for a prefix. A write-ahead log moved along with the file
        // would carry the same prefix, so it is left out of the count.
        if (name.rfind("games.sqlite.damaged-", 0) == 0 && name.find("-wal") == std::string::npos)
            aside.push_back(name);
    }
    if (bad.movedAside) {
        ASSERT_EQ(aside.size(), 1u);
        // Compared inside EXPECT_TRUE so that a failure does not print the raw bytes of both
        // files.
        EXPECT_TRUE(testsupport::TempDir::ReadFile(dir.file(aside[0])) == bytesBefore)
            << "the file moved aside is kept as it was";
        EXPECT_NE(messages.calls[0].text.find(aside[0]), std::string::npos);
        // A fresh record began and holds the game.
        records::SqliteRecord fresh(path());
        // The whole game went into the new file, its end included, so the damaged file cost the
        // player nothing of the game being played.
        ASSERT_EQ(fresh.Games().size(), 1u);
        EXPECT_EQ(fresh.Games()[0].state, records::GameState::kFinished);
    } else {
        EXPECT_TRUE(aside.empty());
        struct stat after {};
        ::lstat(path().c_str(), &after);
        // The mode holds the file type as well as the permissions, so this also shows that the
        // folder or the pipe is still what it was.
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (S_ISREG(before.st_mode)) {
            EXPECT_TRUE(testsupport::TempDir::ReadFile(path()) == bytesBefore)
                << "a newer version's file is not written";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Places, BadPlaceTest, ::testing::ValuesIn(kBadPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteRecordTest, RecordingResumesWithNothingMissingOnceTheFileCanBeWritten) {
    // A folder at the path makes the first two appends fail. It is empty, so removing it later
    // clears the way without touching anything else.
    std::filesystem::create_directory(path());
    const std::vector<Event> game = AGame("Ann");
    records::SqliteRecord record(path());
    record.Append(game[0], messages);
    record.Append(game[1], messages);
    EXPECT_FALSE(record.recording());
    std::filesystem::remove(path());
    // The record has to keep the two events it could not write and put them in front of these; the
    // final comparison would fail if the game began at its third event.
    for (size_t i = 2; i < game.size(); ++i) record.Append(game[i], messages);
    EXPECT_TRUE(record.recording());
    EXPECT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(record.GameEvents(record.CurrentGame()), game);
}

TEST(MemoryRecord, ResumesTheNewestOpenGameNotHeldElsewhere) {
    records::MemoryRecord record;
    ScriptedMessageBox messages;
    // The games get the ids 1, 2 and 3. Ann's is left open when Bob's start begins a new one, and
    // Bob's is the only one ended.
    for (const char* who : {"Ann", "Bob", "Cy"}) {
        for (const Event& e : AGame(who)) record.Append(e, messages);
        if (std::string(who) == "Bob") record.Append(End(false, 0), messages);
    }
    // Cy's game 3 is the newest open one but is held by another copy, and Bob's game 2 has ended,
    // so the search must go back to Ann's game 1.
    record.heldElsewhere = {3};
    const auto resumed = record.ResumeUnfinished(messages);
    ASSERT_TRUE(resumed.has_value());
    EXPECT_EQ(resumed->front().player, "Ann");
    EXPECT_EQ(record.CurrentGame(), 1);
}

}  // namespace
