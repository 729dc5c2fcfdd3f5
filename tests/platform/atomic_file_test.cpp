#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

using platform::ReadWholeFile;
using platform::WriteFileAtomically;
using testsupport::TempDir;

namespace {

int EntriesIn(const std::filesystem::path& dir) {
    int n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

TEST(AtomicFile, ReplacesContentAndLeavesNoTemporaryFile) {
    TempDir dir;
    const std::string path = dir.file("hi.dat");
    std::string bytes("a\0b\r\n", 5);
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
    ASSERT_TRUE(WriteFileAtomically(path, "shorter"));
    std::string read;
    ASSERT_TRUE(ReadWholeFile(path, read));
    EXPECT_EQ(read, "shorter");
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
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(AtomicFile, WritesThroughASymbolicLink) {
    TempDir dir;
    dir.Write("real.ini", "old");
    std::filesystem::create_symlink(dir.file("real.ini"), dir.file("link.ini"));
    ASSERT_TRUE(WriteFileAtomically(dir.file("link.ini"), "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.ini")));
    EXPECT_EQ(dir.Read("real.ini"), "new");
}

TEST(AtomicFile, FailuresGiveAReasonAndKeepTheOldFile) {
    TempDir dir;
    std::string reason;
    EXPECT_FALSE(WriteFileAtomically(dir.file("missing/hi.dat"), "x", &reason));
    EXPECT_NE(reason.find("missing"), std::string::npos) << reason;

    dir.Write("hi.dat", "old");
    ::chmod(dir.file("hi.dat").c_str(), 0444);
    reason.clear();
    EXPECT_FALSE(WriteFileAtomically(dir.file("hi.dat"), "new", &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(dir.Read("hi.dat"), "old");

    // A folder where the file should be.
    std::filesystem::create_directory(dir.file("folder"));
    EXPECT_FALSE(WriteFileAtomically(dir.file("folder"), "x"));
    EXPECT_EQ(EntriesIn(dir.path()), 2);
}

TEST(AtomicFile, ReadOfMissingFileFails) {
    TempDir dir;
    std::string read = "untouched";
    EXPECT_FALSE(ReadWholeFile(dir.file("none"), read));
    EXPECT_EQ(read, "untouched");
}

}  // namespace
