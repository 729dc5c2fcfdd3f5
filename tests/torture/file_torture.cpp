// Fault injection for the two kinds of file the game rewrites: saves killed
// half-way, two copies of the game saving at the same moment, and a read-only
// or full folder. Prints what it found and fails when anything was lost or
// broken.
//
//   file_torture [--count N] [--dir FOLDER] [kills|inserts|settings|readonly|full|first|all]
#include <dirent.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "highscores/highscores.h"
#include "platform/atomic_file.h"
#include "platform/ini.h"
#include "settings/settings.h"

namespace {

namespace fs = std::filesystem;

class CountingMessages : public platform::MessageBoxPort {
  public:
    int MessageBox(const std::string&, const std::string&, int) override {
        ++shown;
        return platform::kAnswerYes;
    }
    int shown = 0;
};

std::string Read(const std::string& path) {
    std::string bytes;
    platform::ReadWholeFile(path, bytes);
    return bytes;
}

void Write(const std::string& path, const std::string& bytes) {
    if (!platform::WriteFileAtomically(path, bytes)) {
        std::fprintf(stderr, "cannot set up %s\n", path.c_str());
        std::exit(2);
    }
}

long long NowNs() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

void SleepUntil(long long ns) {
    while (NowNs() < ns) {
    }
}

int TempFilesIn(const std::string& dir) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".tmp") != std::string::npos) ++n;
    return n;
}

// The settings file as the first start leaves it, with `name` set.
std::string SettingsWithName(const std::string& defaults, const std::string& name) {
    std::string bytes = defaults;
    platform::ini::SetValue(bytes, settings::kConfiguration, "name", name);
    return bytes;
}

std::string DefaultsBytes(const std::string& dir) {
    const std::string path = dir + "/defaults.ini";
    CountingMessages messages;
    settings::WriteAllDefaults(path, messages);
    return Read(path);
}

// A high-score file is whole when it is forty quoted lines in score order.
bool WholeTable(const std::string& bytes) {
    const highscores::HighScoreTable table = highscores::ParseHighScoreFile(bytes);
    if (highscores::FormatHighScoreFile(table) != bytes) return false;
    for (int r = 1; r < 10; ++r)
        if (highscores::ScoreValue(table[r].score) < highscores::ScoreValue(table[r + 1].score))
            return false;
    for (int r = 1; r <= 10; ++r)
        if (!(table[r] == highscores::ClearedEntry()) && table[r].name != "kill") return false;
    return true;
}

struct Figures {
    int kills = 0;
    int corrupt = 0;
    int tempFound = 0;
    int tempLeft = 0;
    int insertRounds = 0;
    int insertsLost = 0;
    int settingRounds = 0;
    int settingsLost = 0;
    int failures = 0;           // read-only and full folder checks that went wrong
    int firstStarts = 0;        // first starts on a nearly full disk
    int firstStartsCut = 0;     // files left cut short, or failures without a reason
    int firstStartsFailed = 0;  // starts where some file could not be laid out
};

