/*
 * Keeps settings as INI text in a string, searched on each lookup and replaced on a successful
 * write, and copies the game's known settings from one store to another.
 */
#include "settings/memory_settings.h"

#include <utility>

#include "platform/ini.h"
#include "settings/settings.h"

namespace settings {

MemorySettings::MemorySettings(std::string bytes) : bytes_(std::move(bytes)) {}

std::optional<std::string> MemorySettings::Find(const std::string& section,
                                                const std::string& key) {
    return platform::ini::FindValue(bytes_, section, key);
}

bool MemorySettings::Write(const std::vector<Setting>& settings) {
    // Changes go to a copy, so one failed setting leaves the stored text as it was, with none of
    // the batch applied.
    std::string bytes = bytes_;
    for (const Setting& s : settings)
        if (!platform::ini::SetValue(bytes, s.section, s.key, s.value)) return false;
    bytes_ = std::move(bytes);
    return true;
}

void CopyGameSettings(SettingsStore& from, SettingsStore& to) {
    // Only values found in the source are collected; missing ones are left out of the write rather
    // than sent as blanks.
    std::vector<Setting> found;
    for (const char* key : {"cardbacks", "columns", "dealspeed", "name", "sound"})
        if (auto value = from.Find(kConfiguration, key))
            found.push_back({kConfiguration, key, *value});
    for (int index = 1; index <= kValueCount; ++index)
        if (auto value = from.Find(kValues, ValueKey(index)))
            found.push_back({kValues, ValueKey(index), *value});
    to.Write(found);
}

}  // namespace settings
