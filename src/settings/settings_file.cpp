#include "settings/settings_file.h"

#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "platform/ini.h"

namespace settings {

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {}

SettingsFile& SettingsFile::At(const std::string& fileName) {
    // Keyed by the full path: a bare name means a different file after a change
    // of the working folder.
    std::error_code ec;
    std::string key = std::filesystem::absolute(fileName, ec).lexically_normal().string();
    if (ec) key = fileName;
    static std::map<std::string, std::unique_ptr<SettingsFile>> files;
    auto& file = files[key];
    if (!file) file = std::make_unique<SettingsFile>(key);
    return *file;
}

void SettingsFile::Refresh() {
    const platform::FileStamp now = platform::StampOf(path_);
    if (loaded_ && !mustReread_ && now == stamp_) return;
    std::string bytes;
    if (platform::ReadRegularFile(path_, bytes) != platform::ReadResult::kRead) bytes.clear();
    // The stamp taken before reading: a change during the read shows as a new stamp.
    stamp_ = now;
    mustReread_ = platform::IsRecent(now);
    loaded_ = true;
    Apply(bytes, unsaved_);
    bytes_ = std::move(bytes);
}

bool SettingsFile::Apply(std::string& bytes, const std::vector<Setting>& settings) const {
    for (const Setting& s : settings)
        if (!platform::ini::SetValue(bytes, s.section, s.key, s.value)) return false;
    return true;
}

std::optional<std::string> SettingsFile::Find(const std::string& section, const std::string& key) {
    Refresh();
    return platform::ini::FindValue(bytes_, section, key);
}

bool SettingsFile::Write(const std::vector<Setting>& settings) {
    std::string probe;
    if (!Apply(probe, settings)) return false;

    const bool written = platform::UpdateFileAtomically(path_, [&](std::string& bytes) {
        return Apply(bytes, unsaved_) && Apply(bytes, settings);
    });
    if (written) {
        unsaved_.clear();
    } else {
        unsaved_.insert(unsaved_.end(), settings.begin(), settings.end());
    }
    // Read again at the next look: the file is new, or the unsaved values must
    // go on top of it.
    mustReread_ = true;
    loaded_ = false;
    return written;
}

bool SettingsFile::Write(const std::string& section, const std::string& key,
                         const std::string& value) {
    return Write(std::vector<Setting>{{section, key, value}});
}

}  // namespace settings
