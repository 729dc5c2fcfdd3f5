/*
 * Exercises whole-file reading, atomic replacement, updating under a lock, laying out a shipped
 * file and clearing stale temporary files, on real files. Each test works in its own temporary
 * folder and checks two things: the content left behind, and the number of entries in the folder,
 * which shows up a forgotten temporary file. Failure paths are provoked for real, by permissions,
 * folders, pipes and a file size limit set in a forked child. The tests of locking also fork,
 * because they need a second process to compete with. A child reports back only through its exit
 * status, a pipe or the files it leaves.
 */
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

using platform::ReadRegularFile;
using platform::ReadResult;
using platform::ReadWholeFile;
using platform::UpdateFileAtomically;
using platform::WriteFileAtomically;
using testsupport::TempDir;

namespace {

// The iterator skips "." and ".." but yields names with a leading dot, so a hidden temporary file
// such as ".hi1.dat.tmp17_3" is counted too. Subfolders count as one entry and are not entered.
int EntriesIn(const std::filesystem::path& dir) {
    int n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

TEST(AtomicFile, ReplacesContentAndLeavesNoTemporaryFile) {
    TempDir dir;
    const std::string path = dir.file("hi.dat");
    // The length is given because the literal holds a NUL: a, NUL, b, CR and LF make 5 bytes,
    // while a plain C string would end after the first.
    std::string bytes("a\0b\r\n", 5);
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
    ASSERT_TRUE(WriteFileAtomically(path, "shorter"));
    std::string read;
    ASSERT_TRUE(ReadWholeFile(path, read));
    EXPECT_EQ(read, "shorter");
    // A temporary file left by either write would make this 2 or more.
    EXPECT_EQ(EntriesIn(dir.path()), 1);
}

TEST(AtomicFile, KeepsThePermissionsOfTheFileItReplaces) {
    TempDir dir;
    const std::string path = dir.file("FIVELET.INI");
    dir.Write("FIVELET.INI", "old");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries. A new file made under the
    // common umask 022 would have 0644 or 0600, so 0640 shows that the old mode was carried over.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(AtomicFile, ReplacesASymbolicLinkAndNeverWritesThroughIt) {
    TempDir dir;
    dir.Write("real.ini", "old");
    std::filesystem::create_symlink(dir.file("real.ini"), dir.file("link.ini"));
    ASSERT_TRUE(WriteFileAtomically(dir.file("link.ini"), "new"));
    // The name itself must become a plain file. Writing through the link would instead have
    // changed real.ini, which the last check rules out.
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file("link.ini")));
    EXPECT_EQ(dir.Read("link.ini"), "new");
    EXPECT_EQ(dir.Read("real.ini"), "old");
}

