/*
 * Checks the values dialog model and its two number helpers from typed text through to the
 * settings file, using real files in a scratch folder and message boxes that are recorded and
 * answered by script. The helper tests fix how text becomes a number and how that number becomes a
 * whole one. The dialog tests set up the fixture's state, open a painted model, type into boxes
 * and press OK. They then look at the shared value table, the lines on disk, the high-score files
 * and the recorded messages. State has to be set before Open(), which hands the table, the filled
 * count and the file name to the model.
 */
#include "settings/values_dialog_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "highscores/highscores.h"
#include "settings/box_number.h"
#include "settings/settings_file.h"
#include "support/scripted_message_box.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using settings::ValuesDialogModel;

// Answers No unless a test says otherwise.
struct ScriptedMessages : testsupport::ScriptedMessageBox {
    // The base class answers Yes, which would clear the high-score files in each test that changes
    // a value.
    ScriptedMessages() { defaultAnswer = platform::kAnswerNo; }
};

// A file that cannot be opened reads as an empty string, so a missing file looks the same as an
// empty one here.
std::string ReadFile(const fs::path& path) { return testsupport::TempDir::ReadFile(path.string()); }

void WriteFile(const fs::path& path, const std::string& bytes) {
    // Binary mode keeps the bytes exactly as given, and an existing file is replaced.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The default table, a scratch folder for the settings and high-score files,
// and a dialog model working on them.
class ValuesDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the folder's name, so tests running at the same time in
        // separate processes do not share files.
        dir =
            fs::temp_directory_path() /
            ("fivelet_values_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that stopped before TearDown may have left a folder of the same name, and its
        // files would change the results.
        fs::remove_all(dir);
        fs::create_directories(dir);
        iniFile = (dir / "FIVELET.INI").string();
        // The slash at the end matters: the high-score file names are joined straight onto this
        // string.
        appDir = dir.string() + "/";
        table = settings::DefaultValueTable();
    }
    void TearDown() override { fs::remove_all(dir); }

    // The clearing callback captures the fixture, not a local, so it still works after the model
    // is returned, but the model must not outlive the test.
    ValuesDialogModel Open() {
        ValuesDialogModel model(
            table, filledCount, settings::SettingsFile::At(iniFile),
            [this] { highscores::ClearHighScoreFiles(tables, messages, appDir); }, messages);
        model.OnValuesDialogPaint();
        return model;
    }

    // The lines of the values section as written, line ends dropped.
    std::vector<std::string> ValuesLines() {
        std::istringstream in(ReadFile(iniFile));
        std::vector<std::string> lines;
        bool inValues = false;
        for (std::string line; std::getline(in, line);) {
            // getline drops only the line feed. With a carriage return left on, the header would
            // not equal "[values]" and nothing would be collected.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() && line.front() == '[') {
                // Each header switches collecting on or off, so the keys of a section that follows
                // are left out.
                inValues = line == "[values]";
                continue;
            }
            if (inValues && !line.empty()) lines.push_back(line);
        }
        return lines;
    }

    fs::path dir;
    std::string iniFile;
    std::string appDir;
    // The model stores into this very table on OK, so tests read the results here.
    settings::ValueTable table;
    int filledCount = 0;
    highscores::HighScoreTables tables;
    ScriptedMessages messages;
};

// Blanks are skipped even inside a number, so "1 2" gives 12 and "- 5" gives -5. Reading ends at
// the first character that cannot continue the number: "3-4" gives 3, "1,5" gives 1, and an
// exponent without digits is dropped, so "1e" gives 1. Text with no number at its start gives 0.
TEST(ReadBoxNumber, ReadsTheNumberAtTheStartOfTheText) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},        {"abc", 0},  {"12abc", 12}, {"  42", 42}, {"-3", -3},    {"+7", 7},
        {"12.5", 12.5}, {".5", 0.5}, {".", 0},      {"-", 0},     {"1e3", 1000}, {"1.5E+2", 150},
        {"25e-1", 2.5}, {"1e", 1},   {"7e+", 7},    {"1 2", 12},  {"3-4", 3},    {"9.9.9", 9.9},
        {"- 5", -5},    {"0x10", 0}, {"1,5", 1},    {"\t8", 8},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(settings::ReadBoxNumber(c.text), c.value) << '"' << c.text << '"';
    }
    EXPECT_TRUE(std::isinf(settings::ReadBoxNumber("1e400")));
}

