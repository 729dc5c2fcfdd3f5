// The record of games under kill -9, and two copies sharing it.
//
//   record_torture [--kills N] [--dir FOLDER] [--seed S] [kills|copies|places|all]
//
// kills: a child plays scripted games against the record and is killed with
// SIGKILL at a random moment, N times. After each kill the record is checked
// (PRAGMA integrity_check) and the game resumed from it is compared with
// what the record's last event says: the same scripted play, run again
// without a kill from a copy of the file taken before the child started,
// gives the state after each recorded event. The resumed game must equal the
// state after the last event that reached the file (the click being written
// may be lost, no more).
//
// copies: two children play their own games on one file at the same time;
// every event of each must be in its own game, in order, none lost.
//
// places: a full disk and a read-only folder.
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/game.h"
#include "game/numbered_deal.h"
#include "highscores/high_score_files.h"
#include "highscores/memory_high_scores.h"
#include "records/sqlite_record.h"
#include "settings/memory_settings.h"
#include "settings/settings.h"
#include "support/seeded_random.h"

namespace {

namespace fs = std::filesystem;

using testsupport::SeededRandom;

// Answers every question from the script's generator; counts the record's
// complaints, which must never come.
class ScriptPorts : public game::Ports {
  public:
    explicit ScriptPorts(std::mt19937_64& moves) : moves_(moves) {}
    int MessageBox(const std::string& text, const std::string&, int) override {
        if (text.find("record of games") != std::string::npos) ++complaints;
        return moves_() % 10 < 8 ? platform::kAnswerYes : platform::kAnswerNo;
    }
    void ShowCardFace(int, int) override {}
    void ShowCardBack(int, int) override {}
    void PlaySound(const std::string&) override {}
    void ShowHighScoreWindow() override {}
    void ShowNameDialog() override {
        bool close = false;
        if (game) game->OnNameOkClick("Tester", close);
    }
    void ShowValuesDialog() override {}
    void ShowHelp(const std::string&) override {}
    std::string CurrentDate() override { return "01/02/27"; }
    std::string CurrentTime() override { return "10:00:00"; }

    game::Game* game = nullptr;
    int complaints = 0;

  private:
    std::mt19937_64& moves_;
};

// What a resumed game must show again, as one line.
std::string Digest(const game::Game& g) {
    const game::Sheet& s = g.sheet();
    const game::GameView& v = g.view();
    std::string d;
    // Nothing on the sheet or the table, or a finished game: a start shows a new sheet.
    if ((s.filledCount() == 0 && g.dealPhase() != 3) ||
        s.filledCount() == game::kRowsPerColumn * g.columnCount())
        return "fresh";
    d += "n" + std::to_string(g.gameNumber()) + " c" + std::to_string(g.columnCount()) + " p" +
         std::to_string(g.dealPhase()) + " a" + std::to_string(g.assisted()) + " u" +
         std::to_string(g.undoAvailable()) + " [" + v.deal.caption + "|" +
         std::to_string(v.deal.enabled) + "]";
    for (int b = 1; b <= game::kBoxCount; ++b) {
        d += ' ';
        d += s.filled(b) ? std::to_string(s.score(b)) : (v.box[b].enabled ? "e" : "-");
    }
    // The panels of unused columns are grey on grey: what they hold is not seen.
    for (int c = 1; c <= g.columnCount(); ++c) {
        d += " |" + v.subtotal[c].caption + "," + v.needed[c].caption + "," + v.bonus[c].caption +
             "," + v.total1[c].caption + "," + v.total2[c].caption;
    }
    d += " =" + v.grandtot.caption + " hand";
    for (int p = 1; p <= game::kHandSize; ++p) {
        d += ' ' + std::to_string(g.handCard(p)) + (g.faceUp(p) ? "u" : "d") +
             (v.card[p].enabled ? "e" : "-");
    }
    d += " draw" + std::to_string(g.drawNumber());
    return d;
}

// How far the record got: the events in the file (an ended game's are the
// words of its log), and the cards turned since
// the last of them (kept as the open games' turns, cleared by the next event).
struct Progress {
    long events = 0;
    std::string turns;
    bool operator==(const Progress&) const = default;
};

// A file that is there but cannot be read would pass for an empty record
// and hide a fault: every such read is counted as one.
int unreadProgress = 0;

Progress ProgressOf(const std::string& path) {
    sqlite3* db = nullptr;
    Progress p;
    bool read = !fs::exists(path);
    if (!read && sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const char* sql =
            "SELECT (SELECT count(*) FROM events) + (SELECT coalesce(sum(length(log) - "
            "length(replace(log, ' ', '')) + 1), 0) FROM games WHERE log IS NOT NULL), "
            "(SELECT coalesce(group_concat(id || ':' || turns, ';'), '') FROM games "
            "WHERE turns <> '')";
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            p.events = sqlite3_column_int64(st, 0);
            const auto* t = sqlite3_column_text(st, 1);
            p.turns = t ? reinterpret_cast<const char*>(t) : "";
            read = true;
        }
        sqlite3_finalize(st);
    }
    // A child killed while it made the file leaves it without tables: empty.
    if (!read && db) {
        sqlite3_stmt* st = nullptr;
        read = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_schema", -1, &st, nullptr) ==
                   SQLITE_OK &&
               sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) == 0;
        sqlite3_finalize(st);
    }
    if (!read) {
        ++unreadProgress;
        std::printf("%s could not be read: %s\n", path.c_str(), db ? sqlite3_errmsg(db) : "");
    }
    sqlite3_close(db);
    return p;
}

