/*
 * Pins down how the three high-score tables move between memory and disk. The text tests feed
 * bytes straight to the parser, while the fixture tests work in a temporary folder with a message
 * box that records what the player is told. Tables count from 1 to 3 and rows from 1 to 10, best
 * score first. An insert joins the rows already in the file; if it cannot be written, the tables
 * object keeps it as unsaved, loads show it among the file's rows, and the next good save writes
 * it.
 */
#include "highscores/highscores.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "support/scripted_message_box.h"
#include "support/temp_dir.h"

using namespace highscores;
using testsupport::ScriptedMessageBox;
using testsupport::TempDir;

namespace {

// FIVELET_FIXTURES_DIR has to be defined by the build as a string; the slash is added here.
std::string Fixture(const char* name) {
    return TempDir::ReadFile(std::string(FIVELET_FIXTURES_DIR) + "/" + name);
}

// Each row is filled explicitly, so the expected value does not rest on what a new HighScoreTable
// holds.
HighScoreTable Cleared() {
    HighScoreTable t;
    for (int r = 1; r <= 10; ++r) t[r] = ClearedEntry();
    return t;
}

// Two real entries on top of eight cleared ones, as the comma-form fixtures hold.
HighScoreTable TwoGames() {
    HighScoreTable t = Cleared();
    t[1] = {" 5230", "Ann, the great", "12/03/95", "21:04:10"};
    t[2] = {" 4100", "Bob", "11/03/95", "09:15:00"};
    return t;
}

class HighScoreFiles : public ::testing::Test {
  protected:
    // dir comes before appDir because members are initialised in declaration order and appDir is
    // built from it. The closing slash matters: file names are appended to the folder text as it
    // stands.
    TempDir dir;
    std::string appDir = dir.path().string() + "/";
    ScriptedMessageBox messages;
};

TEST_F(HighScoreFiles, ClearingWritesThreeCleared390ByteFiles) {
    HighScoreTables tables;
    // A row set only in memory, so the comparison with Cleared below shows that clearing resets
    // the tables as well as the files.
    tables[2][1] = {" 900", "Ann", "01/01/95", "10:00:00"};
    ASSERT_TRUE(ClearHighScoreFiles(tables, messages, appDir));
    EXPECT_TRUE(messages.calls.empty());
    const std::string cleared = Fixture("hi_cleared.dat");
    // Ten identical rows of 39 bytes each make the 390.
    ASSERT_EQ(cleared.size(), 390u);
    for (const char* name : {"hi1.dat", "hi2.dat", "hi.dat"}) EXPECT_EQ(dir.Read(name), cleared);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(tables[c], Cleared());

    HighScoreTables loaded;
    // Planted so that a load which left old rows in place would be noticed, even with a cleared
    // file.
    loaded[1][3].name = "stale";
    LoadHighScoreTables(loaded, appDir);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(loaded[c], Cleared());
}

TEST_F(HighScoreFiles, FileNames) {
    EXPECT_EQ(HighScoreFileName(1), "hi1.dat");
    EXPECT_EQ(HighScoreFileName(2), "hi2.dat");
    // The third table breaks the numbering: its file is hi.dat, not hi3.dat.
    EXPECT_EQ(HighScoreFileName(3), "hi.dat");
    EXPECT_EQ(HighScoreFileName(2, "data/"), "data/hi2.dat");
}

TEST_F(HighScoreFiles, SavingOneTableLeavesTheOtherFilesAlone) {
    HighScoreTables tables;
    ASSERT_TRUE(ClearHighScoreFiles(tables, messages, appDir));
    // The comma form holds the same scores in different bytes, so a save that rewrote hi1.dat
    // would be noticed even if the scores stayed equal.
    dir.Write("hi1.dat", Fixture("hi_comma_form.dat"));
    tables[2] = TwoGames();
    ASSERT_TRUE(SaveHighScoreTable(tables, 2, messages, appDir));
    EXPECT_EQ(dir.Read("hi2.dat"), Fixture("hi_forty_lines.dat"));
    EXPECT_EQ(dir.Read("hi1.dat"), Fixture("hi_comma_form.dat"));
    EXPECT_EQ(dir.Read("hi.dat"), Fixture("hi_cleared.dat"));
}

TEST_F(HighScoreFiles, CommaFormLoadsLikeTheFortyLineForm) {
    EXPECT_EQ(ParseHighScoreFile(Fixture("hi_comma_form.dat")), TwoGames());
    EXPECT_EQ(ParseHighScoreFile(Fixture("hi_forty_lines.dat")), TwoGames());
    dir.Write("hi.dat", Fixture("hi_comma_form.dat"));
    HighScoreTables tables;
    LoadHighScoreTables(tables, appDir);
    EXPECT_EQ(tables[3], TwoGames());
    EXPECT_EQ(tables[1], Cleared());  // missing file
}

// An editor that saves UTF-8 with a byte-order mark must not cost the best entry
// its number: it reads as nothing, in each of the three files, and a save writes
// the classic bytes without it.
TEST_F(HighScoreFiles, AByteOrderMarkReadsAsNothingAndIsNotWrittenBack) {
    HighScoreTable best = Cleared();
    best[1] = {" 9999", "Ada", "01/02/26", "10:00:00"};
    const std::string classic = FormatHighScoreFile(best);
    for (int c = 1; c <= 3; ++c) dir.Write(HighScoreFileName(c), "\xEF\xBB\xBF" + classic);

    HighScoreTables tables;
    LoadHighScoreTables(tables, appDir);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(tables[c], best) << c;

    for (int c = 1; c <= 3; ++c) {
        // 500 ranks below 9999 and above the cleared rows, which count as 0, so the new entry
        // lands in row 2.
        ASSERT_EQ(InsertHighScore(tables, c, {" 500", "Bob", "d", "t"}, messages, appDir),
                  InsertResult::kSaved);
        HighScoreTable expected = best;
        expected[2] = {" 500", "Bob", "d", "t"};
        EXPECT_EQ(dir.Read(HighScoreFileName(c)), FormatHighScoreFile(expected)) << c;
    }
    EXPECT_TRUE(messages.calls.empty());
    // Only a mark at the very start is one; later it is part of a name.
    EXPECT_EQ(ParseHighScoreFile("\" 1\"\r\n\"\xEF\xBB\xBF"
                                 "Ada\"\r\n")[1]
                  .name,
              "\xEF\xBB\xBF"
              "Ada");
}

// A damaged or hand-made field past what a name may hold keeps whole characters.
TEST(HighScoreText, ALongFieldIsCutAtACharacter) {
    std::string emoji;
    // Each character takes 4 bytes, so 76 of them make 304, past the limit of 255. 63 whole
    // characters make 252 and a 64th would end at 256, so the cut falls back to 252. With abc in
    // front, 3 + 252 fills 255 exactly. Single-byte text is cut at 255 itself.
    for (int i = 0; i < 76; ++i) emoji += "\xF0\x9F\x83\x8F";
    for (const auto& [name, read] : std::vector<std::pair<std::string, std::string>>{
             {emoji, emoji.substr(0, 252)},
             {"abc" + emoji, "abc" + emoji.substr(0, 252)},
             {std::string(255, 'x'), std::string(255, 'x')},
             {std::string(256, 'x'), std::string(255, 'x')}}) {
        // Quoted and bare fields take different paths through the syntax, and both have to cut at
        // the same place.
        EXPECT_EQ(ParseHighScoreFile("\" 1\"\r\n\"" + name + "\"\r\n")[1].name, read);
        EXPECT_EQ(ParseHighScoreFile(" 1," + name + "\r\n")[1].name, read);
    }
}

TEST_F(HighScoreFiles, StoredScoreKeepsItsBlankAndComparesByNumber) {
    const HighScoreTable t = ParseHighScoreFile(Fixture("hi_forty_lines.dat"));
    EXPECT_EQ(t[1].score, " 5230");
    EXPECT_EQ(ScoreValue(t[1].score), 5230);
    EXPECT_EQ(ScoreValue(t[3].score), 0);
}

TEST(HighScoreText, ScoreValue) {
    // Leading blanks are skipped, a minus must be followed directly by a digit, and reading stops
    // at the first character that is not one: 42abc gives 42, but a minus, a blank and 3 give 0.
    // Text without a number counts as 0, and a number too large is held at LLONG_MAX instead of
    // wrapping round.
    const struct {
        const char* text;
        long long value;
    } cases[] = {{" 5230", 5230}, {"0", 0},        {"", 0},
                 {"Nobody", 0},   {"  42abc", 42}, {"-3", -3},
                 {" -15", -15},   {"- 3", 0},      {"99999999999999999999999", LLONG_MAX}};
    for (const auto& c : cases) EXPECT_EQ(ScoreValue(c.text), c.value) << c.text;
}

TEST(HighScoreText, OddNamesReadBackInStep) {
    HighScoreTable t = Cleared();
    // A double quote would end the field early in the file, so it is written as an apostrophe. CR
    // and LF become one blank each, which is why the line break in row 2 reads back as two blanks.
    // The lone byte e9 is not valid UTF-8 and still passes unchanged.
    t[1] = {" 10", "Say \"hi\", Bob", "1/2/95", "1:02:03"};
    t[2] = {" 9", "  two\r\nlines  ", "", ""};
    t[3] = {" 8", "caf\xe9", "d", "t"};
    const std::string bytes = FormatHighScoreFile(t);
    const HighScoreTable back = ParseHighScoreFile(bytes);
    EXPECT_EQ(back[1], (HighScoreEntry{" 10", "Say 'hi', Bob", "1/2/95", "1:02:03"}));
    EXPECT_EQ(back[2], (HighScoreEntry{" 9", "  two  lines  ", "", ""}));
    EXPECT_EQ(back[3], t[3]);
    // Cleared rows from 4 on show that no field slipped out of place after the odd names.
    for (int r = 4; r <= 10; ++r) EXPECT_EQ(back[r], ClearedEntry());
}

// The label is used directly as the test name, so it must consist of letters and digits without
// blanks. Rows after the second are expected to be cleared in each case.
struct ParseCase {
    const char* label;
    std::string bytes;
    HighScoreEntry first;
    HighScoreEntry second;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.label; }

class FieldRules : public ::testing::TestWithParam<ParseCase> {};

TEST_P(FieldRules, ReadsTheFirstEntries) {
    const HighScoreTable t = ParseHighScoreFile(GetParam().bytes);
    EXPECT_EQ(t[1], GetParam().first);
    EXPECT_EQ(t[2], GetParam().second);
    for (int r = 3; r <= 10; ++r) EXPECT_EQ(t[r], ClearedEntry()) << r;
}

// What a row reads as when the file ends before it. A row cut short keeps the fields it has and
// takes the rest from here, such as dd/mm/yy for the date.
const HighScoreEntry kNobody = ClearedEntry();

// A quoted field keeps its blanks, commas and line breaks; a bare one is trimmed and ends at a
// comma or line end. Whatever follows a closing quote is dropped up to the separator, so a doubled
// quote is no escape: "d""t","t" reads as d and then t. An empty line counts as an empty field,
// which keeps the fields after it in their places.
INSTANTIATE_TEST_SUITE_P(
    Files, FieldRules,
    ::testing::Values(ParseCase{"LineFeedsOnly",
                                "\"1\"\n\"a\"\n\"d\"\n\"t\"\n\"2\"\n\"b\"\n\"e\"\n\"u\"\n",
                                {"1", "a", "d", "t"},
                                {"2", "b", "e", "u"}},
                      ParseCase{"LeadingBlanksSkippedJunkAfterQuoteSkipped",
                                "  \" 1 \"junk,\t\"a\" x\r\n\"d\"\"t\",\"t\"\r\n",
                                {" 1 ", "a", "d", "t"},
                                kNobody},
                      ParseCase{"UnquotedFieldsRunToTheSeparator",
                                "  7 , Ann Lee ,d\r\nt\r\n",
                                {"7", "Ann Lee", "d", "t"},
                                kNobody},
                      ParseCase{"QuotedFieldSpansCommasAndLines",
                                "\"1\",\"a,b\nc\",\"d\",\"t\"",
                                {"1", "a,b\nc", "d", "t"},
                                kNobody},
                      ParseCase{"ShortFileClearsFromTheFirstMissingField",
                                "\"1\",\"a\",\"d\",\"t\",\"2\",\"b\"",
                                {"1", "a", "d", "t"},
                                {"2", "b", "dd/mm/yy", "hh:mm:ss"}},
                      ParseCase{"UnclosedQuoteRunsToTheEnd",
                                "\"1\",\"a\",\"d\",\"t\",\"2\",\"never closed",
                                {"1", "a", "d", "t"},
                                {"2", "never closed", "dd/mm/yy", "hh:mm:ss"}},
                      ParseCase{"EmptyLinesAreEmptyFields",
                                "\r\n\r\n\"d\"\r\n\"t\"\r\n",
                                {"", "", "d", "t"},
                                kNobody},
                      ParseCase{"EmptyFile", "", kNobody, kNobody}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(HighScoreText, DamagedFilesGiveTenEntriesOfSaneSize) {
    // Huge single fields, long runs of quotes, commas or line ends, zero bytes and a quote that is
    // never closed. The length 9 is given because a string built from a plain char pointer would
    // stop at the first zero byte, which here is the very first one.
    const std::string damaged[] = {
        std::string(1 << 20, 'x'),       std::string(1 << 20, '"'),
        std::string(1 << 20, ','),       std::string("\0\0\"\0\",\0\r\n", 9),
        "\"" + std::string(100000, 'n'), std::string(1 << 16, '\r'),
    };
    for (const std::string& bytes : damaged) {
        const HighScoreTable t = ParseHighScoreFile(bytes);
        for (int r = 1; r <= 10; ++r) {
            EXPECT_LE(t[r].name.size(), 255u);
            EXPECT_LE(t[r].score.size(), 255u);
        }
    }
}

TEST_F(HighScoreFiles, FailedSaveTellsThePlayerAndKeepsTheTable) {
    HighScoreTables tables;
    tables[2] = TwoGames();
    // This folder is never created, so the file cannot be written.
    const std::string nowhere = appDir + "missing/";
    EXPECT_FALSE(SaveHighScoreTable(tables, 2, messages, nowhere));
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(messages.calls[0].title, "Fivelet");
    EXPECT_EQ(messages.calls[0].style, 48);
    // rfind with position 0 is a starts-with test; what follows the line feed is left open. The
    // message shows the folder without its closing slash.
    EXPECT_EQ(
        messages.calls[0].text.rfind(
            "Could not save the high scores to hi2.dat in the folder " + appDir + "missing:\n", 0),
        0u)
        << messages.calls[0].text;
    EXPECT_EQ(tables[2], TwoGames());
}

TEST_F(HighScoreFiles, ReadOnlyFileKeepsItsScores) {
    dir.Write("hi.dat", Fixture("hi_forty_lines.dat"));
    ::chmod(dir.file("hi.dat").c_str(), 0444);
    HighScoreTables tables;
    // One locked file makes the whole call return false with a single message, but it does not
    // keep hi1.dat from being cleared.
    EXPECT_FALSE(ClearHighScoreFiles(tables, messages, appDir));
    EXPECT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(dir.Read("hi.dat"), Fixture("hi_forty_lines.dat"));
    EXPECT_EQ(dir.Read("hi1.dat"), Fixture("hi_cleared.dat"));
    // The scores on disk are still there to load.
    LoadHighScoreTables(tables, appDir);
    EXPECT_EQ(tables[3], TwoGames());
}

TEST_F(HighScoreFiles, RelativeNamesUseTheCurrentFolder) {
    // The calls below pass no folder, so their file names are resolved against the process's
    // current folder, which now has to be the temporary one.
    dir.Enter();
    HighScoreTables tables;
    ASSERT_TRUE(ClearHighScoreFiles(tables, messages));
    EXPECT_EQ(dir.Read("hi1.dat").size(), 390u);
    tables[1] = TwoGames();
    ASSERT_TRUE(SaveHighScoreTable(tables, 1, messages));
    HighScoreTables loaded;
    LoadHighScoreTables(loaded);
    EXPECT_EQ(loaded[1], TwoGames());

    // A failure names the folder, not just the file.
    ::chmod(dir.file("hi1.dat").c_str(), 0444);
    ASSERT_FALSE(SaveHighScoreTable(tables, 1, messages));
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_NE(messages.calls[0].text.find("hi1.dat in the folder " +
                                          std::filesystem::current_path().string() + ":\n"),
              std::string::npos)
        << messages.calls[0].text;
}

// The blank before the number is part of the stored form, so an entry built here compares equal to
// one read back from a file.
HighScoreEntry Game(int score, const char* name) {
    return {" " + std::to_string(score), name, "20/12/26", "06:00:00"};
}

// Two copies finishing games into one file at the same moment keep every entry.
TEST_F(HighScoreFiles, SimultaneousInsertsFromTwoProcessesKeepEveryEntry) {
    HighScoreTables tables;
    ASSERT_TRUE(ClearHighScoreFiles(tables, messages, appDir));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    const bool inChild = child == 0;
    for (int i = 1; i <= 5; ++i) {
        // New tables on each pass hold nothing from earlier ones. An earlier row survives only if
        // each insert starts from the file's present rows and the other process cannot write
        // between that read and the save.
        HighScoreTables mine;
        InsertHighScore(mine, 1, Game(inChild ? 100 + i : 200 + i, inChild ? "child" : "parent"),
                        messages, appDir);
    }
    // _exit skips destructors and exit handlers, so the child neither cleans up the folder the
    // parent still uses nor goes on to run the remaining tests.
    if (inChild) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Read only after waitpid, since until then the child may still be inserting.
    LoadHighScoreTables(tables, appDir);
    // Five inserts from each side fill the ten rows exactly, so a lost entry shows up as a cleared
    // row, which scores 0.
    int kept = 0;
    for (int r = 1; r <= 10; ++r) kept += ScoreValue(tables[1][r].score) > 0;
    EXPECT_EQ(kept, 10);
}

// A save that fails keeps the new entry: reloading (as the high-score window
// does at every paint) still shows it, and the next good save writes it.
TEST_F(HighScoreFiles, AnEntryThatCouldNotBeSavedStaysUntilASaveSucceeds) {
    dir.Write("hi1.dat", Fixture("hi_forty_lines.dat"));
    ::chmod(dir.file("hi1.dat").c_str(), 0444);
    HighScoreTables tables;
    // 6000 beats the 5230 already in the file, so Cy belongs in row 1 and Ann moves down to row 2.
    EXPECT_EQ(InsertHighScore(tables, 1, Game(6000, "Cy"), messages, appDir),
              InsertResult::kNotSaved);
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(
        messages.calls[0].text.rfind("Could not save the high scores to hi1.dat in the folder " +
                                         dir.path().string() + ":\n",
                                     0),
        0u)
        << messages.calls[0].text;
    EXPECT_EQ(dir.Read("hi1.dat"), Fixture("hi_forty_lines.dat"));
    // Loading into the same tables object is the point here: the file does not hold Cy, so the row
    // can only come from what the object kept as unsaved.
    LoadHighScoreTables(tables, appDir);
    EXPECT_EQ(tables[1][1], Game(6000, "Cy"));
    EXPECT_EQ(tables[1][2], TwoGames()[1]);

    ::chmod(dir.file("hi1.dat").c_str(), 0644);
    // This insert carries Cy along. The file then holds 6000, 5230, 4100 and 10, which puts Di in
    // row 4.
    EXPECT_EQ(InsertHighScore(tables, 1, Game(10, "Di"), messages, appDir), InsertResult::kSaved);
    // A new object has nothing unsaved of its own, so it shows what is really in the file.
    HighScoreTables fresh;
    LoadHighScoreTables(fresh, appDir);
    EXPECT_EQ(fresh[1][1], Game(6000, "Cy"));
    EXPECT_EQ(fresh[1][4], Game(10, "Di"));
    // Once the file holds the row, it must leave the unsaved list, or a later load could merge it
    // in a second time.
    EXPECT_TRUE(tables.unsaved(1).empty());
}

// A row kept only in memory reads as the file would give it back, so the window's
// highlight (which looks for the stored form) finds it whether or not the save worked.
TEST_F(HighScoreFiles, AnUnsavedEntryIsKeptInItsStoredForm) {
    struct Case {
        std::string typed, stored;
    };
    // Quotes become apostrophes, 300 single-byte characters are cut to 255, and CR LF turns into
    // two blanks.
    const Case cases[] = {
        {"Cy \"the\" Kid", "Cy 'the' Kid"},
        {std::string(300, 'x'), std::string(255, 'x')},
        {"Ann\r\nBob", "Ann  Bob"},
    };
    for (const Case& c : cases) {
        // Each case has its own folder, so no row or file permission carries over from the case
        // before.
        TempDir folder;
        const std::string app = folder.path().string() + "/";
        folder.Write("hi1.dat", Fixture("hi_forty_lines.dat"));
        ::chmod(folder.file("hi1.dat").c_str(), 0444);
        HighScoreEntry typed = Game(6000, "");
        typed.name = c.typed;
        HighScoreEntry stored = typed;
        stored.name = c.stored;
        HighScoreTables tables;
        ASSERT_EQ(InsertHighScore(tables, 1, typed, messages, app), InsertResult::kNotSaved);
        // The row has to be in its stored form right after the insert, and the load that follows
        // must not change it again.
        EXPECT_EQ(tables[1][1], stored);
        LoadHighScoreTables(tables, app);
        EXPECT_EQ(tables[1][1], stored);

        // The same row a good save reads back.
        ::chmod(folder.file("hi1.dat").c_str(), 0644);
        // Separate tables take the same entry through a save that works; both routes have to end
        // in equal rows.
        HighScoreTables saved;
        ASSERT_EQ(InsertHighScore(saved, 1, typed, messages, app), InsertResult::kSaved);
        LoadHighScoreTables(saved, app);
        EXPECT_EQ(saved[1][1], stored);
        EXPECT_EQ(saved[1][1], tables[1][1]);
    }
}

// A folder or a pipe named like a high-score file: loading gives cleared
// tables without blocking, and a finished game is told it could not be saved.
TEST_F(HighScoreFiles, AFolderOrPipeInPlaceOfAFileIsNeitherReadNorReplaced) {
    std::filesystem::create_directory(dir.file("hi1.dat"));
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a load
    // that opened it in the ordinary way would hang the test.
    ASSERT_EQ(::mkfifo(dir.file("hi2.dat").c_str(), 0600), 0);
    HighScoreTables tables;
    tables[1][1].name = "stale";
    LoadHighScoreTables(tables, appDir);
    EXPECT_EQ(tables[1], Cleared());
    EXPECT_EQ(tables[2], Cleared());
    for (int c : {1, 2}) {
        // Emptied for each table, so that the count of 1 belongs to this insert alone.
        messages.calls.clear();
        EXPECT_EQ(InsertHighScore(tables, c, Game(50, "Ed"), messages, appDir),
                  InsertResult::kNotSaved);
        EXPECT_EQ(messages.calls.size(), 1u);
        // The entry still ranks first in memory, although nothing could be written for it.
        EXPECT_EQ(tables[c][1], Game(50, "Ed"));
    }
    // Both must still be of their own kind: a save that put a new file in place by name could have
    // removed the pipe.
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("hi1.dat")));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("hi2.dat")));
}

// A link planted where a table belongs: the link is replaced, what it points at is kept.
TEST_F(HighScoreFiles, ALinkIsReplacedNotWrittenThrough) {
    dir.Write("precious", "not a table");
    std::filesystem::create_symlink(dir.file("precious"), dir.file("hi.dat"));
    HighScoreTables tables;
    LoadHighScoreTables(tables, appDir);
    // The link is not followed even for reading: the parser would take the target's text as the
    // score of row 1, and the table would then differ from a cleared one.
    EXPECT_EQ(tables[3], Cleared());
    EXPECT_EQ(InsertHighScore(tables, 3, Game(70, "Flo"), messages, appDir), InsertResult::kSaved);
    EXPECT_EQ(dir.Read("precious"), "not a table");
    // After the save the name belongs to a file of its own, which holds the new row.
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file("hi.dat")));
    EXPECT_EQ(ParseHighScoreFile(dir.Read("hi.dat"))[1], Game(70, "Flo"));
}

}  // namespace
