/*
 * Reads whole files and replaces them by way of a temporary file beside the target, renamed over
 * it at the end, so a write that fails leaves the old content as it was. WriteFileAtomically,
 * LayOutFile and UpdateFileAtomically take the FolderLock and then call WriteUnlocked, which takes
 * none itself. The last two read under that same lock, so what they decide rests on the content
 * they replace. Error numbers travel in a thread-local beside the optional message text.
 */
#include "platform/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <filesystem>
#include <fstream>
#include <iterator>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string BaseOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// ".hi1.dat.tmp": the start of every temporary file a save of `path` makes.
std::string TempPrefix(const std::string& path) { return "." + BaseOf(path) + ".tmp"; }

// The last failure's error number, for callers that word the message themselves.
thread_local int lastCode = 0;

// The number is kept even when no text is wanted: LayOutFile passes null and words its reason from
// the number.
void SetError(std::string* error, const std::string& what, int code) {
    lastCode = code;
    if (error != nullptr) *error = what + ": " + std::strerror(code);
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    return ReadRegularFile(path, bytes) == ReadResult::kRead;
}

#ifdef _WIN32

ReadResult ReadRegularFile(const std::string& path, std::string& bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(path, ec);
    // Tested before ec, since a missing file may set ec as well.
    if (st.type() == fs::file_type::not_found) return ReadResult::kMissing;
    if (ec || st.type() != fs::file_type::regular) return ReadResult::kUnreadable;
    std::ifstream in(path, std::ios::binary);
    if (!in) return ReadResult::kUnreadable;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return ReadResult::kUnreadable;
    bytes = std::move(content);
    return ReadResult::kRead;
}

namespace {

bool WriteUnlocked(const std::string& path, std::string_view bytes, std::string* error) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(target, ec);
    if (st.type() != fs::file_type::not_found && st.type() != fs::file_type::regular &&
        st.type() != fs::file_type::symlink) {
        if (error) *error = "cannot write " + path + ": not a plain file";
        return false;
    }
    if (st.type() == fs::file_type::regular &&
        (st.permissions() & fs::perms::owner_write) == fs::perms::none) {
        if (error) *error = "cannot write " + path + ": the file is read-only";
        return false;
    }
    const fs::path temp = fs::path(target).concat(".tmp");
    {
        // The inner scope closes the stream before the rename, as Windows generally refuses to
        // rename a file that is open.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            if (error) *error = "cannot write " + temp.string();
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        // A second error code, so the removal cannot overwrite the one the message is made from.
        std::error_code ignored;
        fs::remove(temp, ignored);
        if (error) *error = "cannot replace " + path + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

// Nothing to collect here: the temporary name is fixed, and the next save of the same path
// truncates a leftover.
int RemoveStaleTempFiles(const std::string&) { return 0; }

FileStamp StampOf(const std::string& path) {
    namespace fs = std::filesystem;
    FileStamp stamp;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) return stamp;
    stamp.exists = true;
    stamp.size = static_cast<long long>(size);
    stamp.modifiedNs = fs::last_write_time(path, ec).time_since_epoch().count();
    return stamp;
}

bool IsRecent(const FileStamp&) { return true; }

#else

ReadResult ReadRegularFile(const std::string& path, std::string& bytes) {
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // O_NOFOLLOW makes opening a link fail, so a link counts as unreadable; UpdateFileAtomically
    // picks it out again with lstat.
    if (fd < 0) {
        lastCode = errno;
        return errno == ENOENT ? ReadResult::kMissing : ReadResult::kUnreadable;
    }
    struct stat st {};
    // Asks the open descriptor, not the path, so the file checked is the one that gets read. If
    // fstat fails, st is still all zero and the code becomes EINVAL.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        lastCode = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return ReadResult::kUnreadable;
    }
    std::string content;
    // The size is only a hint for the allocation; the loop reads until end of file, so a file that
    // grows meanwhile still fits.
    content.reserve(static_cast<size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return ReadResult::kUnreadable;
        }
        content.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    // Handed over only after a full read: on failure the caller's string is untouched.
    bytes = std::move(content);
    return ReadResult::kRead;
}