TEST(AtomicFile, FailuresGiveAReasonAndKeepTheOldFile) {
    TempDir dir;
    std::string reason;
    // The folder "missing" is never created, so there is nowhere to put even a temporary file. The
    // reason has to name the path that failed.
    EXPECT_FALSE(WriteFileAtomically(dir.file("missing/hi.dat"), "x", &reason));
    EXPECT_NE(reason.find("missing"), std::string::npos) << reason;

    dir.Write("hi.dat", "old");
    ::chmod(dir.file("hi.dat").c_str(), 0444);
    // Cleared so that the text of the first failure cannot satisfy the check after the second.
    reason.clear();
    // A rename needs write permission on the folder, not on the file it replaces, so a bare rename
    // would succeed here. The refusal has to come from looking at the read-only file itself.
    EXPECT_FALSE(WriteFileAtomically(dir.file("hi.dat"), "new", &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(dir.Read("hi.dat"), "old");

    // A folder where the file should be.
    std::filesystem::create_directory(dir.file("folder"));
    EXPECT_FALSE(WriteFileAtomically(dir.file("folder"), "x"));
    // The two entries are hi.dat and the folder; three failed writes have added nothing.
    EXPECT_EQ(EntriesIn(dir.path()), 2);
}

// Runs `body` in a child that may write at most `limit` bytes into any file, as a
// nearly full disk allows; returns its exit status.
template <class Body>
int WithFileSizeLimit(rlim_t limit, Body body) {
    // The limit is set in a child because it holds for a whole process, and a lowered hard limit
    // cannot be raised again without privilege.
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
        const rlimit small{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &small);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives 99, which is neither 0 nor 1, so a crash is not mistaken for
    // either result of `body`.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// A write the disk takes only half of must leave the old file, and no other.
TEST(AtomicFile, AWriteCutShortKeepsTheOldFileAndSaysWhy) {
    TempDir dir;
    dir.Write("fivelet.hlp", "old");
    const std::string big(8192, 'h');
    // The checks inside the lambda are folded into one bool, since `reason` and any test failure
    // recorded in the child would stay in the child's memory. Status 0 means the write failed and
    // gave the expected reason.
    EXPECT_EQ(WithFileSizeLimit(4096,
                                [&] {
                                    std::string reason;
                                    return !WriteFileAtomically(dir.file("fivelet.hlp"), big,
                                                                &reason) &&
                                           reason.find("File too large") != std::string::npos;
                                }),
              0);
    // Files are shared between the processes though memory is not, so the parent can inspect what
    // the child's attempt left.
    EXPECT_EQ(dir.Read("fivelet.hlp"), "old");
    EXPECT_EQ(EntriesIn(dir.path()), 1);
}

// A file is replaced when it is missing or is a shorter beginning of the shipped text, the empty
// file included. Anything else is kept: "# mine\n" is shorter but differs at its third byte, and
// the shipped text plus "more\n" is longer.
TEST(AtomicFile, LayingOutReplacesOnlyACopyCutShort) {
    const std::string shipped = "# Fivelet help, the whole of it\n";
    struct Case {
        const char* what;
        bool present;
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"missing", false, "", shipped},
        {"empty", true, "", shipped},
        {"cut", true, shipped.substr(0, 10), shipped},
        {"whole", true, shipped, shipped},
        {"the player's own, shorter", true, "# mine\n", "# mine\n"},
        {"the player's own, longer", true, shipped + "more\n", shipped + "more\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        if (c.present) dir.Write("fivelet.hlp", c.before);
        // A preset text shows that a successful call leaves `reason` alone, whether or not it had
        // to write.
        std::string reason = "unchanged";
        EXPECT_TRUE(platform::LayOutFile(dir.file("fivelet.hlp"), shipped, &reason)) << c.what;
        EXPECT_EQ(reason, "unchanged") << c.what;
        EXPECT_EQ(dir.Read("fivelet.hlp"), c.after) << c.what;
        EXPECT_EQ(EntriesIn(dir.path()), 1) << c.what;
    }

    // No room for the whole copy: the cut one stays as it was, with the reason.
    TempDir dir;
    const std::string big(8192, 'h');
    // The first 4096 of 8192 equal bytes are a true beginning of the whole, so replacement is
    // attempted, and the limit of 4096 then stops the new copy halfway.
    dir.Write("fivelet.hlp", big.substr(0, 4096));
    EXPECT_EQ(WithFileSizeLimit(4096,
                                [&] {
                                    std::string reason;
                                    return !platform::LayOutFile(dir.file("fivelet.hlp"), big,
                                                                 &reason) &&
                                           reason == "File too large";
                                }),
              0);
    EXPECT_EQ(dir.Read("fivelet.hlp"), big.substr(0, 4096));
    EXPECT_EQ(EntriesIn(dir.path()), 1);
}

TEST(AtomicFile, ReadOfMissingFileFails) {
    TempDir dir;
    // Preset to show that a failed read does not clear or partly fill the output string.
    std::string read = "untouched";
    EXPECT_FALSE(ReadWholeFile(dir.file("none"), read));
    EXPECT_EQ(read, "untouched");
}

// What stands where a file should be is read only when it is a plain file,
// and reading never blocks.
TEST(AtomicFile, ReadsOnlyRegularFiles) {
    TempDir dir;
    dir.Write("real", "bytes");
    std::filesystem::create_directory(dir.file("folder"));
    // Opening a pipe for reading normally waits for a writer. None ever comes here, so a read
    // without a guard would hang the test.
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    // The link leads to a readable plain file, so its refusal is due to the link and not to what
    // it points at.
    std::filesystem::create_symlink(dir.file("real"), dir.file("link"));
    std::string read = "untouched";
    EXPECT_EQ(ReadRegularFile(dir.file("real"), read), ReadResult::kRead);
    EXPECT_EQ(read, "bytes");
    read = "untouched";
    for (const char* name : {"folder", "pipe", "link"})
        EXPECT_EQ(ReadRegularFile(dir.file(name), read), ReadResult::kUnreadable) << name;
    EXPECT_EQ(ReadRegularFile(dir.file("none"), read), ReadResult::kMissing);
    EXPECT_EQ(read, "untouched");
}

TEST(AtomicFile, RefusesToReplaceAPipe) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("hi1.dat").c_str(), 0600), 0);
    std::string reason;
    // A rename would put a plain file over a pipe without complaint, so the type must be checked
    // first.
    EXPECT_FALSE(WriteFileAtomically(dir.file("hi1.dat"), "x", &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(EntriesIn(dir.path()), 1);
}

TEST(AtomicFile, UpdateNeverReplacesAFileItCannotRead) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("FIVELET.INI"));
    bool called = false;
    // The callback must not run when the old content cannot be read: it would start from empty
    // bytes, and saving its result would lose what was there.
    EXPECT_FALSE(UpdateFileAtomically(dir.file("FIVELET.INI"), [&](std::string&) {
        called = true;
        return true;
    }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("FIVELET.INI")));
}

