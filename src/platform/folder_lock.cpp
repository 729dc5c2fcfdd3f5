#include "platform/folder_lock.h"

namespace platform {

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace platform

#ifdef _WIN32

namespace platform {

FolderLock::FolderLock(const std::string&, int) : held_(true) {}
FolderLock::~FolderLock() = default;

}  // namespace platform

#else

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <map>

namespace platform {

namespace {

struct HeldLock {
    int fd = -1;
    int depth = 0;
};

// Keyed by the folder's device and inode. flock() conflicts between two
// descriptors of one process too, so a nested lock must reuse the first.
std::map<std::string, HeldLock>& HeldLocks() {
    static std::map<std::string, HeldLock> held;
    return held;
}

}  // namespace

FolderLock::FolderLock(const std::string& path, int waitMs) {
    const std::string dir = FolderOf(path);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // no folder: the write that follows fails on its own
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return;
    }
    key_ = std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
    auto found = HeldLocks().find(key_);
    if (found != HeldLocks().end()) {
        ::close(fd);
        ++found->second.depth;
        held_ = true;
        return;
    }
    // Saves take milliseconds; a copy that holds the lock much longer is stuck.
    int waited = 0;
    int pause = 1;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd);
            key_.clear();
            return;
        }
        if (waited >= waitMs) {
            ::close(fd);
            key_.clear();
            return;
        }
        const timespec nap{0, pause * 1000000L};
        ::nanosleep(&nap, nullptr);
        waited += pause;
        if (pause < 16) pause *= 2;
    }
    fd_ = fd;
    held_ = true;
    HeldLocks()[key_] = HeldLock{fd, 1};
}

FolderLock::~FolderLock() {
    if (!held_ || key_.empty()) return;
    auto found = HeldLocks().find(key_);
    if (found == HeldLocks().end()) return;
    if (--found->second.depth > 0) return;
    ::close(found->second.fd);  // closing the last descriptor releases the lock
    HeldLocks().erase(found);
}

}  // namespace platform

#endif