namespace {

// One write may take only part of the data: if 4096 of 10000 bytes go out, p moves on by 4096 and
// 5904 are left for the next round. A signal that interrupts the call just repeats it.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool WriteUnlocked(const std::string& target, std::string_view bytes, std::string* error) {
    // The path as given is replaced: a link is swapped for a file of our own,
    // so nothing it pointed at is ever written.
    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    const bool regular = exists && S_ISREG(old.st_mode);
    if (exists && !regular && !S_ISLNK(old.st_mode)) {
        SetError(error, "cannot write " + target, S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
        return false;
    }
    // Renaming over a file ignores its read-only flag; a player who protected a file
    // means it to stay as it is.
    if (regular) {
        int code = 0;
        // The mode bits are looked at too, so the flag also holds for the superuser.
        if ((old.st_mode & 0222) == 0)
            code = EACCES;
        else if (::access(target.c_str(), W_OK) != 0)
            code = errno;
        if (code != 0) {
            SetError(error, "cannot write " + target, code);
            return false;
        }
    }

    // The temporary file goes in the target's own folder because a rename cannot cross file
    // systems.
    const std::string dir = FolderOf(target);
    std::string temp;
    int fd = -1;
    // O_EXCL refuses a name that exists, so a leftover is stepped over, not reused: process 4321
    // saving hi1.dat tries ".hi1.dat.tmp4321_0", then ".hi1.dat.tmp4321_1". Any error but EEXIST
    // would meet the next name too and ends the loop.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = dir + "/" + TempPrefix(target) + std::to_string(::getpid()) + "_" +
               std::to_string(attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int code = errno;
        SetError(error, "cannot create a file in " + dir, code);
        return false;
    }

    // Takes errno first, since close and unlink may change it.
    auto fail = [&](const std::string& what) {
        const int code = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        SetError(error, what, code);
        return false;
    };

    // Carries over the old file's mode, so one kept at 0600 does not widen to what the umask
    // allows. It comes before the first byte is written, and a refusal does not stop the save.
    if (regular) (void)::fchmod(fd, old.st_mode & 07777);
    if (!WriteAll(fd, bytes)) return fail("cannot write " + target);
    // The data must reach the disk before the rename; otherwise a power cut could leave the name
    // on an empty or partial file.
    if (::fsync(fd) != 0) return fail("cannot write " + target);
    const int closed = ::close(fd);
    // A descriptor is not closed twice, even after a failed close; -1 makes fail skip it.
    fd = -1;
    if (closed != 0) return fail("cannot write " + target);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("cannot replace " + target);

    // Make the rename itself last across a power cut; failure here changes nothing we can fix.
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        (void)::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace

FileStamp StampOf(const std::string& path) {
    FileStamp stamp;
    struct stat st {};
    // lstat stamps a link itself, not what it points at.
    if (::lstat(path.c_str(), &st) != 0) return stamp;
    stamp.exists = true;
    stamp.device = static_cast<long long>(st.st_dev);
    stamp.inode = static_cast<long long>(st.st_ino);
    stamp.size = static_cast<long long>(st.st_size);
    stamp.modifiedNs = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    // The change time also catches an edit whose modification time was set back afterwards.
    stamp.changedNs = st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec;
    return stamp;
}

bool IsRecent(const FileStamp& stamp) {
    if (!stamp.exists) return false;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const long long nowNs = now.tv_sec * 1000000000LL + now.tv_nsec;
    // File times advance in coarse ticks of a few milliseconds; two seconds is ample.
    constexpr long long kMarginNs = 2000000000LL;
    // With the clock at 10.0 s the limit is 8.0 s: a change at 8.5 s is recent, one at 7.9 s is
    // not. A time ahead of the clock counts as recent too.
    return std::max(stamp.modifiedNs, stamp.changedNs) > nowNs - kMarginNs;
}

int RemoveStaleTempFiles(const std::string& path) {
    // A save in progress holds the lock, so under it every temporary file is stale.
    FolderLock lock(path, 200);
    // Without the lock a temporary file may belong to a running save, so none is touched.
    if (!lock.held()) return 0;
    const std::string dir = FolderOf(path);
    const std::string prefix = TempPrefix(path);
    DIR* folder = ::opendir(dir.c_str());
    if (folder == nullptr) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        // Saves add a process id and attempt number, so a name that is just the prefix is not one
        // of theirs and stays.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string full = dir + "/" + name;
        struct stat st {};
        if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(full.c_str()) == 0)
            ++removed;
    }
    ::closedir(folder);
    return removed;
}

#endif

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
    FolderLock lock(path);
    return WriteUnlocked(path, bytes, error);
}

// A successful write does not reset the number, so it means something only right after a failure
// on the same thread.
int LastWriteError() { return lastCode; }

bool LayOutFile(const std::string& path, std::string_view bytes, std::string* reason) {
    FolderLock lock(path);
    std::string present;
    switch (ReadRegularFile(path, present)) {
        case ReadResult::kMissing:
            break;
        case ReadResult::kUnreadable:
            return true;  // not ours to replace
        case ReadResult::kRead:
            // Only a file cut short is completed. For "abcdef", an empty file or "abc" is written
            // anew; "abx", "abcdef" itself or anything longer stays, and that counts as success.
            if (present.size() >= bytes.size() || !bytes.starts_with(present)) return true;
            break;
    }
    lastCode = 0;
    if (WriteUnlocked(path, bytes, nullptr)) return true;
    // Not every failure records a number; the reset above keeps an older one from showing, and EIO
    // fills the gap.
    if (reason != nullptr) *reason = std::strerror(lastCode != 0 ? lastCode : EIO);
    return false;
}

bool UpdateFileAtomically(const std::string& path,
                          const std::function<bool(std::string& bytes)>& change,
                          std::string* error) {
    FolderLock lock(path);
    std::string bytes;
    lastCode = 0;
    const ReadResult read = ReadRegularFile(path, bytes);
    if (read == ReadResult::kUnreadable) {
        // A link is replaced, not read: it starts from nothing like a missing file.
        bool link = false;
#ifndef _WIN32
        struct stat st {};
        link = ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
#endif
        if (!link) {
            SetError(error, "cannot read " + path, lastCode != 0 ? lastCode : EINVAL);
            return false;
        }
    }
    if (read != ReadResult::kRead) bytes.clear();
    // The callback edits the bytes in place while the lock is held. When it returns false nothing
    // is written and `error` stays as it was, unlike after a failed read or write.
    if (!change(bytes)) return false;
    return WriteUnlocked(path, bytes, error);
}

}  // namespace platform
