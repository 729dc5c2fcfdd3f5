#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/settings_store.h"

namespace settings {

// Settings held in memory only, in the settings file's own format: for a game
// that must not touch the player's file (the coach's demo, tests).
class MemorySettings : public SettingsStore {
  public:
    explicit MemorySettings(std::string bytes = "");

    // What a file holding these settings would hold.
    const std::string& bytes() const { return bytes_; }

    std::optional<std::string> Find(const std::string& section, const std::string& key) override;
    bool Write(const std::vector<Setting>& settings) override;

  private:
    std::string bytes_;
};

// Every key of the game's two sections that `from` holds, stored in `to`.
void CopyGameSettings(SettingsStore& from, SettingsStore& to);

}  // namespace settings
