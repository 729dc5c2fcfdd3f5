// The coach's figures: first whole simulated games (the coach against the
// greedy policy), then the timing table.
//   FIVELET_COACH_GAMES=N (default 10000; 0 for the timings only),
//   FIVELET_COACH_THREADS=N (default: every core),
//   FIVELET_COACH_POLICY=coach or greedy (default both), or estimate (the
//   coach without its solved table)
#include <benchmark/benchmark.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "coach/coach.h"
#include "coach/last_draw.h"
#include "coach/one_column.h"
#include "game/box_score.h"
#include "game/sorted_hand.h"

namespace {

std::vector<uint8_t> TableBytes() {
    std::ifstream in(FIVELET_COACH_TABLE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int32_t ScoreOf(const std::array<int, 5>& hand, int box, const settings::ValueTable& values) {
    return game::ScoreForBox(box, game::SortedHand::FromCards(hand), values);
}

struct GameResult {
    int32_t total;
    bool bonus;
};

// One game played from a shuffled deck per turn, every draw taken from the
// cards the deck really has left.
GameResult PlayGame(const coach::Coach& coach, uint64_t seed) {
    std::mt19937_64 random(seed);
    coach::Sheet sheet;
    const int draws = sheet.values[settings::kDraws];
    for (int turn = 0; turn < 13; ++turn) {
        std::array<int, 52> deck;
        for (int i = 0; i < 52; ++i) deck[i] = i + 1;
        std::shuffle(deck.begin(), deck.end(), random);
        coach::Situation s;
        s.sheet = sheet;
        for (int i = 0; i < 5; ++i) s.hand[i] = deck[i];
        int next = 5;
        int box = 0;
        for (s.drawsLeft = draws; s.drawsLeft >= 0; --s.drawsLeft) {
            const auto advice = coach.Advise(s);
            if (advice->bestKeep == 31 || s.drawsLeft == 0) {
                box = advice->bestBox;
                break;
            }
            for (int i = 0; i < 5; ++i) {
                if (advice->bestKeep >> i & 1) continue;
                s.dead.push_back(s.hand[i]);
                s.hand[i] = deck[next++];
            }
        }
        sheet.score[box] = ScoreOf(s.hand, box, sheet.values);
        sheet.filled[box] = true;
    }
    return {sheet.GrandTotal(), sheet.UpperSubtotal(1) >= sheet.values[settings::kBonReq]};
}

using CoachMaker = std::function<std::unique_ptr<coach::Coach>()>;

void Simulate(const char* name, const CoachMaker& make, int games, int threads) {
    std::vector<GameResult> results(games);
    std::atomic<int> next{0};
    int finished = 0;
    std::mutex progress;
    double sumSoFar = 0;
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            // Each thread its own coach, so their sheet caches do not fight.
            const std::unique_ptr<coach::Coach> own = make();
            for (int g; (g = next.fetch_add(1)) < games;) {
                results[g] = PlayGame(*own, 1000003ull * g + 17);
                // A running figure on stderr for long runs.
                std::lock_guard lock(progress);
                sumSoFar += results[g].total;
                if (++finished % 500 == 0)
                    std::fprintf(stderr, "  %s: %d of %d games, average so far %.1f\n", name,
                                 finished, games, sumSoFar / finished);
            }
        });
    }
    for (auto& t : pool) t.join();
    double sum = 0, squares = 0;
    int bonuses = 0;
    for (const GameResult& r : results)
        sum += r.total, squares += double(r.total) * r.total, bonuses += r.bonus;
    const double mean = sum / games;
    const double sd = std::sqrt(std::max(0.0, squares / games - mean * mean));
    std::printf("%s average total: %.1f over %d games (sd %.1f, +/- %.1f, bonus in %.1f%%)\n", name,
                mean, games, sd, 1.96 * sd / std::sqrt(double(games)), 100.0 * bonuses / games);
    std::fflush(stdout);
}

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::max(0, std::atoi(v)) : fallback;
}

// ---- timing -----------------------------------------------------------

struct Fixture {
    settings::ValueTable values = settings::DefaultValueTable();
    coach::ScoreTable scores{values, 1};
    std::optional<coach::FutureTable> future;
    Fixture() {
        std::string error;
        future = coach::FutureTable::Load(TableBytes(), values, &error);
        if (!future) future.emplace(values);
    }
};