// Two processes appending to one file at the same moment: each reload, change
// and rename runs under the lock, so no line is lost.
TEST(AtomicFile, SimultaneousUpdatesFromTwoProcessesAreAllKept) {
    TempDir dir;
    const std::string path = dir.file("hi1.dat");
    constexpr int kEach = 150;
    // The file is not created beforehand, so the first update, from whichever process, has to
    // start from empty bytes.
    auto append = [&](char tag) {
        for (int i = 0; i < kEach; ++i)
            UpdateFileAtomically(path, [&](std::string& bytes) {
                bytes += tag;
                return true;
            });
    };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child leaves through _exit, so it neither returns into the test runner nor flushes
        // output buffers copied from the parent.
        append('b');
        ::_exit(0);
    }
    append('a');
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string bytes = dir.Read("hi1.dat");
    // Only the totals are checked, 150 of each letter, since the order in which the processes take
    // turns is not fixed.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 'a'), kEach);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 'b'), kEach);
}

TEST(AtomicFile, LockIsReentrantAndWaitsOnlySoLong) {
    TempDir dir;
    const std::string path = dir.file("FIVELET.INI");
    {
        platform::FolderLock outer(path);
        ASSERT_TRUE(outer.held());
        // A save made while the same process holds the lock does not wait for itself.
        EXPECT_TRUE(WriteFileAtomically(path, "x"));
    }

    // Another process holding it: the wait ends, without the lock.
    int ready[2];
    // The pipe carries one byte from the child once its lock attempt is over. Without that signal
    // the parent could reach the lock first.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::FolderLock other(path);
        (void)!::write(ready[1], "x", 1);
        ::usleep(2000000);
        ::_exit(0);
    }
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    {
        // The child sleeps for two seconds after its signal, far longer than this short wait, so
        // the lock is still taken when the wait runs out.
        platform::FolderLock blocked(path, 50);
        EXPECT_FALSE(blocked.held());
        // The save still happens rather than freezing the game.
        EXPECT_TRUE(WriteFileAtomically(dir.file("other"), "y"));
    }
    ::kill(child, SIGKILL);
    // Waiting for the killed child makes sure that it is gone, and its lock with it, before the
    // lock is tried again.
    int status = 0;
    ::waitpid(child, &status, 0);
    // The lock goes with the process that held it.
    platform::FolderLock after(path, 1000);
    EXPECT_TRUE(after.held());
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(AtomicFile, StaleTemporaryFilesOfThatNameAreRemoved) {
    TempDir dir;
    dir.Write("hi1.dat", "table");
    dir.Write(".hi1.dat.tmp4242_0", "half a tab");
    dir.Write(".hi1.dat.tmp17_3", "");
    dir.Write(".hi2.dat.tmp17_3", "another file's");
    dir.Write("hi1.dat.tmp", "not ours");
    // A stale name is a dot, the file's name, ".tmp" and two numbers joined by an underscore. Two
    // of the five files fit for hi1.dat, whatever their content; one belongs to hi2.dat and one
    // lacks the leading dot, so three remain.
    EXPECT_EQ(platform::RemoveStaleTempFiles(dir.file("hi1.dat")), 2);
    EXPECT_EQ(dir.Read("hi1.dat"), "table");
    EXPECT_TRUE(dir.Exists(".hi2.dat.tmp17_3"));
    EXPECT_TRUE(dir.Exists("hi1.dat.tmp"));
    EXPECT_EQ(EntriesIn(dir.path()), 3);
}

}  // namespace