// A number too big or too small for a double is taken as huge or as nothing by
// its real size, whatever its exponent's sign.
TEST(ReadBoxNumber, OverflowIsJudgedByTheNumbersRealSize) {
    // A double reaches to about 1e308, so 500 zeros pass it in both directions. "1" with the zeros
    // is 1e500, and e-900 brings it down to 1e-400; "0." with the zeros and a 1 is 1e-501, and
    // e+900 lifts it to 1e399. Judging by the exponent's sign alone would get both wrong.
    const std::string zeros(500, '0');
    const struct {
        std::string text;
        bool huge;
    } cases[] = {
        {"1" + zeros + "e-50", true},   // 1e450
        {"0." + zeros + "1e5", false},  // 1e-496
        {"1e-400", false},
        {"-1" + zeros, true},
        {"0." + zeros + "1e+900", true},  // 1e399
        {"1" + zeros + "e-900", false},   // 1e-400
        {"1e99999999999999999999999", true},
        {"1e-99999999999999999999999", false},
    };
    for (const auto& c : cases) {
        // isinf accepts either sign, so the negative case gets its own sign check after the loop.
        // Failures print the length because some texts run to hundreds of characters.
        const double v = settings::ReadBoxNumber(c.text);
        if (c.huge)
            EXPECT_TRUE(std::isinf(v)) << c.text.size() << " chars: " << v;
        else
            EXPECT_LT(std::fabs(v), 1e-300) << c.text.size() << " chars: " << v;
    }
    EXPECT_LT(settings::ReadBoxNumber("-1" + zeros), 0);
}

