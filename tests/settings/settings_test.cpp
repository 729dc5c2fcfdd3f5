/*
 * Checks how the game's settings are read from and written to its INI file, from the first start
 * to files that are damaged, missing or far too large. Most tests put exact bytes into a temporary
 * folder, call the read and write functions with the path, and compare the results or the bytes
 * left behind. Later tests hold a SettingsFile object instead, since a notice for the player is
 * kept by that object and handed out once. Calls that use the same path share what is remembered
 * about it, which matters when a write has failed. The scripted message box counts the errors
 * shown.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/ini.h"
#include "settings/settings_file.h"
#include "support/scripted_message_box.h"
#include "support/temp_dir.h"

using namespace settings;
using testsupport::ScriptedMessageBox;
using testsupport::TempDir;

namespace {

// The expected bytes lie in a folder whose path the build passes in as FIVELET_FIXTURES_DIR.
std::string Fixture(const char* name) {
    return TempDir::ReadFile(std::string(FIVELET_FIXTURES_DIR) + "/" + name);
}

class SettingsFile : public ::testing::Test {
  protected:
    // Declared before ini, whose initializer asks dir for the path.
    TempDir dir;
    std::string ini = dir.file(kSettingsFileName);
    ScriptedMessageBox messages;

    void Put(const std::string& bytes) { dir.Write(kSettingsFileName, bytes); }
};

TEST_F(SettingsFile, FirstStartWritesTheTwentyEightDefaults) {
    ASSERT_TRUE(IsFirstStart(ini));
    WriteAllDefaults(ini, messages);
    EXPECT_TRUE(messages.calls.empty());
    EXPECT_EQ(dir.Read(kSettingsFileName), Fixture("ini_first_start.ini"));
    EXPECT_FALSE(IsFirstStart(ini));

    ValueTable table;
    LoadValueTable(table, ini);
    // The table is used from index 1, so the leading 0 is a filler that the loop below skips. The
    // 23 values after it and the five configuration keys read further down make up the
    // twenty-eight.
    const int expected[kValueCount + 1] = {0,  50, 2, 3, 4, 5,  6,  7,  8,   9,   10, 15,
                                           20, 25, 0, 0, 0, 50, 60, 70, 100, 250, 50, 3};
    for (int i = 1; i <= kValueCount; ++i) EXPECT_EQ(table[i], expected[i]) << ValueKey(i);

    // The blank default name is a name that is there but empty, not a missing one.
    EXPECT_EQ(ReadTextSetting(kConfiguration, "name", "noname", ini), "");
    EXPECT_EQ(ReadColumns(ini), 1);
    EXPECT_EQ(ReadCardBacks(ini), 1);
    EXPECT_EQ(ReadDealSpeed(ini), 3);
    EXPECT_EQ(ReadSound(ini), 1);
}

TEST_F(SettingsFile, DefaultsOverwriteStoredValuesAndKeepOtherLines) {
    // Stores values that differ from the defaults, with a comment line on top, to show that the
    // values are replaced where they stand and the comment stays.
    Put("; mine\r\n[configuration]\r\ncolumns= 3\r\nname=Ann\r\n[values]\r\naces= 75\r\n");
    WriteAllDefaults(ini, messages);
    const std::string bytes = dir.Read(kSettingsFileName);
    // rfind with position 0 tests how the text begins. Only the beginning is compared, because the
    // defaults the file lacked are added after these lines.
    EXPECT_EQ(bytes.rfind("; mine\r\n[configuration]\r\ncolumns=1\r\nname= \r\n", 0), 0u) << bytes;
    EXPECT_EQ(ReadIntSetting(kValues, "aces", ini), 50);
    EXPECT_EQ(ReadTextSetting(kConfiguration, "name", "noname", ini), "");
}

TEST_F(SettingsFile, FirstStartIsWhenNoneOfTheGameKeysIsThere) {
    EXPECT_TRUE(IsFirstStart(ini));
    // The key columns is there but in a section that is not the game's, so it must not count.
    Put("[configuration]\r\n\r\n[other]\r\ncolumns=2\r\n");
    EXPECT_TRUE(IsFirstStart(ini));
    // One key is enough: a file with only some keys is not rewritten.
    Put("[VALUES]\r\nDraws=3\r\n");
    EXPECT_FALSE(IsFirstStart(ini));
    // A key without a value, in a file with bare \n line ends, still counts as there.
    Put("[configuration]\nname=\n");
    EXPECT_FALSE(IsFirstStart(ini));
}

TEST_F(SettingsFile, MenuWritesWithALeadingBlankReadBack) {
    // SignedText puts a blank before a number that is not negative, so the file gets "columns= 2";
    // reading has to skip that blank.
    ASSERT_TRUE(WriteSetting(kConfiguration, ini, "columns", SignedText(2), messages));
    ASSERT_TRUE(WriteSetting(kValues, ini, "aces", SignedText(75), messages));
    EXPECT_NE(dir.Read(kSettingsFileName).find("columns= 2\r\n"), std::string::npos);
    EXPECT_EQ(ReadColumns(ini), 2);
    ValueTable table;
    LoadValueTable(table, ini);
    EXPECT_EQ(table[kAce], 75);
}

TEST_F(SettingsFile, ReadSettingUsesOnlyTheArgumentsOfItsMode) {
    Put("[configuration]\r\ncolumns= 2\r\nname=  Ann  \r\n");
    std::string text = "untouched";
    // The mode is both input and output. Zero asks for text, and any other value used here asks
    // for a number, which comes back in mode itself. The first call therefore turns -1 into 2 and
    // leaves text alone.
    int mode = -1;
    ReadSetting(kConfiguration, "columns", 0, "fb", text, mode, ini);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(text, "untouched");

    // Has to be set again, since the call above left the number 2 in it. In text mode the number
    // 99 is ignored, and the blanks around the stored name are dropped.
    mode = 0;
    ReadSetting(kConfiguration, "name", 99, "noname", text, mode, ini);
    EXPECT_EQ(text, "Ann");
    EXPECT_EQ(mode, 0);

    ReadSetting(kConfiguration, "gone", 99, "noname", text, mode, ini);
    EXPECT_EQ(text, "noname");
    // The same missing key now gives the numeric fallback, 99, and the text "fb" is not used.
    mode = 1;
    ReadSetting(kConfiguration, "gone", 99, "fb", text, mode, ini);
    EXPECT_EQ(mode, 99);
}

TEST_F(SettingsFile, NameReads) {
    // A stored name longer than 254 bytes is cut on reading. A missing name key, further down,
    // gives the fallback instead.
    Put("[configuration]\r\nname=" + std::string(300, 'n') + "\r\n");
    EXPECT_EQ(ReadTextSetting(kConfiguration, "name", "noname", ini), std::string(254, 'n'));
    Put("[configuration]\r\ncolumns=1\r\n");
    EXPECT_EQ(ReadTextSetting(kConfiguration, "name", "noname", ini), "noname");
}

TEST_F(SettingsFile, MissingOrOddValuesInTheValuesSection) {
    Put("[values]\r\naces=75\r\ntens=12abc\r\nkings=abc\r\nfivelet=99999999999\r\n");
    ValueTable table;
    // Filled in beforehand to show that loading writes every one of these entries: a key missing
    // from the file sets its value to 0 and does not leave the old one standing.
    table[kTwoPairs] = 123;
    LoadValueTable(table, ini);
    EXPECT_EQ(table[kAce], 75);
    // Reading stops at the first character that is not a digit, so 12abc gives 12 and abc gives 0.
    // A number too large for the range is held at kMaxFileValue.
    EXPECT_EQ(table[10], 12);
    EXPECT_EQ(table[kKing], 0);
    EXPECT_EQ(table[kTwoPairs], 0);  // missing: 0, not the default
    EXPECT_EQ(table[kFivelet], kMaxFileValue);
}

TEST_F(SettingsFile, HandEditedValueTakesEffectAtTheNextLoad) {
    WriteAllDefaults(ini, messages);
    std::string bytes = dir.Read(kSettingsFileName);
    // The old and the new text are both 7 characters long, so nothing else in the file moves.
    bytes.replace(bytes.find("aces=50"), 7, "aces=75");
    Put(bytes);
    ValueTable table;
    LoadValueTable(table, ini);
    EXPECT_EQ(table[kAce], 75);
}

struct OptionCase {
    const char* label;
    const char* line;  // configuration line, empty for none
    int columns, cardbacks, dealspeed, sound;
};

// Lets the test framework name a failing case by its label instead of dumping the bytes of the
// struct.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.label; }

class OptionRead : public SettingsFile, public ::testing::WithParamInterface<OptionCase> {};

// The four settings are read independently, so one bad line must not spoil the others.
TEST_P(OptionRead, OutOfRangeGivesTheDefault) {
    const OptionCase& c = GetParam();
    Put(std::string("[configuration]\r\n") + c.line);
    EXPECT_EQ(ReadColumns(ini), c.columns) << c.line;
    EXPECT_EQ(ReadCardBacks(ini), c.cardbacks) << c.line;
    EXPECT_EQ(ReadDealSpeed(ini), c.dealspeed) << c.line;
    EXPECT_EQ(ReadSound(ini), c.sound) << c.line;
}

// The cases mark the ends of each range: 3 columns, card back 7 and speed 5 are kept, while 0, 7
// columns, card back 8 and speed 6 fall back to 1, 1 and 3. Text that is no number reads as 0,
// which is out of range for those three but a valid setting for sound. Sound has its own rule: 2
// gives 1, and -1 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, OptionRead,
    ::testing::Values(
        OptionCase{"NoLines", "", 1, 1, 3, 1},
        OptionCase{"AsTheMenusWrite", "columns= 3\r\ncardbacks= 7\r\ndealspeed= 5\r\nsound= 0\r\n",
                   3, 7, 5, 0},
        OptionCase{"NoBlanks", "columns=2\r\ncardbacks=1\r\ndealspeed=1\r\nsound=1\r\n", 2, 1, 1,
                   1},
        OptionCase{"BelowTheRange", "columns=0\r\ncardbacks=0\r\ndealspeed=0\r\nsound=2\r\n", 1, 1,
                   3, 1},
        OptionCase{"AboveTheRange", "columns=7\r\ncardbacks=8\r\ndealspeed=6\r\nsound=-1\r\n", 1, 1,
                   3, 0},
        OptionCase{"NotNumbers",
                   "columns=abc\r\ncardbacks=\r\ndealspeed=99999999999\r\nsound=x\r\n", 1, 1, 3,
                   0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SettingsFile, FailedWriteShowsTheErrorOnceAndCarriesOn) {
    // The folder is not created, so the write fails with the system's reason for a missing path,
    // which the message has to repeat.
    const std::string nowhere = dir.file("missing/FIVELET.INI");
    EXPECT_FALSE(WriteSetting(kConfiguration, nowhere, "columns", " 2", messages));
    ASSERT_EQ(messages.calls.size(), 1u);
    // The classic words, then the file, its folder and the reason.
    EXPECT_EQ(messages.calls[0],
              (ScriptedMessageBox::Call{"Error updating INI file!\nCannot write FIVELET.INI in the "
                                        "folder " +
                                            dir.file("missing") + ": No such file or directory.",
                                        "ERROR!", 16}));

    messages.calls.clear();
    // Many settings are due to be written here, but the first failure has to end the attempt, or
    // at least the talking: one message, not one for each key.
    EXPECT_FALSE(WriteAllDefaults(nowhere, messages));
    EXPECT_EQ(messages.calls.size(), 1u);
}

// A first start that cannot write the file: one message, and the game goes on
// with every default, not with zeros.
TEST_F(SettingsFile, FailedFirstStartPlaysOnWithTheDefaultsInMemory) {
    const std::string nowhere = dir.file("missing/FIVELET.INI");
    // The path has to look like a first start before the failed write. That write then makes the
    // defaults count for this path, so the reads below find them although there is still no file.
    ASSERT_TRUE(IsFirstStart(nowhere));
    EXPECT_FALSE(WriteAllDefaults(nowhere, messages));
    EXPECT_EQ(messages.calls.size(), 1u);
    ValueTable table;
    LoadValueTable(table, nowhere);
    EXPECT_EQ(table, DefaultValueTable());
    EXPECT_EQ(ReadTextSetting(kConfiguration, "name", "noname", nowhere), "");
    EXPECT_EQ(ReadDealSpeed(nowhere), 3);
    // With the defaults in memory the path no longer counts as a first start, so the same failing
    // write is not called for again.
    EXPECT_FALSE(IsFirstStart(nowhere));
}

// Something that is not a file where the settings file should be reads as a
// missing file and is never replaced.
TEST_F(SettingsFile, AFolderOrPipeInPlaceOfTheFileReadsAsMissing) {
    for (const char* kind : {"folder", "pipe"}) {
        // A new folder for each kind gives a path that nothing has used yet, so nothing remembered
        // from the first round can affect the second.
        testsupport::TempDir place;
        const std::string path = place.file("FIVELET.INI");
        if (std::string(kind) == "folder")
            std::filesystem::create_directory(path);
        else
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        // Reading must look at the kind of file before opening it, since opening a pipe that has
        // no writer would normally wait.
        EXPECT_TRUE(IsFirstStart(path)) << kind;
        EXPECT_EQ(ReadTextSetting(kConfiguration, "name", "noname", path), "noname") << kind;
        messages.calls.clear();
        EXPECT_FALSE(WriteSetting(kConfiguration, path, "columns", " 2", messages)) << kind;
        EXPECT_EQ(messages.calls.size(), 1u) << kind;
    }
}

// The file is read once and kept, but a change on disk is still seen.
TEST_F(SettingsFile, AChangeOnDiskIsReadAgain) {
    dir.Write("FIVELET.INI", "[values]\r\naces=50\r\n");
    ValueTable table;
    LoadValueTable(table, ini);
    EXPECT_EQ(table[kAce], 50);
    // The new text is exactly as long as the old one, so the size of the file alone does not give
    // the change away.
    dir.Write("FIVELET.INI", "[values]\r\naces=75\r\n");
    LoadValueTable(table, ini);
    EXPECT_EQ(table[kAce], 75);
}

TEST(SettingsText, SignedNumberText) {
    // The blank stands where a minus sign would, so only a negative number starts without one.
    EXPECT_EQ(SignedText(2), " 2");
    EXPECT_EQ(SignedText(0), " 0");
    EXPECT_EQ(SignedText(5230), " 5230");
    EXPECT_EQ(SignedText(-3), "-3");
}

}  // namespace

namespace {

// The bytes are a std::string because some forms hold zero bytes, at which a plain C string would
// end.
struct UnreadableCase {
    const char* label;
    std::string bytes;
};

// The game's own first lines in forms it cannot read lines from.
std::string Utf16(std::string_view text, bool mark) {
    // Puts a zero byte after each character, which is little-endian UTF-16 as long as the text is
    // plain ASCII. The mark, when asked for, is the usual FF FE.
    std::string out = mark ? "\xFF\xFE" : "";
    for (char c : text) out.append({c, '\0'});
    return out;
}

const std::string kFirstLines = "[configuration]\r\ncolumns= 3\r\nname=Ann\r\n";

class UnreadableSettings : public ::testing::TestWithParam<UnreadableCase> {
  protected:
    TempDir dir;
    std::string ini = dir.file(kSettingsFileName);
    ScriptedMessageBox messages;
};

// The same fixture, under a name that does not clash with the class it tests.
class OddSettingsFiles : public SettingsFile {};

}  // namespace

TEST_P(UnreadableSettings, AreToldOnceAndKeptBesideTheDefaults) {
    const std::string bytes = GetParam().bytes;
    dir.Write(kSettingsFileName, bytes);
    // The object is kept and used throughout, because the notice is stored in it and the later
    // calls must see the same state.
    settings::SettingsFile& file = settings::SettingsFile::At(ini);
    ASSERT_TRUE(IsFirstStart(file));
    // The first look at the file is what produces the notice. Taking it also clears it, so the
    // second call below gives an empty string.
    const std::string notice = file.TakeNotice();
    EXPECT_NE(
        notice.find("FIVELET.INI in the folder " + dir.path().string() + " could not be read"),
        std::string::npos)
        << notice;
    EXPECT_NE(notice.find("FIVELET.INI.unreadable"), std::string::npos) << notice;
    EXPECT_EQ(file.TakeNotice(), "");

    ASSERT_TRUE(WriteAllDefaults(file, messages));
    EXPECT_TRUE(messages.calls.empty());
    // The new file must match that of an untouched first start, with nothing carried over from the
    // unreadable one; the old bytes are kept whole under the other name.
    EXPECT_EQ(dir.Read(kSettingsFileName), Fixture("ini_first_start.ini"));
    EXPECT_EQ(dir.Read("FIVELET.INI.unreadable"), bytes);
    EXPECT_EQ(file.TakeNotice(), "");
}

// The four zero bytes are built with a count, because a literal that begins with one would be
// taken as empty.
INSTANTIATE_TEST_SUITE_P(
    Forms, UnreadableSettings,
    ::testing::Values(UnreadableCase{"Utf16WithMark", Utf16(kFirstLines, true)},
                      UnreadableCase{"Utf16WithoutMark", Utf16(kFirstLines, false)},
                      UnreadableCase{"CarriageReturnsOnly",
                                     "[configuration]\rcolumns= 3\rname=Ann\r"},
                      UnreadableCase{"LeadingNuls", std::string(4, '\0') + kFirstLines}),
    [](const auto& info) { return std::string(info.param.label); });

// The forms that are readable stay as they are, with no word and no copy.
TEST_F(OddSettingsFiles, ReadableFormsAreNeitherToldNorCopied) {
    // In turn: \r\n line ends, bare \n, a UTF-8 mark in front, and a last line that ends in a lone
    // \r. That last one differs from the unreadable form above in having a \n elsewhere in the
    // file.
    for (const std::string& bytes :
         {kFirstLines, std::string("[configuration]\ncolumns= 3\n"), "\xEF\xBB\xBF" + kFirstLines,
          std::string("[configuration]\r\ncolumns= 3\r")}) {
        Put(bytes);
        // A new object for each form, so that no notice or contents are left over from the one
        // before.
        settings::SettingsFile file(ini);
        EXPECT_EQ(ReadColumns(file), 3);
        EXPECT_EQ(file.TakeNotice(), "");
        ASSERT_TRUE(WriteSetting(kConfiguration, file, "sound", " 0", messages));
        std::string expected = bytes;
        // The expected bytes come from making the same single change to the original text, so any
        // other difference, such as converted line ends or a lost mark, fails the test.
        platform::ini::SetValue(expected, kConfiguration, "sound", " 0");
        EXPECT_EQ(dir.Read(kSettingsFileName), expected);
        EXPECT_FALSE(std::filesystem::exists(dir.file("FIVELET.INI.unreadable")));
    }
}

// Far past any real settings file: one word about it, the settings read, and a
// change that leaves every other byte as it was.
TEST_F(OddSettingsFiles, AFileFarTooLargeIsToldOnceAndChangedInPlace) {
    // A file of exactly kLargeFile bytes is still accepted without a word; one byte more brings
    // the notice.
    for (const long long size :
         {settings::SettingsFile::kLargeFile, settings::SettingsFile::kLargeFile + 1}) {
        std::string bytes = "[configuration]\r\ncolumns= 2\r\n[padding]\r\n";
        const std::string line = "x=1\r\n";
        while (bytes.size() + line.size() <= static_cast<size_t>(size)) bytes += line;
        // Whole lines of 5 bytes fill the file as far as they fit, so at most 4 bytes are left.
        // They are filled with semicolons to reach the exact size.
        bytes.append(static_cast<size_t>(size) - bytes.size(), ';');
        ASSERT_EQ(bytes.size(), static_cast<size_t>(size));
        Put(bytes);
        settings::SettingsFile file(ini);
        EXPECT_EQ(ReadColumns(file), 2);
        const std::string notice = file.TakeNotice();
        if (size > settings::SettingsFile::kLargeFile) {
            EXPECT_NE(
                notice.find("FIVELET.INI in the folder " + dir.path().string() + " holds 1 MB"),
                std::string::npos)
                << notice;
        } else {
            EXPECT_EQ(notice, "");
        }
        EXPECT_EQ(file.TakeNotice(), "");
        ASSERT_TRUE(WriteSetting(kConfiguration, file, "columns", " 3", messages));
        std::string expected = bytes;
        // The 8 skips "columns=", and the two characters after it are replaced by two others, so
        // the rest of the file keeps its place.
        expected.replace(bytes.find("columns= 2") + 8, 2, " 3");
        // Compared inside EXPECT_TRUE so that a failure does not print both copies of a very large
        // file.
        EXPECT_TRUE(dir.Read(kSettingsFileName) == expected);
        EXPECT_EQ(ReadColumns(file), 3);
        EXPECT_EQ(file.TakeNotice(), "");
    }
}

// A hand-edited name longer than a read gives back is cut before a character,
// never inside one.
TEST_F(OddSettingsFiles, ALongNameIsCutAtACharacter) {
    // Each character takes 4 bytes, so 76 of them make 304, well past the 254 that a read gives
    // back.
    std::string emoji;
    for (int i = 0; i < 76; ++i) emoji += "\xF0\x9F\x83\x8F";
    // 63 characters take 252 bytes, and a 64th would pass 254. One or two letters in front still
    // fit, making 253 and 254. With three letters the same 63 would make 255, so one character
    // more has to go: 3 + 248 = 251. One-byte letters are cut at exactly 254.
    for (const auto& [stored, read] : std::vector<std::pair<std::string, std::string>>{
             {emoji, emoji.substr(0, 252)},
             {"a" + emoji, "a" + emoji.substr(0, 252)},
             {"ab" + emoji, "ab" + emoji.substr(0, 252)},
             {"abc" + emoji, "abc" + emoji.substr(0, 248)},
             {std::string(254, 'x'), std::string(254, 'x')},
             {std::string(255, 'x'), std::string(254, 'x')}}) {
        Put("[configuration]\r\nname=" + stored + "\r\n");
        // A new object reads each stored name from the file, independently of the round before.
        settings::SettingsFile file(ini);
        EXPECT_EQ(ReadTextSetting(kConfiguration, "name", "", file), read) << stored.size();
    }
}
