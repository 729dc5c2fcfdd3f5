#pragma once

#include <optional>
#include <string>
#include <vector>

namespace settings {

// One key=value to store in a section.
struct Setting {
    std::string section;
    std::string key;
    std::string value;
};

// Where the settings are kept: what the game core reads and writes them
// through. The program's is the settings file (SettingsFile); the rules for
// what is read and written (defaults, ranges, the values table) are the free
// functions of settings.h over it.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    // The value of `key` with the blanks around it removed; nullopt when missing.
    virtual std::optional<std::string> Find(const std::string& section, const std::string& key) = 0;

    // Stores the settings in order, as one write per key would leave them. False
    // when a name cannot be stored or the store could not be written.
    virtual bool Write(const std::vector<Setting>& settings) = 0;

    // After a failed Write: what went wrong, naming the file, its folder and the
    // reason, for the player; empty when there is nothing more to say.
    virtual std::string WriteProblem() const { return {}; }
};

}  // namespace settings