bool IntegrityOk(const std::string& path) {
    // A child killed before it made the file (a slow start on a busy machine)
    // left nothing that could be damaged.
    if (!fs::exists(path)) return true;
    sqlite3* db = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            ok = std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") == 0;
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return ok;
}

// One scripted move; false when the script has nothing left to do.
void Move(game::Game& g, std::mt19937_64& moves) {
    const unsigned r = moves() % 100;
    if (r < 1) {
        g.OnNewGameClick();
    } else if (r < 2) {
        g.OnColumnsClick(1 + static_cast<int>(moves() % 3));
    } else if (r < 3) {
        g.OnHintUsed();
    } else if (r < 8) {
        g.OnUndoClick();
    } else if (r < 9) {
        g.OnNumberedGameClick(1 + static_cast<uint32_t>(moves() % 50));
    } else if (r < 40) {
        g.OnDealClick();
    } else if (r < 70) {
        g.OnCardClick(1 + static_cast<int>(moves() % 5));
    } else {
        const int b = 1 + static_cast<int>(moves() % (13 * g.columnCount()));
        g.OnBoxClick(b);
    }
    g.OnMainWindowPaint();
}

struct Player {
    explicit Player(const std::string& path, uint64_t seed)
        : moves(seed), random(seed * 7 + 1), ports(moves), record(path, &decks) {
        settings::WriteAllDefaults(settings, ports);
        game = std::make_unique<game::Game>(ports, random, settings, highScores, &record);
        ports.game = game.get();
        game->OnMainWindowLoad();
        game->OnMainWindowPaint();
    }
    std::mt19937_64 moves;
    SeededRandom random;
    ScriptPorts ports;
    settings::MemorySettings settings;
    highscores::MemoryHighScores highScores;
    game::NumberedDeckSource decks;
    records::SqliteRecord record;
    std::unique_ptr<game::Game> game;
};

void CopyDb(const std::string& from, const std::string& to) {
    for (const char* suffix : {"", "-wal"}) {
        std::error_code ec;
        fs::remove(to + suffix, ec);
        if (fs::exists(from + suffix)) fs::copy_file(from + suffix, to + suffix, ec);
    }
    std::error_code ec;
    fs::remove(to + "-shm", ec);
}