// Exact halves go to the even side, so 12.5 gives 12 and 13.5 gives 14. Numbers beyond the 32-bit
// range stop at its ends instead of wrapping.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double v;
        int32_t rounded;
    } cases[] = {
        {12.5, 12},
        {13.5, 14},
        {0.5, 0},
        {1.5, 2},
        {-2.5, -2},
        {-1.5, -2},
        {2.49, 2},
        {2.51, 3},
        {-0.4, 0},
        {999, 999},
        {1e12, std::numeric_limits<int32_t>::max()},
        {-1e12, std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(settings::RoundHalfEven(c.v), c.rounded) << c.v;
}

TEST_F(ValuesDialogTest, OpensWithTheConfirmedValuesEditable) {
    auto model = Open();
    EXPECT_EQ(model.boxText(1), "50");
    EXPECT_EQ(model.boxText(23), "3");
    EXPECT_EQ(model.boxText(14), "0");
    for (int i = 1; i <= settings::kValueCount; ++i) EXPECT_TRUE(model.boxEnabled(i)) << i;
    EXPECT_EQ(model.messbox(), "");
}

TEST_F(ValuesDialogTest, LockedWhileAGameHasAFilledBox) {
    // One filled box is enough to lock all the values.
    filledCount = 1;
    auto model = Open();
    for (int i = 1; i <= settings::kValueCount; ++i) EXPECT_FALSE(model.boxEnabled(i)) << i;
    EXPECT_EQ(model.messbox(), "Values cannot be changed midgame!");

    model.OnValuesOkClick();
    EXPECT_TRUE(messages.calls.empty());
    EXPECT_EQ(model.valuesChanged(), 0);
    EXPECT_EQ(ValuesLines().size(), 23u);  // written again, unchanged
}

// The number is checked as typed, before rounding: 999.4 is refused although it would round to
// 999, and -0.4 although it would round to 0. Empty text and letters count as 0, which box 5
// accepts but box 23, with its range of 1 to 9, refuses.
TEST_F(ValuesDialogTest, ChecksEveryChangeAgainstTheRange) {
    const struct {
        int box;
        const char* typed;
        const char* shown;
        const char* status;
    } cases[] = {
        {1, "1000", "50", "Invalid value"},
        {1, "999", "999", ""},
        {1, "0", "0", ""},
        {22, "-1", "50", "Invalid value"},
        {5, "", "", ""},
        {5, "abc", "abc", ""},
        {5, "999.4", "5", "Invalid value"},
        {5, "998.6", "998.6", ""},
        {5, "-0.4", "5", "Invalid value"},
        {20, "1e3", "100", "Invalid value"},
        {23, "", "3", "Invalid value"},
        {23, "0", "3", "Invalid value"},
        {23, "10", "3", "Invalid value"},
        {23, "9", "9", ""},
        {23, "1", "1", ""},
        {23, "0.5", "3", "Invalid value"},
    };
    for (const auto& c : cases) {
        // A new model for each case starts from the table again; OK is not pressed, so no case
        // affects the next.
        auto model = Open();
        model.SetBoxText(c.box, c.typed);
        EXPECT_EQ(model.boxText(c.box), c.shown) << "box " << c.box << " typed " << c.typed;
        EXPECT_EQ(model.messbox(), c.status) << "box " << c.box << " typed " << c.typed;
    }
}

TEST_F(ValuesDialogTest, RefusalRestoresTheConfirmedValueNotTheLastText) {
    auto model = Open();
    model.SetBoxText(11, "1");
    model.SetBoxText(11, "17");
    // 17 was accepted as text but not confirmed with OK, so the refusal goes back to 15 from the
    // table.
    model.SetBoxText(11, "1700");
    EXPECT_EQ(model.boxText(11), "15");
    EXPECT_EQ(model.messbox(), "Invalid value");
    model.SetBoxText(11, "16");
    EXPECT_EQ(model.messbox(), "");
}

TEST_F(ValuesDialogTest, OkRoundsStoresAndWritesAllKeysInOrder) {
    auto model = Open();
    model.SetBoxText(1, "12.5");
    model.SetBoxText(2, "13.5");
    model.SetBoxText(14, "");  // erased: reads as 0, already 0
    model.SetBoxText(13, "");  // erased king: stored as 0
    model.SetBoxText(23, "4");
    model.OnValuesOkClick();

    EXPECT_EQ(table[1], 12);
    EXPECT_EQ(table[2], 14);
    EXPECT_EQ(table[13], 0);
    EXPECT_EQ(table[23], 4);
    // After OK the model still holds the values from before it, here the 50 that became 12.
    EXPECT_EQ(model.previousValues()[1], 50);
    // This is a flag, not a count: boxes 1 and 23 both differ, yet it is 1.
    EXPECT_EQ(model.valuesChanged(), 1);

    // Line i of the section belongs to box i, and unchanged keys are written along with the
    // changed ones.
    const std::vector<std::string> expected = {
        "aces= 12",  "twos= 14",     "threes= 3",   "fours= 4",   "fives= 5",      "sixes= 6",
        "sevens= 7", "eights= 8",    "nines= 9",    "tens= 10",   "jacks= 15",     "queens= 20",
        "kings= 0",  "onepair= 0",   "twopairs= 0", "prial= 0",   "fullhouse= 50", "run= 60",
        "flush= 70", "fivelet= 100", "bonreq= 250", "bonval= 50", "draws= 4",
    };
    EXPECT_EQ(ValuesLines(), expected);
}

TEST_F(ValuesDialogTest, NoChangeAsksNothingAndLeavesHighScoresAlone) {
    // "kept" is not a valid high-score table, so any rewrite of the file would show.
    WriteFile(dir / "hi1.dat", "kept");
    auto model = Open();
    model.SetBoxText(1, "50.4");  // rounds back to the same value
    model.OnValuesOkClick();
    EXPECT_EQ(model.valuesChanged(), 0);
    EXPECT_TRUE(messages.calls.empty());
    EXPECT_EQ(ReadFile(dir / "hi1.dat"), "kept");
    EXPECT_EQ(ValuesLines().size(), 23u);
}

TEST_F(ValuesDialogTest, ChangeAsksAndNoKeepsTheHighScores) {
    WriteFile(dir / "hi1.dat", "kept");
    auto model = Open();
    model.SetBoxText(19, "75");
    messages.defaultAnswer = platform::kAnswerNo;
    model.OnValuesOkClick();

    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(messages.calls[0].text,
              "              Values Changed   !!!!!\n"
              "Do you wish to clear all the High Score Tables?");
    EXPECT_EQ(messages.calls[0].title, "Fivelet");
    EXPECT_EQ(messages.calls[0].style, platform::kStyleYesNo | platform::kStyleDefaultNo);
    EXPECT_EQ(ReadFile(dir / "hi1.dat"), "kept");
    // The answer decides only about the high scores; the new value is stored either way.
    EXPECT_EQ(table[19], 75);
}

TEST_F(ValuesDialogTest, ChangeAndYesClearsAllThreeTables) {
    tables[2][1] = {" 900", "Ann", "01/02/03", "10:11:12"};
    // Only hi2.dat exists beforehand, so finding all three files later shows that clearing also
    // creates the missing ones.
    WriteFile(dir / "hi2.dat", highscores::FormatHighScoreFile(tables[2]));
    auto model = Open();
    model.SetBoxText(21, "300");
    messages.defaultAnswer = platform::kAnswerYes;
    model.OnValuesOkClick();

    for (const char* name : {"hi1.dat", "hi2.dat", "hi.dat"}) {
        ASSERT_TRUE(fs::exists(dir / name)) << name;
        auto read = highscores::ParseHighScoreFile(ReadFile(dir / name));
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(read[i], highscores::ClearedEntry()) << name << " entry " << i;
        }
    }
    // The tables in memory must be cleared as well as the files.
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(tables[c][1], highscores::ClearedEntry()) << c;
}

