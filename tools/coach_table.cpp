// Solves the one-column game backwards for the default values and writes the
// future-value table the coach ships:
//   fivelet_coach_table OUTPUT [--threads N] [--states N]
// --states stops after N states (to time the cost of one state).
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "coach/final_values.h"
#include "coach/future_table.h"
#include "coach/hand_classes.h"
#include "coach/hand_only_model.h"
#include "coach/one_column.h"
#include "settings/settings.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

// Works from nearly full sheets to the empty one. Filling a box leaves one fewer open, so a state
// with k open boxes draws on values of states with k - 1, and each round has to be finished and
// stored before the next begins.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT [--threads N] [--states N]\n", argv[0]);
        return 2;
    }
    const char* output = argv[1];
    int threads = static_cast<int>(std::thread::hardware_concurrency());
    long limit = -1;
    // Options are read in pairs of name and value; a last argument without a partner is ignored,
    // and so is a pair with an unknown name.
    for (int i = 2; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--threads")) threads = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--states")) limit = std::atol(argv[i + 1]);
    }
    // hardware_concurrency may return 0 and atoi gives 0 for text that is no number; at least one
    // worker has to run.
    threads = std::max(1, threads);
    const auto start = std::chrono::steady_clock::now();
    const settings::ValueTable values = settings::DefaultValueTable();
    const int draws = values[settings::kDraws];
    const coach::HandClasses& classes = coach::HandClasses::Get();
    std::fprintf(stderr, "%d hand classes, %d subset classes, %.1f s\n", classes.ClassCount(),
                 classes.SubsetCount(), Seconds(start));
    const coach::ScoreTable scores(values, 1);
    coach::FutureTable future(values);
    std::fprintf(stderr, "%d reachable states, %d subtotal levels\n", future.StateCount(),
                 future.LevelCount());

    long done = 0;
    const auto solveStart = std::chrono::steady_clock::now();
    for (int open = 1; open <= 13; ++open) {
        struct State {
            int openSet, level;
        };
        std::vector<State> states;
        // Bit row - 1 stands for an open row, so the sets run from 1 to 8191 and 5 means rows 1
        // and 3.
        for (int set = 1; set < (1 << 13); ++set) {
            if (std::popcount(unsigned(set)) != open) continue;
            // A negative index marks a pair of set and subtotal level that cannot be reached; it
            // gets no work.
            for (int level = 0; level < future.LevelCount(); ++level)
                if (future.IndexOf(set, level) >= 0) states.push_back({set, level});
        }
        // Cuts the round to what the limit leaves: with a limit of 100 and 90 done, 10 states
        // stay.
        if (limit >= 0 && static_cast<long>(states.size()) > limit - done)
            states.resize(std::max(0L, limit - done));
        std::atomic<size_t> next{0};
        std::mutex progress;
        std::vector<double> results(states.size());
        auto work = [&]() {
            // Each worker has its own buffers and reuses them from state to state, so nothing here
            // needs a lock.
            coach::FinalValues finals;
            coach::HandOnlyModel model;
            // fetch_add hands each index to exactly one worker, and each result has its own slot,
            // so the results need no lock either.
            for (size_t i; (i = next.fetch_add(1)) < states.size();) {
                // The level is an index; multiplied by Step() it becomes the subtotal the solver
                // expects.
                const State& s = states[i];
                coach::OneColumnFinalValues(scores, future, s.openSet, s.level * future.Step(),
                                            finals);
                model.Build(finals, draws);
                results[i] = model.TurnValue();
                if ((i + 1) % 2000 == 0) {
                    std::lock_guard lock(progress);
                    std::fprintf(stderr, "  %d open: %zu / %zu, %.0f s\n", open, i + 1,
                                 states.size(), Seconds(solveStart));
                }
            }
        };
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t) pool.emplace_back(work);
        for (auto& t : pool) t.join();
        // Stored only after all workers have joined, because they read the table while they solve.
        for (size_t i = 0; i < states.size(); ++i)
            future.Set(states[i].openSet, states[i].level, results[i]);
        done += static_cast<long>(states.size());
        const double elapsed = Seconds(solveStart);
        // Elapsed time is multiplied by the threads: 10 s on 4 threads for 20 states is 2 s for
        // each.
        std::fprintf(stderr,
                     "%d open boxes: %zu states; %ld done, %.1f s, %.2f s per state per thread\n",
                     open, states.size(), done, elapsed, done ? elapsed * threads / done : 0.0);
        if (open == 1) {
            std::fprintf(stderr, "one-turn values of each row alone:");
            for (int row = 1; row <= 13; ++row)
                std::fprintf(stderr, " %.2f", future.Value(1 << (row - 1), 0));
            std::fprintf(stderr, "\n");
        }
        if (limit >= 0 && done >= limit) break;
    }
    // All 13 bits set at level 0 is the untouched sheet, the last state to be solved.
    std::fprintf(stderr, "expected total from a new sheet: %.4f\n", future.Value((1 << 13) - 1, 0));
    const std::vector<uint8_t> bytes = future.Serialize();
    std::ofstream out(output, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", output);
        return 1;
    }
    std::fprintf(stderr, "wrote %s (%zu bytes), %.1f s in all\n", output, bytes.size(),
                 Seconds(start));
    return 0;
}
