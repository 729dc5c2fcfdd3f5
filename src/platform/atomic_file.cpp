#include "platform/atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#ifdef _WIN32
#include <filesystem>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    bytes = std::move(content);
    return true;
}

#ifdef _WIN32

// std::filesystem::rename replaces an existing file there (MoveFileEx), which is
// as close to an atomic replacement as the platform offers.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code ec;
    if (fs::exists(target, ec) &&
        (fs::status(target, ec).permissions() & fs::perms::owner_write) == fs::perms::none) {
        if (error) *error = "cannot write " + path + ": the file is read-only";
        return false;
    }
    const fs::path temp = fs::path(target).concat(".tmp");
    {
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
        std::error_code ignored;
        fs::remove(temp, ignored);
        if (error) *error = "cannot replace " + path + ": " + ec.message();
        return false;
    }
    return true;
}

#else

namespace {

void SetError(std::string* error, const std::string& what, int code) {
    if (error != nullptr) *error = what + ": " + std::strerror(code);
}

// Writing through a symbolic link must replace the file it points to, not the link.
std::string ResolveTarget(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (realpath(path.c_str(), resolved) != nullptr) return resolved;
    }
    return path;
}

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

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

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
    const std::string target = ResolveTarget(path);

    // Renaming over a file ignores its read-only flag; a player who protected a file
    // means it to stay as it is.
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // The mode bits are looked at too, so the flag also holds for the superuser.
    if (exists) {
        int code = 0;
        if ((old.st_mode & 0222) == 0)
            code = EACCES;
        else if (::access(target.c_str(), W_OK) != 0)
            code = errno;
        if (code != 0) {
            SetError(error, "cannot write " + target, code);
            return false;
        }
    }

    const std::string dir = DirectoryOf(target);
    const std::string base = target.substr(target.find_last_of('/') + 1);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp =
            dir + "/." + base + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int code = errno;
        SetError(error, "cannot create a file in " + dir, code);
        return false;
    }

    auto fail = [&](const std::string& what) {
        const int code = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        SetError(error, what, code);
        return false;
    };

    if (exists) (void)::fchmod(fd, old.st_mode & 07777);
    if (!WriteAll(fd, bytes)) return fail("cannot write " + target);
    if (::fsync(fd) != 0) return fail("cannot write " + target);
    const int closed = ::close(fd);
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

#endif

}  // namespace platform
