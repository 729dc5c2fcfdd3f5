#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "settings/settings_store.h"

namespace settings {

inline constexpr char kSettingsFileName[] = "FIVELET.INI";
inline constexpr char kConfiguration[] = "configuration";
inline constexpr char kValues[] = "values";

// ValueTable indices (1-based, as the rules count them).
enum ValueIndex : int {
    kAce = 1,  // 2..13 are the ranks two to king
    kKing = 13,
    kOnePair = 14,
    kTwoPairs = 15,
    kPrial = 16,
    kFullHouse = 17,
    kRun = 18,
    kFlush = 19,
    kFivelet = 20,
    kBonReq = 21,
    kBonVal = 22,
    kDraws = 23,
};
inline constexpr int kValueCount = 23;

// The points of every rank and row, the bonus rule and the draws per deal.
// Held in 32 bits so a hand-edited file can never make a sum wrap.
class ValueTable {
  public:
    int32_t& operator[](int index) { return entries_[index]; }
    int32_t operator[](int index) const { return entries_[index]; }
    bool operator==(const ValueTable&) const = default;

  private:
    std::array<int32_t, kValueCount + 1> entries_{};  // [0] unused
};

// Key of ValueTable entry `index` (1..23): "aces", "twos", ... "draws".
const char* ValueKey(int index);
// Default text written on a first start for entry `index`.
const char* ValueDefault(int index);
// The table a first start's defaults give.
ValueTable DefaultValueTable();

// The file-name forms below work on SettingsFile::At(fileName), the one copy of
// that file the program keeps; the store forms on whatever store is handed in.

// The seven-argument reader. Integer mode when `modeAndIntResult` is nonzero
// on entry: it receives the value (or `intFallback`). Text mode when it is
// zero: `textResult` receives at most 254 characters (or `textFallback`).
void ReadSetting(const std::string& section, const std::string& key, int intFallback,
                 const std::string& textFallback, std::string& textResult, int& modeAndIntResult,
                 const std::string& fileName);
void ReadSetting(const std::string& section, const std::string& key, int intFallback,
                 const std::string& textFallback, std::string& textResult, int& modeAndIntResult,
                 SettingsStore& store);

// Convenience forms of ReadSetting.
int ReadIntSetting(const std::string& section, const std::string& key, const std::string& fileName);
int ReadIntSetting(const std::string& section, const std::string& key, SettingsStore& store);
std::string ReadTextSetting(const std::string& section, const std::string& key,
                            const std::string& textFallback, const std::string& fileName);
std::string ReadTextSetting(const std::string& section, const std::string& key,
                            const std::string& textFallback, SettingsStore& store);

// Stores key=value; on failure shows "Error updating INI file!" / "ERROR!" /
// style 16 and carries on. Returns whether the write succeeded (callers that
// follow the original rules ignore it).
bool WriteSetting(const std::string& section, const std::string& fileName, const std::string& key,
                  const std::string& value, platform::MessageBoxPort& messages);
bool WriteSetting(const std::string& section, SettingsStore& store, const std::string& key,
                  const std::string& value, platform::MessageBoxPort& messages);
// Several settings of one action in one write: on failure one message, naming the
// file and the reason, and the values kept in memory.
bool WriteSettings(const std::vector<Setting>& settings, SettingsStore& store,
                   platform::MessageBoxPort& messages);

// The 28 keys with their default texts, as writing them in a first start's
// order leaves the file, in one replacement of it. A failure is shown once and
// the defaults are kept in memory; returns whether the file was written.
bool WriteAllDefaults(const std::string& fileName, platform::MessageBoxPort& messages);
bool WriteAllDefaults(SettingsStore& store, platform::MessageBoxPort& messages);

// True when the file holds none of the game's settings yet.
bool IsFirstStart(const std::string& fileName);
bool IsFirstStart(SettingsStore& store);

// Removes what writes of the file that were cut short left behind; for the start
// of the program. Returns how many files went.
int RemoveStaleTempFiles(const std::string& fileName);

// Largest number LoadValueTable stores. A hand-edited file may hold any digits; capping
// them here keeps every sum of the score sheet far inside 32 bits.
inline constexpr int32_t kMaxFileValue = 1000000;

// Reads the 23 values keys in integer mode into `table` (each capped at kMaxFileValue).
void LoadValueTable(ValueTable& table, const std::string& fileName);
void LoadValueTable(ValueTable& table, SettingsStore& store);

// The number-to-text form that puts a blank before a non-negative number
// (" 2", " 50", "-3").
std::string SignedText(long long n);

// Option reads: a missing key or a value outside the option's range gives the
// key's default, so a hand-edited file never crashes the program.
int ReadColumns(const std::string& fileName);    // 1..3, default 1
int ReadCardBacks(const std::string& fileName);  // 1..7, default 1
int ReadDealSpeed(const std::string& fileName);  // 1..5, default 3
int ReadSound(const std::string& fileName);      // 0..1, default 1
int ReadColumns(SettingsStore& store);
int ReadCardBacks(SettingsStore& store);
int ReadDealSpeed(SettingsStore& store);
int ReadSound(SettingsStore& store);

}  // namespace settings
