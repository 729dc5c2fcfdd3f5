/*
 * Pins down how INI text is read and changed, both through the profile calls that work on a file
 * and through the functions that work on a string. Reads are checked for their fallbacks,
 * trimming, number parsing and handling of letter case. Writes are checked by comparing the whole
 * file byte for byte, so that a change to an unrelated line shows. The last part runs the same
 * writes one by one, as a batch and on an index, and demands equal results. Most tests share a
 * fixture that supplies a fresh folder and a path in it.
 */
#include "platform/ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

using platform::ini::GetPrivateProfileInt;
using platform::ini::GetPrivateProfileString;
using platform::ini::HasKey;
using platform::ini::WritePrivateProfileString;
using testsupport::TempDir;

namespace {

std::string Fixture(const char* name) {
    return TempDir::ReadFile(std::string(FIVELET_FIXTURES_DIR) + "/" + name);
}

// The path is only formed here; no file exists until a test writes one, which is what the tests of
// missing and new files rely on.
class IniFile : public ::testing::Test {
  protected:
    TempDir dir;
    // Built from `dir`, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    std::string ini = dir.file("FIVELET.INI");
};

struct IntCase {
    const char* label;
    const char* value;
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of IntCase.
// PrintToString shows tabs and blanks as a quoted, escaped string.
void PrintTo(const IntCase& c, std::ostream* os) {
    *os << c.label << ": " << ::testing::PrintToString(std::string(c.value)) << " reads "
        << c.expected;
}

class IntegerRead : public IniFile, public ::testing::WithParamInterface<IntCase> {};

TEST_P(IntegerRead, TakesLeadingDigitsOnly) {
    dir.Write("FIVELET.INI", std::string("[s]\r\nk=") + GetParam().value + "\r\n");
    // The fallback 77 is the expected result of no case, so getting it would show that the key was
    // not found.
    EXPECT_EQ(GetPrivateProfileInt("s", "k", 77, ini), GetParam().expected) << GetParam().value;
}

// A key that is present never gives the fallback: without leading digits it reads as 0, and as a
// sign is no digit, "-5" and "+5" do too. Reading skips blanks and tabs, then stops at the first
// other character, so "3 4" gives 3. Values past INT_MAX are held there instead of wrapping round.
// The labels become test names and may therefore hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, IntegerRead,
    ::testing::Values(IntCase{"Digit", "2", 2}, IntCase{"LeadingBlank", " 2", 2},
                      IntCase{"TabAndBlanksAround", "\t 50  ", 50},
                      IntCase{"LettersAfter", "12abc", 12}, IntCase{"LettersOnly", "abc", 0},
                      IntCase{"Empty", "", 0}, IntCase{"BlanksOnly", "   ", 0},
                      IntCase{"MinusSign", "-5", 0}, IntCase{"PlusSign", "+5", 0},
                      IntCase{"StopsAtABlank", "3 4", 3}, IntCase{"LeadingZeros", "007", 7},
                      IntCase{"LargestInt", "2147483647", INT_MAX},
                      IntCase{"TooLargeClamps", "99999999999999999999999", INT_MAX}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(IniFile, MissingKeySectionOrFileGivesFallback) {
    EXPECT_EQ(GetPrivateProfileInt("s", "k", 42, ini), 42);
    EXPECT_EQ(GetPrivateProfileString("s", "k", "noname", ini), "noname");
    // The key k stands only in [t], so the search for it in [s] must stop at the next header
    // instead of running on to find 5.
    dir.Write("FIVELET.INI", "[s]\r\nother=1\r\n[t]\r\nk=5\r\n");
    EXPECT_EQ(GetPrivateProfileInt("s", "k", 42, ini), 42);
    EXPECT_EQ(GetPrivateProfileInt("u", "k", 42, ini), 42);
    EXPECT_EQ(GetPrivateProfileString("s", "k", "fb", ini), "fb");
    EXPECT_EQ(GetPrivateProfileInt("t", "k", 42, ini), 5);
}

TEST_F(IniFile, KeysBeforeAnySectionBelongToNone) {
    // The line k=1 comes before any header, so asking for it in [s] has to give the fallback.
    dir.Write("FIVELET.INI", "k=1\n[s]\nj=2\n");
    EXPECT_EQ(GetPrivateProfileInt("s", "k", -1, ini), -1);
    EXPECT_EQ(GetPrivateProfileInt("s", "j", -1, ini), 2);
}

TEST_F(IniFile, HandEditedFileReadsWithoutRegardToCase) {
    const std::string path = std::string(FIVELET_FIXTURES_DIR) + "/ini_hand_edited_crlf.ini";
    EXPECT_EQ(GetPrivateProfileInt("configuration", "cardbacks", 0, path), 4);
    EXPECT_EQ(GetPrivateProfileInt("CONFIGURATION", "COLUMNS", 0, path), 2);
    EXPECT_EQ(GetPrivateProfileString("configuration", "name", "noname", path), "Ann Smith");
    EXPECT_EQ(GetPrivateProfileInt("values", "aces", 0, path), 75);
    EXPECT_EQ(GetPrivateProfileInt("values", "tens", 0, path), 12);
    // With -1 as the fallback, a result of 0 can only come from the file.
    EXPECT_EQ(GetPrivateProfileInt("values", "jacks", -1, path), 0);
    // An empty value is there: it reads as empty, not as the fallback.
    EXPECT_EQ(GetPrivateProfileString("values", "queens", "fb", path), "");
    // The same key in another section stays apart.
    EXPECT_EQ(GetPrivateProfileInt("extra", "columns", 0, path), 9);
    EXPECT_EQ(GetPrivateProfileInt("values", "columns", -1, path), -1);
    // A commented-out line is no key.
    EXPECT_FALSE(HasKey("configuration", "; keep this comment", path));
}

TEST_F(IniFile, TextReadKeepsInnerBlanksAndStopsAt254Characters) {
    const std::string longName(300, 'x');
    dir.Write("FIVELET.INI", "[s]\nname=  a  b  \nlong=" + longName + "\nblank=    \n");
    // Blanks around the value are dropped and the two inside are kept: "  a  b  " reads as "a  b".
    EXPECT_EQ(GetPrivateProfileString("s", "name", "", ini), "a  b");
    EXPECT_EQ(GetPrivateProfileString("s", "long", "", ini), std::string(254, 'x'));
    // A value of blanks alone is trimmed to nothing, yet the key is there, so the result is empty
    // and not "fb".
    EXPECT_EQ(GetPrivateProfileString("s", "blank", "fb", ini), "");
}

TEST_F(IniFile, NewFileIsCreatedWithCrLf) {
    ASSERT_TRUE(WritePrivateProfileString("configuration", "columns", " 2", ini));
    ASSERT_TRUE(WritePrivateProfileString("values", "aces", " 50", ini));
    // The third write goes back to the first section, so its line must be inserted ahead of
    // [values] and not added at the end of the file.
    ASSERT_TRUE(WritePrivateProfileString("configuration", "sound", "1", ini));
    EXPECT_EQ(dir.Read("FIVELET.INI"),
              "[configuration]\r\ncolumns= 2\r\nsound=1\r\n[values]\r\naces= 50\r\n");
    // The blank stored after the equals sign is kept in the file, and number reading skips it.
    EXPECT_EQ(GetPrivateProfileInt("configuration", "columns", 0, ini), 2);
}

// Replacing in place, appending to a section and adding a section, on a file with
// comments, blank lines, odd spacing and an unknown section: only those lines change.
TEST_F(IniFile, WritesKeepEveryOtherByteOfAHandEditedFile) {
    dir.Write("FIVELET.INI", Fixture("ini_hand_edited_crlf.ini"));
    ASSERT_TRUE(WritePrivateProfileString("configuration", "columns", " 3", ini));
    // The section is asked for in capitals but must be matched to the header already there, not
    // added a second time.
    ASSERT_TRUE(WritePrivateProfileString("CONFIGURATION", "sound", " 0", ini));
    ASSERT_TRUE(WritePrivateProfileString("values", "twos", " 2", ini));
    ASSERT_TRUE(WritePrivateProfileString("scores", "last", " 5230", ini));
    EXPECT_EQ(dir.Read("FIVELET.INI"), Fixture("ini_hand_edited_crlf_expected.ini"));
}

TEST_F(IniFile, LineFeedFileKeepsLineFeeds) {
    dir.Write("FIVELET.INI", "; c\n[s]\na=1\n\n[t]\nb=2\n");
    // New lines take over the line ending the file already uses. The key c goes straight after
    // a=1, the last key of [s], so the blank line still separates the section from [t].
    ASSERT_TRUE(WritePrivateProfileString("s", "c", "3", ini));
    ASSERT_TRUE(WritePrivateProfileString("u", "d", "4", ini));
    EXPECT_EQ(dir.Read("FIVELET.INI"), "; c\n[s]\na=1\nc=3\n\n[t]\nb=2\n[u]\nd=4\n");
}

TEST_F(IniFile, LastLineWithoutEndingGetsOneBeforeAnAppendedLine) {
    // The ending given to the unfinished line is the one used earlier in the file: CR LF here, and
    // a bare LF in the second half of the test.
    dir.Write("FIVELET.INI", "[s]\r\na=1");
    ASSERT_TRUE(WritePrivateProfileString("s", "b", "2", ini));
    EXPECT_EQ(dir.Read("FIVELET.INI"), "[s]\r\na=1\r\nb=2\r\n");

    dir.Write("FIVELET.INI", "[s]\na=1");
    ASSERT_TRUE(WritePrivateProfileString("t", "b", "2", ini));
    EXPECT_EQ(dir.Read("FIVELET.INI"), "[s]\na=1\n[t]\nb=2\n");
}

TEST_F(IniFile, EmptySectionGetsItsKeyRightAfterTheHeader) {
    dir.Write("FIVELET.INI", "[s]\r\n; note\r\n[t]\r\n");
    // With no key in the section to follow, the new line goes directly below the header and so
    // ahead of the comment.
    ASSERT_TRUE(WritePrivateProfileString("s", "a", "1", ini));
    EXPECT_EQ(dir.Read("FIVELET.INI"), "[s]\r\na=1\r\n; note\r\n[t]\r\n");
}

TEST_F(IniFile, ValueWithLineBreakStaysOnOneLine) {
    ASSERT_TRUE(WritePrivateProfileString("s", "name", "a\r\n[x]\nb", ini));
    // Each CR and each LF becomes one blank, so CR LF leaves two and the later LF one. Stored as
    // given, the text after the first break would have been read as a header [x] with lines of its
    // own.
    EXPECT_EQ(GetPrivateProfileString("s", "name", "", ini), "a  [x] b");
    EXPECT_FALSE(HasKey("x", "b", ini));
}

// These names could not be read back as written: a "]" ends a header early, a "=" ends a key
// early, a leading "[" or ";" turns the line into a header or a comment, and a line break splits
// it. They are refused before any file is created.
TEST_F(IniFile, NamesThatCannotBeStoredAreRefused) {
    for (const char* bad : {"", "  ", "a]b", "a\nb"})
        EXPECT_FALSE(WritePrivateProfileString(bad, "k", "1", ini)) << bad;
    for (const char* bad : {"", "a=b", "[k", ";k", "a\rb"})
        EXPECT_FALSE(WritePrivateProfileString("s", bad, "1", ini)) << bad;
    EXPECT_FALSE(dir.Exists("FIVELET.INI"));
}

TEST_F(IniFile, WriteIntoMissingFolderFailsCleanly) {
    const std::string path = dir.file("no/such/folder/FIVELET.INI");
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "1", path));
    // Reading from a folder that does not exist is no error, only a fallback.
    EXPECT_EQ(GetPrivateProfileInt("s", "k", 9, path), 9);
}

TEST_F(IniFile, ReadOnlyFileIsLeftAsItIs) {
    dir.Write("FIVELET.INI", "[s]\r\nk=1\r\n");
    ::chmod(ini.c_str(), 0444);
    // The refusal of the file layer to replace a read-only file has to reach the caller as false.
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "2", ini));
    EXPECT_EQ(dir.Read("FIVELET.INI"), "[s]\r\nk=1\r\n");
    // No temporary file stays behind.
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(IniFile, DuplicateKeysAndSectionsUseTheFirst) {
    dir.Write("FIVELET.INI", "[s]\nk=1\nk=2\n[S]\nk=3\nj=4\n");
    EXPECT_EQ(GetPrivateProfileInt("s", "k", 0, ini), 1);
    // [S] counts as the same section as [s], so a key absent from the first block is still found
    // in the second.
    EXPECT_EQ(GetPrivateProfileInt("s", "j", 0, ini), 4);
    // A write changes the same line that a read would return, the first k, and leaves the later
    // ones alone.
    ASSERT_TRUE(WritePrivateProfileString("s", "k", "5", ini));
    EXPECT_EQ(dir.Read("FIVELET.INI"), "[s]\nk=5\nk=2\n[S]\nk=3\nj=4\n");
}

}  // namespace

