#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/ini.h"
#include "settings/settings_store.h"

namespace settings {

// The settings file as this copy of the game sees it. It is read once into an
// index of its keys; it is read again only when the file on disk has changed
// (another copy of the game, or a hand edit), so a start opens it once. Every
// write goes straight through, reloading the file under the folder lock and
// changing only the values written. A write that fails stays in memory on top
// of what the file holds, so the game plays on with it, and goes out with the
// next write that succeeds.
//
// A file that is no text the game can read (UTF-16, NUL bytes, old Mac line
// ends) counts as empty; the first write keeps a copy of it beside the new one
// as FIVELET.INI.unreadable. Such a file, and one far larger than any settings
// file, are told to the player once (Notice).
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
    std::string WriteProblem() const override { return problem_; }

    // Something about the file the player should hear once, or empty; given out once.
    std::string TakeNotice();

    // Larger than this, a settings file is damage or a mistake.
    static constexpr long long kLargeFile = 1 << 20;

  private:
    void Refresh();
    bool Apply(std::string& bytes, const std::vector<Setting>& settings) const;

    std::string path_;
    platform::ini::Index index_;  // the file's keys with the unsaved writes on top
    // The sections kept in the index: the game's own, and any other asked for.
    std::vector<std::string> sections_;
    bool unreadable_ = false;  // the file as last read
    std::string notice_;
    bool unreadableTold_ = false, largeTold_ = false;
    std::string problem_;
    platform::FileStamp stamp_;
    bool loaded_ = false;
    bool mustReread_ = true;
    std::vector<Setting> unsaved_;
};

}  // namespace settings
