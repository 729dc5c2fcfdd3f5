/*
 * Applies the settings rules (key names, default texts, ranges and caps) on top of a
 * SettingsStore. Reads go through the store's Find, either by way of ReadSetting, which picks
 * integer or text mode, or by way of ReadOption, which also checks a range. Writes are gathered
 * into a list and end in WriteSettings, which reports a failure to the player. The overloads that
 * take a file name look up the shared store for that file and forward to the store overload, so
 * both forms follow the same rules.
 */
#include "settings/settings.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/ini.h"
#include "platform/utf8.h"
#include "settings/settings_file.h"

namespace settings {

namespace {

// Both members point at string literals, so the pointers handed out by ValueKey and ValueDefault
// stay valid for the whole run and nobody frees them.
struct ValueKeyInfo {
    const char* key;
    const char* defaultText;
};

// Indexed like ValueTable: [1] is the ace.
constexpr ValueKeyInfo kValueKeys[kValueCount + 1] = {
    {"", ""},           {"aces", "50"},    {"twos", "2"},       {"threes", "3"}, {"fours", "4"},
    {"fives", "5"},     {"sixes", "6"},    {"sevens", "7"},     {"eights", "8"}, {"nines", "9"},
    {"tens", "10"},     {"jacks", "15"},   {"queens", "20"},    {"kings", "25"}, {"onepair", "0"},
    {"twopairs", "0"},  {"prial", "0"},    {"fullhouse", "50"}, {"run", "60"},   {"flush", "70"},
    {"fivelet", "100"}, {"bonreq", "250"}, {"bonval", "50"},    {"draws", "3"},
};

struct ConfigKeyInfo {
    const char* key;
    const char* defaultText;
};

// This list drives both what a first start writes and what IsFirstStart looks for. The defaults of
// columns, cardbacks, dealspeed and sound are repeated as fallbacks in the option readers below,
// so change both together.
constexpr ConfigKeyInfo kConfigKeys[] = {
    {"cardbacks", "1"}, {"columns", "1"}, {"dealspeed", "3"}, {"name", " "}, {"sound", "1"},
};

// The order a first start writes the values section in: twos .. kings, then aces, then the rows.
constexpr int kDefaultsOrder[kValueCount] = {2, 3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                             1, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

// The limit applies to text found in the store; a fallback text is returned uncut.
constexpr size_t kMaxTextRead = 254;

// A missing key becomes -1, which is below every `low` used here (the smallest is 0), so it takes
// the fallback by the same test as a bad value. Values are not clamped: a parsed 9 for dealspeed,
// whose range is 1..5, gives 3 and not 5.
int ReadOption(const char* key, int low, int high, int fallback, SettingsStore& store) {
    const auto value = store.Find(kConfiguration, key);
    const int v = value ? platform::ini::ParseUnsigned(*value) : -1;
    return (v < low || v > high) ? fallback : v;
}

// The instance lives in a static map inside SettingsFile::At, so the reference outlasts the call
// and callers share its index and its unsaved values.
SettingsStore& FileStore(const std::string& fileName) { return SettingsFile::At(fileName); }

}  // namespace

// Index 0 and anything outside the table give an empty string instead of reading past the array.
const char* ValueKey(int index) {
    return (index >= 1 && index <= kValueCount) ? kValueKeys[index].key : "";
}

const char* ValueDefault(int index) {
    return (index >= 1 && index <= kValueCount) ? kValueKeys[index].defaultText : "";
}

// Derived from the default texts, so the table in memory and the texts written on a first start
// cannot drift apart. Entry 0 stays 0.
ValueTable DefaultValueTable() {
    ValueTable table;
    for (int i = 1; i <= kValueCount; ++i) table[i] = std::atoi(ValueDefault(i));
    return table;
}

// `modeAndIntResult` is both input and output, so set it before each call: an integer read that
// yields 0 leaves it 0, and reusing the variable would switch the next call to text mode. The
// result of the mode not chosen is left untouched.
void ReadSetting(const std::string& section, const std::string& key, int intFallback,
                 const std::string& textFallback, std::string& textResult, int& modeAndIntResult,
                 SettingsStore& store) {
    const auto value = store.Find(section, key);
    if (modeAndIntResult != 0) {
        modeAndIntResult = value ? platform::ini::ParseUnsigned(*value) : intFallback;
    } else {
        textResult =
            value ? std::string(platform::CutAtCharacter(*value, kMaxTextRead)) : textFallback;
    }
}

void ReadSetting(const std::string& section, const std::string& key, int intFallback,
                 const std::string& textFallback, std::string& textResult, int& modeAndIntResult,
                 const std::string& fileName) {
    ReadSetting(section, key, intFallback, textFallback, textResult, modeAndIntResult,
                FileStore(fileName));
}

// The starting -1 only selects integer mode and is always overwritten. A missing key gives 0, so a
// caller cannot tell it from a stored 0.
int ReadIntSetting(const std::string& section, const std::string& key, SettingsStore& store) {
    std::string unused;
    int result = -1;
    ReadSetting(section, key, 0, "", unused, result, store);
    return result;
}

int ReadIntSetting(const std::string& section, const std::string& key,
                   const std::string& fileName) {
    return ReadIntSetting(section, key, FileStore(fileName));
}

std::string ReadTextSetting(const std::string& section, const std::string& key,
                            const std::string& textFallback, SettingsStore& store) {
    std::string result;
    int mode = 0;
    ReadSetting(section, key, 0, textFallback, result, mode, store);
    return result;
}

std::string ReadTextSetting(const std::string& section, const std::string& key,
                            const std::string& textFallback, const std::string& fileName) {
    return ReadTextSetting(section, key, textFallback, FileStore(fileName));
}

// The whole list shares one Write call, so a failure shows one message box however many settings
// it holds. The store's own explanation goes on a second line when there is one.
bool WriteSettings(const std::vector<Setting>& settings, SettingsStore& store,
                   platform::MessageBoxPort& messages) {
    if (store.Write(settings)) return true;
    // The classic words first, then which file, where, and why.
    const std::string problem = store.WriteProblem();
    messages.MessageBox(
        problem.empty() ? "Error updating INI file!" : "Error updating INI file!\n" + problem,
        "ERROR!", platform::kStyleStop);
    return false;
}

bool WriteSetting(const std::string& section, SettingsStore& store, const std::string& key,
                  const std::string& value, platform::MessageBoxPort& messages) {
    return WriteSettings({{section, key, value}}, store, messages);
}

bool WriteSetting(const std::string& section, const std::string& fileName, const std::string& key,
                  const std::string& value, platform::MessageBoxPort& messages) {
    return WriteSetting(section, FileStore(fileName), key, value, messages);
}

// The list holds 5 configuration entries followed by 23 values entries, and its order matters
// because the store applies settings in sequence.
bool WriteAllDefaults(SettingsStore& store, platform::MessageBoxPort& messages) {
    std::vector<Setting> defaults;
    for (const ConfigKeyInfo& k : kConfigKeys)
        defaults.push_back({kConfiguration, k.key, k.defaultText});
    for (int index : kDefaultsOrder)
        defaults.push_back({kValues, ValueKey(index), ValueDefault(index)});
    // One replacement of the file, and one message when it fails: the game
    // then plays on with the defaults held in memory.
    return WriteSettings(defaults, store, messages);
}

bool WriteAllDefaults(const std::string& fileName, platform::MessageBoxPort& messages) {
    return WriteAllDefaults(FileStore(fileName), messages);
}

// One key found in either section is enough to return false, whatever its value. With a
// SettingsFile, defaults that could not be written still count, because unsaved values are laid
// over the file's index.
bool IsFirstStart(SettingsStore& store) {
    for (const ConfigKeyInfo& k : kConfigKeys)
        if (store.Find(kConfiguration, k.key)) return false;
    for (int index = 1; index <= kValueCount; ++index)
        if (store.Find(kValues, ValueKey(index))) return false;
    return true;
}

bool IsFirstStart(const std::string& fileName) { return IsFirstStart(FileStore(fileName)); }

// Works on the path directly, without loading the settings. The platform:: qualifier is needed,
// since the bare name would call this function again.
int RemoveStaleTempFiles(const std::string& fileName) {
    return platform::RemoveStaleTempFiles(fileName);
}

// A missing key loads as 0, not as its default text, so on a first start the defaults have to be
// in the store before this runs. Only the upper side is capped: a parsed 2000000 is stored as
// 1000000.
void LoadValueTable(ValueTable& table, SettingsStore& store) {
    for (int index : kDefaultsOrder)
        table[index] = std::min(ReadIntSetting(kValues, ValueKey(index), store), kMaxFileValue);
}

void LoadValueTable(ValueTable& table, const std::string& fileName) {
    LoadValueTable(table, FileStore(fileName));
}

// Zero counts as non-negative and becomes " 0". The added blank does no harm on reading back,
// since Find returns values without the blanks around them.
std::string SignedText(long long n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

// The numbers are the lowest value, the highest value and the fallback, in that order.
int ReadColumns(SettingsStore& store) { return ReadOption("columns", 1, 3, 1, store); }
int ReadCardBacks(SettingsStore& store) { return ReadOption("cardbacks", 1, 7, 1, store); }
int ReadDealSpeed(SettingsStore& store) { return ReadOption("dealspeed", 1, 5, 3, store); }
int ReadSound(SettingsStore& store) { return ReadOption("sound", 0, 1, 1, store); }

int ReadColumns(const std::string& fileName) { return ReadColumns(FileStore(fileName)); }
int ReadCardBacks(const std::string& fileName) { return ReadCardBacks(FileStore(fileName)); }
int ReadDealSpeed(const std::string& fileName) { return ReadDealSpeed(FileStore(fileName)); }
int ReadSound(const std::string& fileName) { return ReadSound(FileStore(fileName)); }

}  // namespace settings