TEST(IniByteOrderMark, FirstSectionIsFoundAndTheMarkIsKept) {
    TempDir dir;
    const std::string ini = dir.file("FIVELET.INI");
    // The three bytes are the UTF-8 byte order mark. Unless they are skipped, the first line does
    // not begin with "[" and its section is lost. The last hex escape ends at the bracket, since
    // that is no hex digit.
    dir.Write("FIVELET.INI", "\xEF\xBB\xBF[configuration]\r\ncolumns=3\r\n");
    EXPECT_EQ(GetPrivateProfileInt("configuration", "columns", 0, ini), 3);
    ASSERT_TRUE(WritePrivateProfileString("configuration", "columns", " 2", ini));
    EXPECT_EQ(dir.Read("FIVELET.INI"), "\xEF\xBB\xBF[configuration]\r\ncolumns= 2\r\n");
}

namespace {

// Files that exercise every rule the one-pass readers and writers must keep.
const char* const kShapes[] = {
    "",
    "[configuration]\r\nname=Ann\r\ncolumns= 2\r\n[values]\r\naces=50\r\n",
    "[Configuration]\nNAME = Ann \nname=second\n[values]\n[configuration]\ncolumns=3\n",
    "loose=1\n[values]\naces=5\r\r\ntwos=2",  // a stray CR, no final line end
    "\xEF\xBB\xBF[values]\r\n; aces=1\r\naces=9\r\n\r\n[other]\r\nkings=1\r\n",
    "[values]\naces=1\n[values]\naces=2\ntwos=3\n",
    "[configuration]",
};

struct Write {
    const char* section;
    const char* key;
    const char* value;
};

// Several writes, some to keys that are there, some new, one twice.
const Write kWrites[] = {
    {"values", "aces", " 11"},  {"configuration", "name", "Bo\nb"},
    {"values", "twos", "x"},    {"values", "aces", " 12"},
    {"newsection", "key", "v"}, {"CONFIGURATION", "columns", " 1"},
    {"values", "draws", " 4"},
};

}  // namespace