Fixture& Shared() {
    static Fixture f;
    return f;
}

void BM_LastDrawTableBuild(benchmark::State& state) {
    Fixture& f = Shared();
    coach::FinalValues finals;
    coach::SubsetSums sums;
    for (auto _ : state) {
        coach::OneColumnFinalValues(f.scores, *f.future, 0x1ABD, 60, finals);
        sums.Build(finals);
        benchmark::DoNotOptimize(sums);
    }
}
BENCHMARK(BM_LastDrawTableBuild)->Unit(benchmark::kMillisecond);

void BM_LastDrawDecision(benchmark::State& state) {
    Fixture& f = Shared();
    coach::FinalValues finals;
    coach::SubsetSums sums;
    coach::OneColumnFinalValues(f.scores, *f.future, (1 << 13) - 1, 0, finals);
    sums.Build(finals);
    const std::array<int, 5> hand = {1, 27, 29, 30, 13};
    const std::vector<int> allDead = {2, 16, 31, 44, 50, 8, 21, 34, 47, 12};
    const std::vector<int> dead(allDead.begin(), allDead.begin() + state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(coach::LastDrawHoldValues(sums, finals, hand, dead));
}
BENCHMARK(BM_LastDrawDecision)->Arg(0)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);

// The first answer at the deal: the sheet's tables and the hand-only levels.
void BM_HintAtTheDeal(benchmark::State& state) {
    Fixture& f = Shared();
    coach::FinalValues finals;
    coach::HandOnlyModel model;
    const std::array<int, 5> hand = {1, 27, 29, 30, 13};
    for (auto _ : state) {
        coach::OneColumnFinalValues(f.scores, *f.future, (1 << 13) - 1, 0, finals);
        model.Build(finals, 3, nullptr, false);
        benchmark::DoNotOptimize(model.HoldValues(hand, 3));
    }
}
BENCHMARK(BM_HintAtTheDeal)->Unit(benchmark::kMillisecond);

void BM_SolverState(benchmark::State& state) {
    Fixture& f = Shared();
    coach::FinalValues finals;
    coach::HandOnlyModel model;
    for (auto _ : state) {
        coach::OneColumnFinalValues(f.scores, *f.future, (1 << 13) - 1, 0, finals);
        model.Build(finals, 3);
        benchmark::DoNotOptimize(model.TurnValue());
    }
}
BENCHMARK(BM_SolverState)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const int games = EnvInt("FIVELET_COACH_GAMES", 10000);
    const int threads =
        EnvInt("FIVELET_COACH_THREADS", std::max(1u, std::thread::hardware_concurrency()));
    const std::vector<uint8_t> table = TableBytes();
    std::string error;
    auto coach = coach::Coach::FromTableBytes(table, &error);
    if (!coach->table()) std::printf("no solved table (%s): the coach estimates\n", error.c_str());
    // FIVELET_COACH_POLICY=coach or greedy plays only that one.
    const char* only = std::getenv("FIVELET_COACH_POLICY");
    const std::string policy = only ? only : "";
    const CoachMaker withTable = [&table] {
        std::string error;
        return coach::Coach::FromTableBytes(table, &error);
    };
    const CoachMaker greedy = [] {
        return std::make_unique<coach::Coach>(std::nullopt, coach::Policy::kGreedy);
    };
    // The estimate the windows fall back on, played where the table would apply.
    const CoachMaker estimating = [] { return std::make_unique<coach::Coach>(); };
    if (games > 0 && (policy.empty() || policy == "coach"))
        Simulate("coach", withTable, games, threads);
    if (games > 0 && (policy.empty() || policy == "greedy"))
        Simulate("greedy", greedy, games, threads);
    if (games > 0 && policy == "estimate")
        Simulate("coach without its table", estimating, games, threads);
    {
        coach::Situation s;
        s.hand = {1, 27, 29, 30, 13};
        s.drawsLeft = 3;
        coach->Advise(s);
        std::printf("coach tables memory: %.1f MB\n", coach->MemoryBytes() / 1e6);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
