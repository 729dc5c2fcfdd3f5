#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/folder_lock.h"

namespace platform {

enum class ReadResult {
    kRead,        // a regular file, read whole
    kMissing,     // nothing there
    kUnreadable,  // a folder, a pipe, a device, a link, or an error while reading
};

// Reads a regular file whole. Links are not followed and a pipe never blocks:
// whatever is not a plain file counts as unreadable. `bytes` changes only on kRead.
ReadResult ReadRegularFile(const std::string& path, std::string& bytes);

// ReadRegularFile(...) == kRead.
bool ReadWholeFile(const std::string& path, std::string& bytes);

// Writes `bytes` to a temporary file beside `path`, flushes it and renames it
// over `path` (over a link itself, never through it), then flushes the folder,
// so a crash, a power cut or a full disk never leaves half a file behind.
// Takes the folder's lock for the write. On failure the old file is untouched,
// the temporary file is removed and, when `error` is given, it receives a short
// reason. A folder, pipe or other non-file at `path` is refused.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::string* error = nullptr);

// Reload, change and replace under one lock, so another copy of the game writing
// the same file in between is never lost. `change` gets the current bytes (empty
// for a missing file) and returns false to leave the file alone. An existing file
// that cannot be read is never replaced.
bool UpdateFileAtomically(const std::string& path,
                          const std::function<bool(std::string& bytes)>& change,
                          std::string* error = nullptr);

// The error number of the last write of this thread that failed, so a caller
// can word the reason its own way.
int LastWriteError();

// Puts `bytes` at `path` when nothing is there, or when what is there is a copy
// of them cut short (shorter, and their start), as a full disk left it; any other
// file is the player's and stays. Written like WriteFileAtomically. On failure
// `reason` receives the system's words for it ("No space left on device").
bool LayOutFile(const std::string& path, std::string_view bytes, std::string* reason = nullptr);

// What tells one version of a file on disk from another.
struct FileStamp {
    bool exists = false;
    long long device = 0, inode = 0, size = 0, modifiedNs = 0, changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of `path` itself (a link is not followed).
FileStamp StampOf(const std::string& path);

// True when `stamp` is so young that a second change within the same tick of the
// file-system clock could carry the very same stamp: such a file must be read again.
bool IsRecent(const FileStamp& stamp);

// Removes the temporary files an interrupted save of `path` left behind. Only
// while no other copy of the game is saving there; returns how many went.
int RemoveStaleTempFiles(const std::string& path);

}  // namespace platform
