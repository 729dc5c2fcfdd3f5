#pragma once

#include <string>

namespace platform {

// The folder holding `path`'s file: "." for a bare name.
std::string FolderOf(const std::string& path);

// An advisory lock shared by every copy of the game, held on the folder that
// holds `path` (no extra file is made there). Waits at most `waitMs`; when the
// lock cannot be had in that time the holder goes on without it rather than
// freezing the game. Re-entrant within the process.
class FolderLock {
  public:
    explicit FolderLock(const std::string& path, int waitMs = 2000);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }

  private:
    int fd_ = -1;
    bool held_ = false;
    std::string key_;
};

}  // namespace platform
