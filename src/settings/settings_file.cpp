#include "settings/settings_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "platform/ini.h"

namespace settings {

namespace {

// Text the game cannot take lines from: UTF-16 (its NUL bytes, its byte-order
// marks), NUL bytes of any kind, or lines ended by a carriage return alone.
bool Unreadable(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
    if (bytes.find('\0') != std::string_view::npos) return true;
    const auto cr = bytes.find('\r');
    return cr != std::string_view::npos && cr + 1 < bytes.size() &&
           bytes.find('\n') == std::string_view::npos;
}

std::string BaseOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

SettingsFile::SettingsFile(std::string path)
    : path_(std::move(path)), sections_{"configuration", "values"} {}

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
    // A file changed within the clock's tick is read again at each look; not one
    // that takes long to read.
    mustReread_ = platform::IsRecent(now) && now.size <= kLargeFile;
    loaded_ = true;
    unreadable_ = Unreadable(bytes);
    index_ =
        platform::ini::Index(unreadable_ ? std::string_view() : std::string_view(bytes), sections_);
    for (const Setting& s : unsaved_) index_.Set(s.section, s.key, s.value);

    const std::string where = BaseOf(path_) + " in the folder " + platform::FolderOf(path_);
    if (unreadable_ && !unreadableTold_) {
        unreadableTold_ = true;
        notice_ = "The settings file " + where +
                  " could not be read: it is not plain text with line ends the game knows.\n"
                  "The game uses its defaults and keeps that file as " +
                  BaseOf(path_) + ".unreadable beside the new one.";
    } else if (bytes.size() > static_cast<size_t>(kLargeFile) && !largeTold_) {
        largeTold_ = true;
        notice_ = "The settings file " + where + " holds " + std::to_string(bytes.size() >> 20) +
                  " MB, far more than any settings file.\n"
                  "The game takes its settings from it, and a change rewrites only its own "
                  "value.";
    }
}

std::string SettingsFile::TakeNotice() {
    Refresh();
    return std::exchange(notice_, std::string());
}

bool SettingsFile::Apply(std::string& bytes, const std::vector<Setting>& settings) const {
    std::vector<platform::ini::Assignment> assignments;
    assignments.reserve(settings.size());
    for (const Setting& s : settings) assignments.push_back({s.section, s.key, s.value});
    return platform::ini::SetValues(bytes, assignments);
}

std::optional<std::string> SettingsFile::Find(const std::string& section, const std::string& key) {
    Refresh();
    if (!index_.Covers(section)) {
        // A section not kept yet: read again, keeping it too.
        sections_.push_back(section);
        loaded_ = false;
        Refresh();
    }
    const std::string* value = index_.Find(section, key);
    if (value == nullptr) return std::nullopt;
    return *value;
}

bool SettingsFile::Write(const std::vector<Setting>& settings) {
    std::string probe;
    if (!Apply(probe, settings)) return false;

    problem_.clear();
    std::string copyProblem;
    const bool written = platform::UpdateFileAtomically(path_, [&](std::string& bytes) {
        if (Unreadable(bytes)) {
            // Not replaced before the player's file is safe beside it.
            std::string reason;
            if (!platform::WriteFileAtomically(path_ + ".unreadable", bytes, &reason)) {
                copyProblem = reason;
                return false;
            }
            bytes.clear();
        }
        return Apply(bytes, unsaved_) && Apply(bytes, settings);
    });
    if (written) {
        unsaved_.clear();
    } else {
        unsaved_.insert(unsaved_.end(), settings.begin(), settings.end());
        const int code = platform::LastWriteError();
        problem_ = "Cannot write " + BaseOf(path_) + " in the folder " + platform::FolderOf(path_) +
                   ": " +
                   (copyProblem.empty() ? std::string(std::strerror(code != 0 ? code : EIO))
                                        : copyProblem) +
                   ".";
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
