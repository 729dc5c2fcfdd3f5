// What the record costs: the time to write one event as a game writes them,
// and the size of the file after a thousand games.
//   build/bench/fivelet_record_bench [--benchmark_filter=...]
// Works in a folder under the current one (a real disk, not /tmp's tmpfs).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/numbered_deal.h"
#include "highscores/memory_high_scores.h"
#include "records/memory_record.h"
#include "records/sqlite_record.h"
#include "settings/memory_settings.h"
#include "settings/settings.h"
#include "support/null_ports.h"
#include "support/seeded_random.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for the record, removed afterwards.
struct Folder {
    Folder() {
        path = (fs::current_path() / ("record-bench-" + std::to_string(::getpid()))).string();
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() {
        if (!std::getenv("FIVELET_KEEP_RECORD")) fs::remove_all(path);
    }
    std::string file() const { return path + "/games.sqlite"; }
    std::string path;
};

// Plays one game of `columns` columns the way a player might: deal, turn
// down two or three cards, draw once or twice, enter in an empty box.
void PlayGame(game::Game& g, std::mt19937_64& choices, int columns) {
    bool closed = false;
    g.OnNameOkClick("Bench", closed);
    g.OnColumnsClick(columns);
    g.OnMainWindowPaint();
    const int boxes = 13 * columns;
    while (g.sheet().filledCount() < boxes) {
        g.OnDealClick();
        for (int d = 0, draws = static_cast<int>(choices() % 3); d < draws; ++d) {
            for (int t = 0, turns = 1 + static_cast<int>(choices() % 3); t < turns; ++t)
                g.OnCardClick(1 + static_cast<int>(choices() % 5));
            g.OnDealClick();
        }
        int box = 1 + static_cast<int>(choices() % boxes);
        while (g.sheet().filled(box)) box = box % boxes + 1;
        if (!g.view().box[box].enabled) std::abort();  // the script lost its way
        g.OnBoxClick(box);
        g.OnMainWindowPaint();
    }
}

// The events of a few real games, in the order they were written.
std::vector<records::Event> SampleEvents() {
    testsupport::NullPorts ports;
    testsupport::SeededRandom random(7);
    settings::MemorySettings settings;
    settings::WriteAllDefaults(settings, ports);
    highscores::MemoryHighScores highScores;
    records::MemoryRecord memory;
    game::Game g(ports, random, settings, highScores, &memory);
    g.OnMainWindowLoad();
    g.OnMainWindowPaint();
    std::mt19937_64 choices(11);
    for (int i = 0; i < 5; ++i) PlayGame(g, choices, 1 + i % 3);
    std::vector<records::Event> all;
    for (const auto& game : memory.games) all.insert(all.end(), game.begin(), game.end());
    return all;
}

// Runs `write` and keeps how long it took, in microseconds.
template <typename F>
void Timed(std::vector<double>& us, F&& write) {
    const auto t0 = std::chrono::steady_clock::now();
    write();
    us.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
}

void Percentiles(benchmark::State& state, std::vector<double>& us) {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    state.counters["max_us"] = us.back();
}

// One event as the game writes it (synchronous=NORMAL; the end of a game,
// which is written with FULL, is timed on its own below).
void BM_RecordEvent(benchmark::State& state) {
    const std::vector<records::Event> events = SampleEvents();
    Folder folder;
    testsupport::NullPorts ports;
    records::SqliteRecord record(folder.file());
    std::vector<double> us;
    size_t i = 0;
    for (auto _ : state) {
        const records::Event& e = events[i++ % events.size()];
        if (e.kind == records::EventKind::kEnd) {
            state.PauseTiming();
            record.Append(e, ports);
            state.ResumeTiming();
            continue;
        }
        Timed(us, [&] { record.Append(e, ports); });
    }
    Percentiles(state, us);
}
BENCHMARK(BM_RecordEvent)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// The end of a three-column game: its last entry and the end, written with
// synchronous=FULL, the game's events folded into its row in the same
// transaction; then the top-ten row it took.
void BM_RecordEndOfGame(benchmark::State& state) {
    const std::vector<records::Event> events = SampleEvents();
    // The last game of the sample has three columns.
    const auto start =
        std::find_if(events.rbegin(), events.rend(),
                     [](const records::Event& e) { return e.kind == records::EventKind::kStart; })
            .base() -
        1;
    const std::vector<records::Event> game(start, events.end() - 2);
    records::Event end = events.back();
    end.topTen = " 1";
    Folder folder;
    testsupport::NullPorts ports;
    const game::NumberedDeckSource decks;
    records::SqliteRecord record(folder.file(), &decks);
    std::vector<double> us;
    for (auto _ : state) {
        state.PauseTiming();
        record.AppendAll(game, ports);
        state.ResumeTiming();
        Timed(us, [&] {
            record.AppendAll({*(events.end() - 2), end}, ports);
            record.TopTenDone(1, ports);
        });
    }
    Percentiles(state, us);
}
BENCHMARK(BM_RecordEndOfGame)->Iterations(300)->Unit(benchmark::kMicrosecond);

// A thousand whole games through the game with the record: the file's size.
void BM_ThousandGames(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Folder folder;
        {
            testsupport::NullPorts ports;
            testsupport::SeededRandom random(3);
            settings::MemorySettings settings;
            settings::WriteAllDefaults(settings, ports);
            highscores::MemoryHighScores highScores;
            const game::NumberedDeckSource decks;
            records::SqliteRecord record(folder.file(), &decks);
            game::Game g(ports, random, settings, highScores, &record);
            g.OnMainWindowLoad();
            g.OnMainWindowPaint();
            std::mt19937_64 choices(5);
            for (int n = 0; n < 1000; ++n) PlayGame(g, choices, columns == 0 ? 1 + n % 3 : columns);
        }  // closed: the journal is folded into the file
        uintmax_t bytes = 0;
        for (const auto& f : fs::directory_iterator(folder.path))
            if (f.path().filename().string().rfind("games.sqlite", 0) == 0 &&
                f.path().extension() != ".lock")
                bytes += f.file_size();
        state.counters["file_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
        state.counters["bytes_per_game"] = static_cast<double>(bytes) / 1000.0;
    }
}
// 1, 2 or 3 columns throughout; 0 mixes them in turn.
BENCHMARK(BM_ThousandGames)->Arg(1)->Arg(3)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
