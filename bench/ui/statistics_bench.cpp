// The Statistics window opening on a record of 10,000 games: from the click
// to the window on screen with its figures, charts and list filled in.
//   fivelet_statistics_bench                      the timing (offscreen)
//   fivelet_statistics_bench --write FILE N [greedy]
//        writes N games to the record FILE (random play, or the coach's
//        greedy policy for games worth a review) and ends.
//   fivelet_statistics_bench --review FILE ID
//        prints the coach's review of game ID of the record FILE in words.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "coach/coach.h"
#include "coach/recorded_game.h"
#include "coach/review.h"
#include "game/box_score.h"
#include "game/numbered_deal.h"
#include "game/sorted_hand.h"
#include "platform/message_box.h"
#include "records/history_file.h"
#include "records/sqlite_record.h"
#include "settings/settings.h"
#include "ui/history_source.h"
#include "ui/review_text.h"
#include "ui/shipped_coach.h"
#include "ui/statistics_window.h"

namespace {

// As the game's record is made: decks from the game number are left out.
const game::NumberedDeckSource kDecks;

class Quiet : public platform::MessageBoxPort {
  public:
    int MessageBox(const std::string&, const std::string&, int) override {
        return platform::kAnswerYes;
    }
};

// One game's events: every hand dealt from the game number, the holds and
// boxes chosen at random or by the greedy coach.
std::vector<records::Event> PlayedGame(int columns, uint32_t number, std::mt19937_64& random,
                                       const coach::Coach* greedy, bool abandon, bool assisted) {
    const settings::ValueTable values = settings::DefaultValueTable();
    std::vector<int32_t> valueList;
    for (int i = 1; i <= settings::kValueCount; ++i) valueList.push_back(values[i]);
    std::vector<records::Event> events;
    events.push_back({.kind = records::EventKind::kStart,
                      .player = "Bench",
                      .columns = columns,
                      .gameNumber = number,
                      .values = valueList});
    coach::Sheet sheet;
    sheet.columnCount = columns;
    const int hands = abandon ? 5 : 13 * columns;
    for (int h = 1; h <= hands; ++h) {
        const game::DeckCards deck = game::NumberedDeck(number, h);
        records::Event deal{.kind = records::EventKind::kDeal, .hand = h};
        deal.deck.assign(deck.begin() + 1, deck.end());
        events.push_back(deal);
        coach::Situation s;
        s.sheet = sheet;
        for (int p = 0; p < 5; ++p) s.hand[p] = deck[p + 1];
        int next = 6;
        for (int d = 1; d <= values[settings::kDraws]; ++d) {
            s.drawsLeft = values[settings::kDraws] - d + 1;
            const int keep =
                greedy ? greedy->Advise(s)->bestKeep : static_cast<int>(random() % 40 % 32);
            if (keep == 31) break;
            records::Event draw{.kind = records::EventKind::kDraw, .hand = h, .draw = d};
            for (int p = 0; p < 5; ++p) {
                if (keep >> p & 1) continue;
                s.dead.push_back(s.hand[p]);
                s.hand[p] = deck[next++];
                draw.positions.push_back(p + 1);
                draw.cards.push_back(s.hand[p]);
            }
            events.push_back(draw);
        }
        int box = 0;
        if (greedy) {
            s.drawsLeft = 0;
            box = greedy->Advise(s)->bestBox;
        } else {
            std::vector<int> open;
            for (int b = 1; b <= 13 * columns; ++b)
                if (!sheet.filled[b]) open.push_back(b);
            box = open[random() % open.size()];
        }
        const int32_t score =
            game::ScoreForBox(box, game::SortedHand::FromCards(s.hand), sheet.values);
        sheet.filled[box] = true;
        sheet.score[box] = score;
        events.push_back(
            {.kind = records::EventKind::kEntry, .hand = h, .box = box, .score = score});
    }
    if (assisted) events.push_back({.kind = records::EventKind::kHint});
    records::Event end{.kind = records::EventKind::kEnd,
                       .finished = !abandon,
                       .total = sheet.GrandTotal(),
                       .assisted = assisted};
    for (int c = 1; c <= columns; ++c)
        if (sheet.UpperSubtotal(c) >= values[settings::kBonReq] * c)
            end.bonus[c - 1] = values[settings::kBonVal] * c;
    events.push_back(end);
    return events;
}

void WriteGames(const std::string& path, int count, bool greedyPlay) {
    records::SqliteRecord record(path, &kDecks);
    Quiet quiet;
    std::mt19937_64 random(16);
    const coach::Coach greedy(std::nullopt, coach::Policy::kGreedy);
    for (int g = 0; g < count; ++g) {
        const int columns = greedyPlay ? 1 : 1 + static_cast<int>(random() % 3);
        const uint32_t number = static_cast<uint32_t>(random() % 4294967295u) + 1;
        record.AppendAll(PlayedGame(columns, number, random, greedyPlay ? &greedy : nullptr,
                                    random() % 20 == 0, random() % 10 == 0),
                         quiet);
    }
}

// The record of 10,000 games, written once beside the benchmark and kept.
std::string BigRecord() {
    const std::string path =
        QDir::current().filePath(QStringLiteral("statistics_bench.sqlite")).toStdString();
    if (!QFile::exists(QString::fromStdString(path))) {
        std::fprintf(stderr, "writing 10,000 games to %s (once)\n", path.c_str());
        WriteGames(path, 10000, false);
    }
    return path;
}

void BM_OpenStatistics(benchmark::State& state) {
    const std::string path = BigRecord();
    // Made once, at the first open after an upgrade; kept by SQLite from then on.
    records::AddHistoryIndex(path);
    records::SqliteRecord record(path, &kDecks);
    ui::RecordHistory history(record, path);
    Quiet quiet;
    size_t games = 0;
    for (auto _ : state) {
        auto* window = new ui::StatisticsWindow(history, quiet, {}, nullptr);
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) state.SkipWithError("no window");
        QCoreApplication::processEvents();
        games = window->listedGames().size();
        state.PauseTiming();
        delete window;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["games"] = static_cast<double>(games);
}
BENCHMARK(BM_OpenStatistics)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The part of it that reads the record.
void BM_ReadSummaries(benchmark::State& state) {
    const std::string path = BigRecord();
    for (auto _ : state) benchmark::DoNotOptimize(records::ReadGameSummaries(path));
}
BENCHMARK(BM_ReadSummaries)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--write") {
        WriteGames(argv[2], std::atoi(argv[3]), argc >= 5 && std::string(argv[4]) == "greedy");
        return 0;
    }
    // Owned by main, not a static: a static one outlives Qt's own exit
    // handlers and crashed the bench at exit.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc >= 4 && std::string(argv[1]) == "--review") {
        records::SqliteRecord record(argv[2], &kDecks);
        const auto game = coach::ReviewGameOf(record.GameEvents(std::atoll(argv[3])));
        if (!game) return 1;
        const auto first = ui::ShippedCoach();
        const auto second = ui::ShippedCoach();
        const auto review = coach::ReviewPlayedGame(*first, *game, nullptr, nullptr, second.get());
        std::printf("%s\n", ui::ReviewInWords(*review, game->columnCount).toStdString().c_str());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
