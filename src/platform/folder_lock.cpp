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
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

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

// Waits in the kernel's queue for the lock instead of polling for it: a poll
// can keep missing the moment between two saves of a copy that saves in a
// tight loop. A helper thread makes the blocking call, so the wait can still
// end after `waitMs`; abandoned, it lets the lock go as soon as it gets it.
bool WaitForLock(int fd, int waitMs) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    struct Wait {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        bool locked = false;
    };
    auto wait = std::make_shared<Wait>();
    // The copy shares the open file, and so the lock, with `fd`.
    const int waiterFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (waiterFd < 0) return false;
    std::thread([wait, waiterFd] {
        int result;
        do {
            result = ::flock(waiterFd, LOCK_EX);
        } while (result != 0 && errno == EINTR);
        std::lock_guard lock(wait->mutex);
        wait->finished = true;
        wait->locked = result == 0;
        // Taken in time, `fd` keeps it; abandoned, this was the last
        // descriptor of the open file, and closing it lets the lock go.
        ::close(waiterFd);
        wait->done.notify_all();
    }).detach();
    std::unique_lock lock(wait->mutex);
    if (!wait->done.wait_for(lock, std::chrono::milliseconds(waitMs),
                             [&] { return wait->finished; }))
        return false;
    return wait->locked;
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
    if (!WaitForLock(fd, waitMs)) {
        ::close(fd);
        key_.clear();
        return;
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