TEST_F(ValuesDialogTest, HandEditedValueAboveTheRangeIsKeptAsItIs) {
    // Set directly, past the check on typed text. An untouched box is not refused on OK, so 1500
    // survives although typing it would fail.
    table[16] = 1500;
    auto model = Open();
    EXPECT_EQ(model.boxText(16), "1500");
    EXPECT_EQ(model.messbox(), "");  // the paint ends with the normal status line
    model.OnValuesOkClick();
    EXPECT_EQ(table[16], 1500);
    EXPECT_TRUE(messages.calls.empty());
    EXPECT_EQ(ValuesLines()[15], "prial= 1500");
}

TEST_F(ValuesDialogTest, FailedWritesAreReportedAndTheNewValuesKept) {
    WriteFile(dir / "plainfile", "");
    // Using a plain file as a folder makes the write fail even for the superuser, whom read-only
    // permissions would not stop.
    iniFile = (dir / "plainfile" / "FIVELET.INI").string();  // a file where a folder should be
    auto model = Open();
    model.SetBoxText(23, "2");
    model.OnValuesOkClick();

    EXPECT_EQ(table[23], 2);
    // One message for the action, not one per key, then the question.
    ASSERT_EQ(messages.calls.size(), 2u);
    EXPECT_EQ(messages.calls[0].text,
              "Error updating INI file!\nCannot write FIVELET.INI in the folder " +
                  (dir / "plainfile").string() + ": Not a directory.");
    EXPECT_EQ(messages.calls[0].style, 16);
    // The question still comes after the failed write, because the value in the table did change.
    EXPECT_EQ(messages.calls[1].style, platform::kStyleYesNo | platform::kStyleDefaultNo);
    // The values stay in force for the run.
    EXPECT_EQ(settings::ReadIntSetting(settings::kValues, "draws", iniFile), 2);
    // A key that was not edited reads back too, although no file could be written.
    EXPECT_EQ(settings::ReadIntSetting(settings::kValues, "aces", iniFile), 50);
}

}  // namespace
