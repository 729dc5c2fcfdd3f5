// The coach's review of a whole game, as the review window runs it: two
// engines (the player's decisions on one, the coach's own game on the other),
// made afresh for each review. The game reviewed is one the greedy policy
// played, so the player's choices differ from the coach's.
//   FIVELET_ROW_AVERAGES=N prints the coach's average per row over N
//   one-column games instead (the figures DefaultCoachRowAverages holds),
//   on FIVELET_COACH_THREADS threads (default: every core).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "coach/coach.h"
#include "coach/review.h"
#include "coach_table.h"

namespace {

const std::vector<uint8_t>& TableBytes() { return benchsupport::CoachTableBytes(); }

std::unique_ptr<coach::Coach> TableCoach() {
    std::string error;
    return coach::Coach::FromTableBytes(TableBytes(), &error);
}

// A game as the greedy policy plays it, recorded for the review.
coach::ReviewGame GreedyGame(int columns, uint64_t seed) {
    coach::Coach greedy(std::nullopt, coach::Policy::kGreedy);
    std::mt19937_64 random(seed);
    coach::ReviewGame g;
    g.columnCount = columns;
    g.decks.resize(13 * columns);
    for (coach::ReviewDeck& d : g.decks) {
        for (int i = 0; i < 52; ++i) d[i] = i + 1;
        std::shuffle(d.begin(), d.end(), random);
    }
    coach::Sheet sheet;
    sheet.columnCount = columns;
    for (const coach::ReviewDeck& deck : g.decks) {
        coach::Situation s;
        s.sheet = sheet;
        std::copy_n(deck.begin(), 5, s.hand.begin());
        int next = 5;
        coach::ReviewTurn turn;
        for (s.drawsLeft = 3; s.drawsLeft > 0; --s.drawsLeft) {
            const int keep = greedy.Advise(s)->bestKeep;
            if (keep == 31) break;
            turn.keeps.push_back(keep);
            for (int i = 0; i < 5; ++i)
                if (!(keep >> i & 1)) s.dead.push_back(s.hand[i]), s.hand[i] = deck[next++];
        }
        s.drawsLeft = 0;
        const auto advice = greedy.Advise(s);
        turn.box = advice->bestBox;
        sheet.filled[turn.box] = true;
        for (const coach::BoxChoice& b : advice->boxes)
            if (b.box == turn.box) sheet.score[turn.box] = b.enterNow;
        g.turns.push_back(turn);
    }
    return g;
}

void BM_Review(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0));
    const coach::ReviewGame game = GreedyGame(columns, 2026);
    double loss = 0;
    for (auto _ : state) {
        const auto first = TableCoach();
        const auto second = TableCoach();
        const auto review = coach::ReviewPlayedGame(*first, game, nullptr, nullptr, second.get());
        if (!review) state.SkipWithError("no review");
        loss = review ? review->totalLoss : -1;
        benchmark::DoNotOptimize(loss);
    }
    state.counters["loss"] = loss;
}
BENCHMARK(BM_Review)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void PrintRowAverages(int games) {
    const char* wanted = std::getenv("FIVELET_COACH_THREADS");
    const int threads = wanted && std::atoi(wanted) > 0
                            ? std::atoi(wanted)
                            : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::array<double, 14>> parts(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            const auto coach = TableCoach();
            const int mine = games / threads + (t < games % threads);
            parts[t] = coach::CoachRowAverages(*coach, settings::DefaultValueTable(), mine, t + 1);
            for (double& v : parts[t]) v *= mine;
        });
    }
    for (auto& t : pool) t.join();
    std::printf("{0");
    for (int r = 1; r <= 13; ++r) {
        double sum = 0;
        for (const auto& p : parts) sum += p[r];
        std::printf(", %.2f", sum / games);
    }
    std::printf("}\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* n = std::getenv("FIVELET_ROW_AVERAGES"); n && std::atoi(n) > 0) {
        PrintRowAverages(std::atoi(n));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
