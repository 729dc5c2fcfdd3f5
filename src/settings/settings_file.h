#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "settings/settings_store.h"

namespace settings {

// The settings file as this copy of the game sees it. It is read once and
// kept; it is read again only when the file on disk has changed (another copy
// of the game, or a hand edit), so a start opens it once. Every write goes
// straight through, reloading the file under the folder lock. A write that
// fails stays in memory on top of what the file holds, so the game plays on
// with it, and goes out with the next write that succeeds.
class SettingsFile : public SettingsStore {
  public:
    explicit SettingsFile(std::string path);

    // The one instance for `fileName`, shared by everything that names it.
    static SettingsFile& At(const std::string& fileName);

    const std::string& path() const { return path_; }

    std::optional<std::string> Find(const std::string& section, const std::string& key) override;

    // One replacement of the file for all of `settings`. When the file cannot be
    // written the values are kept in memory; a name that cannot be stored keeps nothing.
    bool Write(const std::vector<Setting>& settings) override;
    bool Write(const std::string& section, const std::string& key, const std::string& value);

  private:
    void Refresh();
    bool Apply(std::string& bytes, const std::vector<Setting>& settings) const;

    std::string path_;
    std::string bytes_;  // the file's bytes with the unsaved writes applied
    platform::FileStamp stamp_;
    bool loaded_ = false;
    bool mustReread_ = true;
    std::vector<Setting> unsaved_;
};

}  // namespace settings