int Kills(const std::string& dir, int kills, uint64_t seed) {
    const std::string path = dir + "/games.sqlite";
    const std::string before = dir + "/before.sqlite";
    std::mt19937_64 timing(seed);
    int differences = 0, damaged = 0, partial = 0, complaints = 0;
    int midGame = 0;
    long maxEvents = 0;
    for (int k = 0; k < kills; ++k) {
        CopyDb(path, before);
        const uint64_t runSeed = seed * 1000003 + static_cast<uint64_t>(k);
        const pid_t child = fork();
        if (child == 0) {
            Player p(path, runSeed);
            for (;;) Move(*p.game, p.moves);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + timing() % 60000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        if (!IntegrityOk(path)) {
            ++damaged;
            std::printf("kill %d: integrity_check failed\n", k);
            continue;
        }
        const Progress recorded = ProgressOf(path);
        maxEvents = std::max(maxEvents, recorded.events);
        std::string resumed;
        {
            Player r(path, 1);
            resumed = Digest(*r.game);
            if (r.game->replayFailedAt() != 0) {
                const auto events = r.record.GameEvents(r.record.Games().back().id);
                for (const auto& e : events)
                    std::printf(" %s(b%d p%zu s%d)", records::KindName(e.kind), e.box,
                                e.positions.size(), e.score);
                std::printf("\n");
                std::printf("kill %d: the record could not be followed at event %d\n", k,
                            r.game->replayFailedAt());
                ++differences;
            }
            complaints += r.ports.complaints;
        }
        // The same play from the copy, without a kill, up to the record's count.
        std::string expected = "?";
        Progress lastProgress;
        bool exact = false;
        {
            Player ref(before, runSeed);
            Progress count = ProgressOf(before);
            std::string last = Digest(*ref.game);
            exact = count == recorded;
            for (int step = 0; !exact && step < 1000000; ++step) {
                Move(*ref.game, ref.moves);
                const Progress now = ProgressOf(before);
                // Past what reached the file: the killed click, lost.
                if (now.events > recorded.events) break;
                if (now.events == recorded.events && recorded.turns.rfind(now.turns, 0) != 0) break;
                if (now == count) continue;
                count = now;
                last = Digest(*ref.game);
                exact = count == recorded;
            }
            // Each click is one write: the file holds the state after some
            // click of the replay, or the killed click reached it in part.
            if (!exact) {
                ++partial;
                std::printf(
                    "kill %d: the file holds %ld events, turns %s; the replay got no "
                    "further than %ld events, turns %s\n",
                    k, recorded.events, recorded.turns.c_str(), count.events, count.turns.c_str());
            }
            expected = last;
            lastProgress = count;
            complaints += ref.ports.complaints;
        }
        if (resumed != "fresh") ++midGame;
        if (resumed != expected) {
            ++differences;
            std::printf("  file: %ld events, turns %s; the replay's last: %ld events, turns %s\n",
                        recorded.events, recorded.turns.c_str(), lastProgress.events,
                        lastProgress.turns.c_str());
            if (std::getenv("RECORD_TORTURE_DEBUG")) {
                records::SqliteRecord rec(path);
                for (const auto& g : rec.Games()) {
                    std::printf("game %lld state %d hands %d:", static_cast<long long>(g.id),
                                static_cast<int>(g.state), g.hands);
                    if (g.id + 2 < rec.Games().back().id) {
                        std::printf("\n");
                        continue;
                    }
                    for (const auto& e : rec.GameEvents(g.id))
                        std::printf(" %s", records::KindName(e.kind));
                    std::printf("\n");
                }
            }
            std::printf("kill %d: after %ld events\n  resumed  %s\n  expected %s\n", k,
                        recorded.events, resumed.c_str(), expected.c_str());
        }
    }
    std::printf(
        "kills: %d, differences: %d, damaged files: %d, record complaints: %d "
        "(resumed mid-game: %d; events in the file at the end: %ld; kills that left part of a "
        "click in the file: %d)\n",
        kills, differences, damaged, complaints, midGame, maxEvents, partial);
    return differences == 0 && damaged == 0 && complaints == 0 && partial == 0 &&
                   unreadProgress == 0
               ? 0
               : 1;
}

int Copies(const std::string& dir, int rounds) {
    const std::string path = dir + "/copies.sqlite";
    for (const char* suffix : {"", "-wal", "-shm", ".lock"}) {
        std::error_code ec;
        fs::remove(path + suffix, ec);
    }
    const int moves = 400;
    int bad = 0;
    long total = 0;
    for (int round = 0; round < rounds; ++round) {
        pid_t children[2];
        for (int c = 0; c < 2; ++c) {
            children[c] = fork();
            if (children[c] == 0) {
                // Both copies run at once: each starts and ends while the other runs
                // (a copy that has quit leaves its game to the next start, rightly).
                auto meet = [&](const char* what) {
                    std::FILE* f = std::fopen((dir + "/" + what + std::to_string(c)).c_str(), "w");
                    if (f) std::fclose(f);
                    const std::string other = dir + "/" + what + std::to_string(1 - c);
                    for (int i = 0; i < 20000 && !fs::exists(other); ++i)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                };
                Player p(path, 5000 + static_cast<uint64_t>(round) * 2 + static_cast<uint64_t>(c));
                meet("started");
                for (int m = 0; m < moves; ++m) Move(*p.game, p.moves);
                // What this copy's own game holds, to be found again in the file.
                const int64_t id = p.record.CurrentGame();
                const std::string mine = Digest(*p.game);
                p.game.reset();
                std::FILE* out = std::fopen((dir + "/copy" + std::to_string(c)).c_str(), "w");
                std::fprintf(out, "%lld %d\n%s\n", static_cast<long long>(id), p.ports.complaints,
                             mine.c_str());
                std::fclose(out);
                meet("done");
                _exit(0);
            }
        }
        for (pid_t child : children) waitpid(child, nullptr, 0);
        for (const char* what : {"started0", "started1", "done0", "done1"}) {
            std::error_code ec;
            fs::remove(dir + "/" + what, ec);
        }
        // Each copy's open game, resumed in turn, shows what that copy left.
        std::vector<std::string> wanted;
        for (int c = 0; c < 2; ++c) {
            std::FILE* in = std::fopen((dir + "/copy" + std::to_string(c)).c_str(), "r");
            long long id = 0;
            int complaints = 0;
            char line[8192] = {};
            if (!in || std::fscanf(in, "%lld %d\n", &id, &complaints) != 2 ||
                !std::fgets(line, sizeof line, in)) {
                ++bad;
                if (in) std::fclose(in);
                continue;
            }
            std::fclose(in);
            std::string d = line;
            if (!d.empty() && d.back() == '\n') d.pop_back();
            if (complaints != 0) {
                ++bad;
                std::printf("round %d: copy %d was told %d times that the record failed\n", round,
                            c, complaints);
            }
            if (d != "fresh") wanted.push_back(d);
        }
        {
            Player a(path, 1);
            Player b(path, 2);
            std::vector<std::string> got;
            for (Player* p : {&a, &b}) {
                const std::string d = Digest(*p->game);
                if (d != "fresh") got.push_back(d);
            }
            std::sort(wanted.begin(), wanted.end());
            std::sort(got.begin(), got.end());
            if (got != wanted) {
                ++bad;
                std::printf("round %d: the copies' games were not found again as they left them\n",
                            round);
                for (const auto& w : wanted) std::printf("  left    %s\n", w.c_str());
                for (const auto& g : got) std::printf("  resumed %s\n", g.c_str());
                for (const auto& g : a.record.Games()) {
                    if (g.state != records::GameState::kOpen) continue;
                    std::printf(
                        "  open game %lld: n%u, %zu events, a has %d, b has %d, a failed at %d, b "
                        "at %d\n",
                        static_cast<long long>(g.id), g.gameNumber,
                        a.record.GameEvents(g.id).size(), a.record.CurrentGame() == g.id,
                        b.record.CurrentGame() == g.id, a.game->replayFailedAt(),
                        b.game->replayFailedAt());
                }
            }
            for (const auto& s : a.record.Games()) total += s.hands;
        }
        // Every game closed, so that the next round starts from none open.
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "UPDATE games SET state = 'abandoned' WHERE state = 'open'", nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
    }
    std::printf("two copies: %d rounds of %d moves each, %d games not as left; %s\n", rounds, moves,
                bad, IntegrityOk(path) ? "integrity ok" : "integrity FAILED");
    return bad == 0 && IntegrityOk(path) ? 0 : 1;
}

// A full disk and a read-only folder (small tmpfs mounts; needs root): one
// message, play goes on, and once the folder can be written again the record
// holds every event of the game, none lost.
// A game's end across kills: its last entry, its top-ten entry, the row it
// took. Each round a child plays one one-column game straight through with
// the real top-ten files and is killed at a random moment; the next start
// plays on what is left (resumed, or the entry left pending completed). The
// total must then stand in hi1.dat exactly once, at the row the record names.
int TopTen(const std::string& base, int rounds, uint64_t seed) {
    std::mt19937_64 timing(seed ^ 0x70707070u);
    // Where each kill fell: before the end reached the record, with the entry
    // pending and the tables not yet written, pending with the tables
    // written, or after it all.
    int phases[4] = {}, bad = 0;
    struct Seat {
        explicit Seat(const std::string& dir, uint64_t s)
            : moves(s),
              random(s * 7 + 1),
              ports(moves),
              record(dir + "/games.sqlite", &decks),
              highScores(dir + "/") {
            settings::WriteAllDefaults(settings, ports);
            settings.Write({{settings::kConfiguration, "columns", "1"},
                            {settings::kConfiguration, "name", "Tester"}});
            game = std::make_unique<game::Game>(ports, random, settings, highScores, &record);
            ports.game = game.get();
            game->OnMainWindowLoad();
            game->OnMainWindowPaint();
        }
        // Deals and enters the first empty box until the sheet is full.
        void PlayOn() {
            for (int guard = 0; guard < 1000 && game->sheet().filledCount() < 13; ++guard) {
                game->OnDealClick();
                int box = 1;
                while (game->sheet().filled(box)) ++box;
                game->OnBoxClick(box);
                game->OnMainWindowPaint();
            }
        }
        std::mt19937_64 moves;
        SeededRandom random;
        ScriptPorts ports;
        settings::MemorySettings settings;
        game::NumberedDeckSource decks;
        records::SqliteRecord record;
        highscores::HighScoreFiles highScores;
        std::unique_ptr<game::Game> game;
    };
    auto one = [](const std::string& path, const char* sql) {
        sqlite3* db = nullptr;
        std::string out;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
                out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return out;
    };
    // How long a child takes to the end: the kills are spread over the
    // game's last hands and its end.
    std::chrono::microseconds whole{};
    {
        const std::string dir = base + "/topten-timing";
        fs::create_directories(dir);
        const auto t0 = std::chrono::steady_clock::now();
        Seat seat(dir, seed);
        seat.PlayOn();
        whole = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - t0);
        fs::remove_all(dir);
    }
    const auto from = whole * 6 / 10;
    const auto span = std::max<int64_t>(1, (whole * 6 / 10).count());
    for (int k = 0; k < rounds; ++k) {
        const std::string dir = base + "/topten" + std::to_string(k);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const uint64_t s = seed * 1000003 + static_cast<uint64_t>(k);
        const pid_t child = fork();
        if (child == 0) {
            Seat seat(dir, s);
            seat.PlayOn();
            for (;;) pause();
        }
        std::this_thread::sleep_for(
            from + std::chrono::microseconds(static_cast<int64_t>(timing() % span)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const std::string file = dir + "/games.sqlite";
        const bool ended = fs::exists(file) &&
                           one(file, "SELECT count(*) FROM games WHERE state = 'finished'") == "1";
        const bool pending =
            ended && one(file, "SELECT count(*) FROM games WHERE top_ten IS NOT NULL") == "1";
        std::error_code ec;
        highscores::HighScoreFiles written(dir + "/");
        written.Reload();
        const bool tablesWritten = written.tables()[1][1].name == "Tester";
        ++phases[!ended ? 0 : !pending ? 3 : tablesWritten ? 2 : 1];

        Seat next(dir, s + 1);
        if (!ended) next.PlayOn();  // the game resumed, or begun anew
        const std::vector<records::GameSummary> all = next.record.Games();
        if (all.empty()) {
            ++bad;
            std::printf("top-ten round %d: no game in the record (%d boxes filled)\n", k,
                        next.game->sheet().filledCount());
            continue;
        }
        const records::GameSummary last = all.back();
        const highscores::HighScoreTable& table = next.highScores.tables()[1];
        int entries = 0;
        for (int r = 1; r <= 10; ++r) entries += table[r].name == "Tester";
        const std::string games = one(file, "SELECT count(*) FROM games");
        const std::string left = one(file, "SELECT count(*) FROM games WHERE top_ten IS NOT NULL");
        const bool ok = games == "1" && last.state == records::GameState::kFinished &&
                        left == "0" && entries == (last.highScoreRow > 0 ? 1 : 0) &&
                        (last.highScoreRow == 0 ||
                         table[last.highScoreRow].score == settings::SignedText(last.total));
        if (!ok) {
            ++bad;
            std::printf("top-ten round %d: %s games, %s pending, %d entries, row %d, total %d\n", k,
                        games.c_str(), left.c_str(), entries, last.highScoreRow, last.total);
        }
        fs::remove_all(dir, ec);
    }
    std::printf(
        "top ten: %d kills (before the end: %d, entry pending before the tables: %d, pending "
        "after the tables: %d, after it all: %d), games not entered exactly once: %d\n",
        rounds, phases[0], phases[1], phases[2], phases[3], bad);
    return bad == 0 ? 0 : 1;
}

int Places(const std::string& base) {
    int failures = 0;
    for (const std::string kind : {"full", "read-only"}) {
        const std::string dir = base + "/" + (kind == "full" ? "full" : "readonly");
        fs::create_directories(dir);
        if (::mount("fivelet-record", dir.c_str(), "tmpfs", 0, "size=256k") != 0) {
            std::printf("%s folder: no tmpfs mount here (%s), skipped\n", kind.c_str(),
                        std::strerror(errno));
            continue;
        }
        const std::string path = dir + "/games.sqlite";
        std::string told;
        int shown = 0;
        bool complete = false;
        {
            // A full disk strikes a record in use; a read-only folder is met at the start.
            if (kind != "full")
                ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
            auto p = std::make_unique<Player>(path, 99);
            p->game->OnDealClick();
            if (kind == "full") {
                std::FILE* filler = std::fopen((dir + "/filler").c_str(), "w");
                const std::string block(4096, 'x');
                while (filler &&
                       std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
                       std::fflush(filler) == 0) {
                }
                if (filler) std::fclose(filler);
            }
            bool playedOn = false;
            for (int m = 0; m < 300; ++m) {
                Move(*p->game, p->moves);
                playedOn = playedOn || p->game->sheet().filledCount() > 0;
            }
            shown = p->ports.complaints;
            if (kind == "full") {
                fs::remove(dir + "/filler");
            } else {
                ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT, nullptr);
            }
            for (int m = 0; m < 40; ++m) Move(*p->game, p->moves);
            const std::string live = Digest(*p->game);
            const bool recording = p->record.recording();
            p.reset();  // quits
            Player again(path, 1);
            complete = playedOn && recording && (live == "fresh" || Digest(*again.game) == live);
            if (!complete)
                std::printf("  played on %d, recording %d\n  live    %s\n  resumed %s\n", playedOn,
                            recording, live.c_str(), Digest(*again.game).c_str());
        }
        const bool ok = shown == 1 && complete && IntegrityOk(path);
        std::printf(
            "%s folder: %d message, play went on and the record was complete afterwards: %s\n",
            kind.c_str(), shown, ok ? "ok" : "FAILED");
        if (!ok) ++failures;
        ::umount(dir.c_str());
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    int kills = 30;
    uint64_t seed = static_cast<uint64_t>(std::time(nullptr));
    std::string dir, what = "all";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--kills" && i + 1 < argc) {
            kills = std::atoi(argv[++i]);
        } else if (a == "--dir" && i + 1 < argc) {
            dir = argv[++i];
        } else if (a == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            what = a;
        }
    }
    bool own = false;
    if (dir.empty()) {
        char pattern[] = "/tmp/record_torture.XXXXXX";
        dir = mkdtemp(pattern);
        own = true;
    }
    std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
    int rc = 0;
    if (what == "determinism") {
        const std::string path = dir + "/games.sqlite";
        const std::string before = dir + "/before.sqlite";
        CopyDb(path, before);
        std::string a, b;
        {
            Player p(path, 42);
            for (int m = 0; m < 3000; ++m) {
                Move(*p.game, p.moves);
                a += Digest(*p.game) + "\n";
            }
        }
        {
            Player p(before, 42);
            for (int m = 0; m < 3000; ++m) {
                Move(*p.game, p.moves);
                b += Digest(*p.game) + "\n";
            }
        }
        std::printf("deterministic: %d (%zu vs %zu)\n", a == b, a.size(), b.size());
        return 0;
    }
    if (what == "kills" || what == "all") rc |= Kills(dir, kills, seed);
    if (what == "places" || what == "all") rc |= Places(dir);
    if (what == "copies" || what == "all") rc |= Copies(dir, std::max(1, kills / 10));
    if (what == "topten" || what == "all") rc |= TopTen(dir, kills, seed);
    if (own) fs::remove_all(dir);
    return rc;
}