// Children save in a tight loop and are killed at a random moment.
void Kills(const std::string& dir, int count, Figures& f) {
    const std::string ini = dir + "/FIVELET.INI";
    const std::string appDir = dir + "/";
    const std::string defaults = DefaultsBytes(dir);
    Write(ini, defaults);
    highscores::HighScoreTables cleared;
    CountingMessages messages;
    highscores::ClearHighScoreFiles(cleared, messages, appDir);
    std::mt19937 random(12345);
    for (int k = 0; k < count; ++k) {
        const pid_t child = ::fork();
        if (child == 0) {
            CountingMessages quiet;
            for (int i = 0;; ++i) {
                const std::string name(1 + (k * 31 + i * 7) % 200, static_cast<char>('a' + i % 26));
                settings::WriteSetting(settings::kConfiguration, ini, "name", name, quiet);
                highscores::HighScoreTables tables;
                highscores::InsertHighScore(
                    tables, 1, {" " + std::to_string(k * 1000 + i + 1), "kill", "d", "t"}, quiet,
                    appDir);
            }
        }
        // Up to a few saves' time: the kill lands anywhere inside one.
        ::usleep(static_cast<useconds_t>(random() % 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ++f.kills;

        const std::string bytes = Read(ini);
        const auto name = platform::ini::FindValue(bytes, settings::kConfiguration, "name");
        if (!name || (bytes != defaults && bytes != SettingsWithName(defaults, *name))) {
            std::printf("kill %d: a broken settings file (%zu bytes)\n", k, bytes.size());
            ++f.corrupt;
        }
        if (!WholeTable(Read(dir + "/hi1.dat"))) {
            std::printf("kill %d: a broken high-score file\n", k);
            ++f.corrupt;
        }

        // The next start clears what the kill left.
        f.tempFound += TempFilesIn(dir);
        settings::RemoveStaleTempFiles(ini);
        highscores::RemoveStaleTempFiles(appDir);
        f.tempLeft += TempFilesIn(dir);
    }
}

// Two copies finish a game into the same file at the same moment.
void Inserts(const std::string& dir, int count, Figures& f) {
    const std::string appDir = dir + "/";
    CountingMessages messages;
    for (int round = 0; round < count; ++round) {
        highscores::HighScoreTables tables;
        highscores::ClearHighScoreFiles(tables, messages, appDir);
        const long long start = NowNs() + 3000000;
        pid_t children[2];
        for (int c = 0; c < 2; ++c) {
            children[c] = ::fork();
            if (children[c] == 0) {
                CountingMessages quiet;
                highscores::HighScoreTables mine;
                SleepUntil(start);
                const bool saved = highscores::InsertHighScore(
                                       mine, 1, {" " + std::to_string(100 + c), "kill", "d", "t"},
                                       quiet, appDir) == highscores::InsertResult::kSaved;
                ::_exit(saved ? 0 : 1);
            }
        }
        for (pid_t child : children) ::waitpid(child, nullptr, 0);
        highscores::LoadHighScoreTables(tables, appDir);
        for (const char* score : {" 100", " 101"}) {
            bool found = false;
            for (int r = 1; r <= 10; ++r) found = found || tables[1][r].score == score;
            if (!found) ++f.insertsLost;
        }
        ++f.insertRounds;
    }
}

// Two copies change a setting each at the same moment.
void Settings(const std::string& dir, int count, Figures& f) {
    const std::string ini = dir + "/FIVELET.INI";
    const std::string defaults = DefaultsBytes(dir);
    const char* keys[2] = {"columns", "dealspeed"};
    for (int round = 0; round < count; ++round) {
        Write(ini, defaults);
        const std::string value = " " + std::to_string(2 + round % 2);
        const long long start = NowNs() + 3000000;
        pid_t children[2];
        for (int c = 0; c < 2; ++c) {
            children[c] = ::fork();
            if (children[c] == 0) {
                CountingMessages quiet;
                SleepUntil(start);
                ::_exit(settings::WriteSetting(settings::kConfiguration, ini, keys[c], value, quiet)
                            ? 0
                            : 1);
            }
        }
        for (pid_t child : children) ::waitpid(child, nullptr, 0);
        const std::string bytes = Read(ini);
        for (const char* key : keys) {
            const auto v = platform::ini::FindValue(bytes, settings::kConfiguration, key);
            if (!v || " " + *v != value) ++f.settingsLost;
        }
        ++f.settingRounds;
    }
}

// What a folder the game cannot write must give: one clear message per save,
// the old files as they were, nothing new in the folder, and the game's state
// kept in memory. Runs in the calling process; returns the problems found.
int CheckUnwritableFolder(const std::string& dir, const char* what) {
    int problems = 0;
    auto problem = [&](const char* text) {
        std::printf("%s folder: %s\n", what, text);
        ++problems;
    };
    const std::string ini = dir + "/FIVELET.INI";
    const std::string appDir = dir + "/";
    const std::string iniBefore = Read(ini);
    const std::string hiBefore = Read(dir + "/hi1.dat");

    CountingMessages messages;
    if (settings::WriteSetting(settings::kConfiguration, ini, "columns", " 3", messages))
        problem("a setting was written");
    if (messages.shown != 1) problem("a failed setting did not give one message");
    if (settings::ReadColumns(ini) != 3) problem("the failed setting was not kept in memory");

    messages.shown = 0;
    highscores::HighScoreTables tables;
    if (highscores::InsertHighScore(tables, 1, {" 999", "kill", "d", "t"}, messages, appDir) !=
        highscores::InsertResult::kNotSaved)
        problem("a high score was saved");
    if (messages.shown != 1) problem("a failed high score did not give one message");
    highscores::LoadHighScoreTables(tables, appDir);
    if (tables[1][1].score != " 999") problem("the unsaved high score was not kept in memory");

    // A first start there: one message, and the defaults to play with.
    messages.shown = 0;
    const std::string fresh = dir + "/fresh/FIVELET.INI";
    if (settings::IsFirstStart(fresh)) settings::WriteAllDefaults(fresh, messages);
    settings::ValueTable values;
    settings::LoadValueTable(values, fresh);
    if (messages.shown != 1) problem("a failed first start did not give one message");
    if (!(values == settings::DefaultValueTable()))
        problem("a failed first start lost the defaults");

    if (Read(ini) != iniBefore || Read(dir + "/hi1.dat") != hiBefore) problem("a file changed");
    if (TempFilesIn(dir) != 0) problem("a temporary file was left");
    return problems;
}

void PrepareFolder(const std::string& dir) {
    Write(dir + "/FIVELET.INI", DefaultsBytes(dir));
    fs::remove(dir + "/defaults.ini");
    fs::create_directory(dir + "/fresh");
    highscores::HighScoreTables tables;
    CountingMessages messages;
    highscores::ClearHighScoreFiles(tables, messages, dir + "/");
}

// The superuser writes anywhere, so the check runs as nobody when we are root.
void ReadOnly(const std::string& base, Figures& f) {
    const std::string dir = base + "/readonly";
    fs::create_directories(dir);
    PrepareFolder(dir);
    for (const auto& e : fs::recursive_directory_iterator(dir)) ::chmod(e.path().c_str(), 0555);
    ::chmod(dir.c_str(), 0555);
    const bool root = ::geteuid() == 0;
    // nobody must be able to reach the folder.
    if (root) ::chmod(base.c_str(), 0755);
    const pid_t child = ::fork();
    if (child == 0) {
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
        ::_exit(CheckUnwritableFolder(dir, "read-only"));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const int problems = WIFEXITED(status) ? WEXITSTATUS(status) : 99;
    if (problems == 100) {
        std::printf("read-only folder: cannot drop to an ordinary user, skipped\n");
    } else {
        std::printf("read-only folder: %s\n", problems == 0 ? "ok" : "FAILED");
        f.failures += problems;
    }
    ::chmod(dir.c_str(), 0755);
    for (const auto& e : fs::recursive_directory_iterator(dir)) ::chmod(e.path().c_str(), 0755);
}

void Full(const std::string& base, Figures& f) {
    const std::string dir = base + "/full";
    fs::create_directories(dir);
    if (::mount("fivelet-full", dir.c_str(), "tmpfs", 0, "size=64k") == 0) {
        PrepareFolder(dir);
        // Fill what is left.
        {
            FILE* filler = std::fopen((dir + "/filler").c_str(), "w");
            const std::string block(1024, 'x');
            while (filler != nullptr &&
                   std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
                   std::fflush(filler) == 0) {
            }
            if (filler != nullptr) std::fclose(filler);
        }
        const int problems = CheckUnwritableFolder(dir, "full");
        std::printf("full folder (a 64 kB tmpfs): %s\n", problems == 0 ? "ok" : "FAILED");
        f.failures += problems;
        ::umount(dir.c_str());
        return;
    }
    std::printf("full folder: no small tmpfs here (%s), skipped\n", std::strerror(errno));
}

// A first start on a disk with room for only part of what it lays out: each
// file is there whole or not at all, each failure says why, and the next
// start with room mends the rest. One run per 4 kB of room, 0 to 124 kB.
void FirstStartFull(const std::string& base, Figures& f) {
    const std::string dir = base + "/first";
    fs::create_directories(dir);
    constexpr int kSizeKb = 128;
    const std::string options = "size=" + std::to_string(kSizeKb) + "k";
    if (::mount("fivelet-first", dir.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        std::printf("first start on a full disk: no small tmpfs here (%s), skipped\n",
                    std::strerror(errno));
        return;
    }
    // What a first start lays out, in its order, then the settings.
    std::vector<std::pair<std::string, std::string>> shipped;
    for (const char* name : {"deal.wav", "yes.wav", "no.wav", "fivelet.hlp"})
        shipped.emplace_back(name, Read(std::string(FIVELET_DATA_DIR) + "/" + name));
    const std::string cleared = highscores::FormatHighScoreFile(highscores::ClearedTable());
    for (int c = 1; c <= 3; ++c) shipped.emplace_back(highscores::HighScoreFileName(c), cleared);
    const std::string defaults = DefaultsBytes(base);

    auto start = [&](int& failed, int& unexplained) {
        for (const auto& [name, bytes] : shipped) {
            std::string reason;
            if (platform::LayOutFile(dir + "/" + name, bytes, &reason)) continue;
            ++failed;
            if (reason != "No space left on device") ++unexplained;
        }
        CountingMessages messages;
        const std::string ini = dir + "/FIVELET.INI";
        if (settings::IsFirstStart(ini) && !settings::WriteAllDefaults(ini, messages)) {
            ++failed;
            if (messages.shown != 1) ++unexplained;
        }
    };
    auto cutFiles = [&] {
        int cut = 0;
        for (const auto& [name, bytes] : shipped) {
            const std::string path = dir + "/" + name;
            if (fs::exists(path) && Read(path) != bytes) ++cut;
        }
        const std::string ini = dir + "/FIVELET.INI";
        if (fs::exists(ini) && Read(ini) != defaults) ++cut;
        return cut + TempFilesIn(dir);
    };

    for (int freeKb = 0; freeKb < kSizeKb; freeKb += 4) {
        for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        {
            FILE* filler = std::fopen((dir + "/filler").c_str(), "w");
            const std::string block(1024, 'x');
            for (int k = 0; filler != nullptr && k < kSizeKb - freeKb; ++k)
                if (std::fwrite(block.data(), 1, block.size(), filler) != block.size()) break;
            if (filler != nullptr) std::fclose(filler);
        }
        int failed = 0, unexplained = 0;
        start(failed, unexplained);
        int cut = cutFiles() + unexplained;
        // The next start, with room again, lays out what is missing.
        fs::remove(dir + "/filler");
        int failedAgain = 0, unexplainedAgain = 0;
        start(failedAgain, unexplainedAgain);
        cut += cutFiles() + failedAgain;
        for (const auto& [name, bytes] : shipped)
            if (Read(dir + "/" + name) != bytes) ++cut;
        if (cut > 0)
            std::printf("first start with %d kB free: %d files cut or unexplained\n", freeKb, cut);
        ++f.firstStarts;
        f.firstStartsCut += cut;
        if (failed > 0) ++f.firstStartsFailed;
    }
    ::umount(dir.c_str());
}

// The order of a durable write's system calls, as strace sees them: the new
// bytes written and synced to a temporary file, that file renamed over the
// target, then the folder synced. One high-score save, one setting write and
// one laid-out file are traced.
void SyscallOrder(const std::string& base, const char* self, Figures& f) {
    if (::access("/usr/bin/strace", X_OK) != 0) {
        std::printf("system-call order: no strace here, skipped\n");
        return;
    }
    const std::string dir = base + "/order";
    fs::create_directories(dir);
    const std::string log = base + "/order.log";
    const std::string command =
        "/usr/bin/strace -f -qq -e trace=openat,write,fsync,close,rename "
        "-o '" +
        log + "' '" + self + "' --dir '" + dir + "' saves >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        std::printf("system-call order: cannot trace here, skipped\n");
        return;
    }
    std::string text = Read(log);
    int problems = 0;
    for (const std::string name : {"hi1.dat", "FIVELET.INI", "fivelet.hlp"}) {
        const std::string target = dir + "/" + name;
        // The temporary file: its open, then write, fsync, close on its descriptor.
        const size_t open = text.find("openat(AT_FDCWD, \"" + dir + "/." + name + ".tmp");
        const size_t rename = text.find("rename(\"" + dir + "/." + name + ".tmp");
        std::string fd;
        if (open != std::string::npos) {
            const size_t eq = text.find(") = ", open);
            fd = text.substr(eq + 4, text.find('\n', eq) - eq - 4);
        }
        const size_t write = text.find("write(" + fd + ",", open);
        const size_t sync = text.find("fsync(" + fd + ")", open);
        const size_t close = text.find("close(" + fd + ")", open);
        const size_t renamed = rename == std::string::npos
                                   ? std::string::npos
                                   : text.find("\"" + target + "\") = 0", rename);
        const size_t dirOpen =
            text.find("openat(AT_FDCWD, \"" + dir + "\", O_RDONLY|O_CLOEXEC|O_DIRECTORY", rename);
        std::string dirFd;
        if (dirOpen != std::string::npos) {
            const size_t eq = text.find(") = ", dirOpen);
            dirFd = text.substr(eq + 4, text.find('\n', eq) - eq - 4);
        }
        size_t dirSync = text.find("fsync(" + dirFd + ")", dirOpen);
        // Before the next save begins: that one's folder sync is not this one's.
        const size_t nextTemp = text.find(".tmp", renamed == std::string::npos ? 0 : renamed);
        if (dirSync != std::string::npos && nextTemp != std::string::npos && nextTemp < dirSync)
            dirSync = std::string::npos;
        const bool inOrder =
            open != std::string::npos && !fd.empty() && write != std::string::npos &&
            open < write && write < sync && sync != std::string::npos && sync < close &&
            close != std::string::npos && close < rename && renamed != std::string::npos &&
            dirOpen != std::string::npos && !dirFd.empty() && dirSync != std::string::npos;
        if (!inOrder) {
            std::printf("system-call order of a save of %s: FAILED\n", name.c_str());
            ++problems;
        }
        // The next save's calls come after this one's.
        if (dirSync != std::string::npos) text = text.substr(dirSync);
    }
    if (problems == 0)
        std::printf("system-call order (write, fsync, rename, fsync the folder): ok\n");
    f.failures += problems;
}

// One save of each kind, for SyscallOrder to trace.
void Saves(const std::string& dir) {
    CountingMessages messages;
    highscores::HighScoreTables tables;
    highscores::InsertHighScore(tables, 1, {" 10", "order", "d", "t"}, messages, dir + "/");
    settings::WriteSetting(settings::kConfiguration, dir + "/FIVELET.INI", "columns", " 2",
                           messages);
    platform::LayOutFile(dir + "/fivelet.hlp",
                         Read(std::string(FIVELET_DATA_DIR) + "/fivelet.hlp"));
}

}  // namespace

int main(int argc, char** argv) {
    int count = 100;
    std::string dir;
    std::string what = "all";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--count" && i + 1 < argc)
            count = std::atoi(argv[++i]);
        else if (arg == "--dir" && i + 1 < argc)
            dir = argv[++i];
        else
            what = arg;
    }
    bool ownDir = false;
    if (dir.empty()) {
        std::string pattern = (fs::temp_directory_path() / "fivelet-torture-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return 2;
        dir = pattern;
        ownDir = true;
    }
    Figures f;
    auto part = [&](const char* name) {
        const std::string sub = dir + "/" + name;
        fs::create_directories(sub);
        return sub;
    };
    if (what == "all" || what == "kills") Kills(part("kills"), count, f);
    if (what == "all" || what == "inserts") Inserts(part("inserts"), count, f);
    if (what == "all" || what == "settings") Settings(part("settings"), count, f);
    if (what == "all" || what == "readonly") ReadOnly(dir, f);
    if (what == "all" || what == "full") Full(dir, f);
    if (what == "all" || what == "first") FirstStartFull(dir, f);
    if (what == "all" || what == "order") SyscallOrder(dir, argv[0], f);
    if (what == "saves") {
        Saves(dir);
        return 0;
    }

    std::printf(
        "kills: %d, corrupt files: %d, temporary files left by kills: %d, left after the "
        "next start: %d\n",
        f.kills, f.corrupt, f.tempFound, f.tempLeft);
    std::printf("simultaneous inserts: %d rounds, lost entries: %d\n", f.insertRounds,
                f.insertsLost);
    std::printf("simultaneous setting writes: %d rounds, lost entries: %d\n", f.settingRounds,
                f.settingsLost);
    if (f.firstStarts > 0)
        std::printf(
            "first starts on a nearly full disk: %d (%d of them short of room), files cut "
            "or failures unexplained: %d\n",
            f.firstStarts, f.firstStartsFailed, f.firstStartsCut);
    if (ownDir) {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    const bool bad =
        f.corrupt + f.tempLeft + f.insertsLost + f.settingsLost + f.failures + f.firstStartsCut > 0;
    return bad ? 1 : 0;
}