// The one-pass forms must give what one SetValue per key and one FindValue per
// key give, byte for byte.
TEST(IniOnePass, BatchWritesAndTheIndexAgreeWithOneKeyAtATime) {
    for (const char* shape : kShapes) {
        std::string oneByOne = shape;
        // The batch keeps the order of the single writes. That matters for aces, which is set to "
        // 11" and then " 12": the later one has to win.
        std::vector<platform::ini::Assignment> batch;
        for (const Write& w : kWrites) {
            ASSERT_TRUE(platform::ini::SetValue(oneByOne, w.section, w.key, w.value));
            batch.push_back({w.section, w.key, w.value});
        }
        std::string together = shape;
        ASSERT_TRUE(platform::ini::SetValues(together, batch));
        EXPECT_EQ(together, oneByOne) << ::testing::PrintToString(std::string(shape));

        // Lookups are compared both on the untouched shape and on the text after the writes, where
        // new keys and sections have been added.
        for (const std::string& bytes : {std::string(shape), oneByOne}) {
            const platform::ini::Index index(bytes);
            for (const char* section : {"configuration", "values", "Values", "other", "none"}) {
                for (const char* key :
                     {"name", "columns", "aces", "twos", "kings", "loose", "draws"}) {
                    const auto direct = platform::ini::FindValue(bytes, section, key);
                    const std::string* indexed = index.Find(section, key);
                    // Both must agree on whether the key exists. This is an ASSERT because the
                    // comparison below dereferences both results.
                    ASSERT_EQ(indexed != nullptr, direct.has_value()) << section << "/" << key;
                    if (direct) {
                        EXPECT_EQ(*indexed, *direct) << section << "/" << key;
                    }
                }
            }
        }
        // An index kept up to date by hand reads like the file after the writes.
        platform::ini::Index kept{std::string_view(shape)};
        for (const Write& w : kWrites) kept.Set(w.section, w.key, w.value);
        // Every key looked up here was set just before, so neither result should be empty. Both
        // must hold the value as it reads back: "Bo\nb" with a blank for the break, and aces as
        // its last value for both of its entries.
        for (const Write& w : kWrites)
            EXPECT_EQ(*kept.Find(w.section, w.key),
                      *platform::ini::FindValue(oneByOne, w.section, w.key));
    }
    std::string bytes = "[values]\naces=1\n";
    EXPECT_FALSE(
        platform::ini::SetValues(bytes, {{"values", "aces", "2"}, {"values", "a=b", "3"}}));
    EXPECT_EQ(bytes, "[values]\naces=1\n");
}
