// How much several columns leave to gain over greedy play when the play is
// optimal: a game cut down to a few rows per column, small enough to be
// solved exactly, played by greedy, by the coach as it plays the whole game
// and by the exact solution of the cut-down game, on the same deals.
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "coach/coach.h"
#include "coach_table.h"
#include "game/box_score.h"
#include "game/sorted_hand.h"

namespace {

// Text that isn't a number becomes 0 through atoi, and "--rows=" yields an empty list because
// SplitList drops empty items. Main's range check refuses both, so nothing is checked here.
std::vector<int> ParseList(const std::string& text) {
    std::vector<int> out;
    for (const std::string& item : benchsupport::SplitList(text))
        out.push_back(std::atoi(item.c_str()));
    return out;
}

// Only `rows` open in each column in play; the other boxes filled with 0.
coach::Sheet StartSheet(int columns, const std::vector<int>& rows) {
    // Boxes are numbered from 1, column by column: row 9 of column 3 is 13 * 2 + 9 = 35.
    // Everything starts out filled, so the boxes of columns not in play stay closed too.
    coach::Sheet sheet;
    sheet.columnCount = columns;
    sheet.filled.fill(true);
    for (int c = 1; c <= columns; ++c)
        for (int r : rows) sheet.filled[13 * (c - 1) + r] = false;
    return sheet;
}

// `boxes`, when given, chooses where each hand goes (the holds stay `coach`'s).
// `judge`, when given, adds to `lost` what each box chosen is worth less than
// the best one by the judge's values.
int32_t PlayGame(const coach::Coach& coach, coach::Sheet sheet, uint64_t seed,
                 const coach::Coach* boxes = nullptr, const coach::Coach* judge = nullptr,
                 double* lost = nullptr) {
    // The seed alone fixes the deals. One deck is shuffled a turn whatever was chosen before, so
    // turn n of a game gets the same deck under greedy, coach and exact play, and the totals can
    // be compared game by game.
    std::mt19937_64 random(seed);
    const int draws = sheet.values[settings::kDraws];
    // Each turn fills one box, so the boxes still open give the number of turns: four rows in
    // three columns make 12.
    int open = 0;
    for (int b = 1; b <= 13 * sheet.columnCount; ++b) open += !sheet.filled[b];
    for (int turn = 0; turn < open; ++turn) {
        const std::array<int, 52> deck = benchsupport::ShuffledDeck(random);
        coach::Situation s;
        s.sheet = sheet;
        for (int i = 0; i < 5; ++i) s.hand[i] = deck[i];
        int next = 5, box = 0;
        // Runs once more than there are draws. The pass with drawsLeft at 0 must end in the break
        // below, which is what gives `box` its value when the coach never stops early.
        for (s.drawsLeft = draws; s.drawsLeft >= 0; --s.drawsLeft) {
            const auto advice = coach.Advise(s);
            // A keep is five bits, one a card, so 31 (binary 11111) holds the whole hand and ends
            // the turn with draws to spare.
            if (advice->bestKeep == 31 || s.drawsLeft == 0) {
                box = advice->bestBox;
                // `boxes` and `judge` are asked about a copy with no draws left, because the hand
                // is final even if the coach stopped early; with draws left they would be advising
                // on a hand that could still change.
                coach::Situation now = s;
                now.drawsLeft = 0;
                if (boxes) box = boxes->Advise(now)->bestBox;
                if (judge) {
                    // Judged after `boxes` has had its say, so the loss is that of the box really
                    // entered. Both boxes are valued for the same hand and the sheet before the
                    // entry; if they are the same box, the difference is 0.
                    const int best = judge->Advise(now)->bestBox;
                    auto worth = [&](int b) {
                        return judge->EntryWorth(
                            sheet, b,
                            game::ScoreForBox(b, game::SortedHand::FromCards(s.hand),
                                              sheet.values));
                    };
                    *lost += worth(best) - worth(box);
                }
                break;
            }
            for (int i = 0; i < 5; ++i) {
                // Bit i stands for hand[i]: a keep of 5 (binary 00101) holds cards 0 and 2 and
                // replaces 1, 3 and 4.
                if (advice->bestKeep >> i & 1) continue;
                // The old card must be noted as dead before the next line overwrites it, or the
                // replacement would be recorded instead.
                s.dead.push_back(s.hand[i]);
                s.hand[i] = deck[next++];
            }
        }
        // Score and filled mark go into `sheet`, not `s.sheet`: the next turn copies its situation
        // from here.
        sheet.score[box] =
            game::ScoreForBox(box, game::SortedHand::FromCards(s.hand), sheet.values);
        sheet.filled[box] = true;
    }
    return sheet.GrandTotal();
}

// Every game's total; `shared` plays every game with one coach (whose
// solved sheets the threads then share), else each thread its own.
std::vector<int32_t> PlayAll(const std::function<std::unique_ptr<coach::Coach>()>& make,
                             bool shared, const coach::Sheet& start, int games, int threads,
                             const coach::Coach* boxes = nullptr,
                             const coach::Coach* judge = nullptr, double* lost = nullptr) {
    // Sized before the threads start. Each game has its own slot and is played by one thread, so
    // the writes need no lock.
    std::vector<int32_t> totals(games);
    std::mutex lostMutex;
    // Hands out game numbers. Which thread takes a game doesn't change its deals, since the seed
    // comes from the number.
    std::atomic<int> next{0};
    std::unique_ptr<coach::Coach> one = shared ? make() : nullptr;
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            // Without `shared`, `make` runs in several threads at once, so it must allow that.
            // `boxes` and `judge` are used by all threads in either case.
            std::unique_ptr<coach::Coach> own = shared ? nullptr : make();
            const coach::Coach& coach = shared ? *one : *own;
            // Summed privately and added under the lock once a thread, so the games don't wait for
            // each other. `lost` is added to, not set: the caller starts it at 0.
            double lostHere = 0;
            // fetch_add returns the number before the increment, and each thread ends on one
            // number past the last: 4000 games on 8 threads leave `next` at 4008.
            for (int g; (g = next.fetch_add(1)) < games;)
                totals[g] = PlayGame(coach, start, 1000003ull * g + 17, boxes, judge, &lostHere);
            std::lock_guard lock(lostMutex);
            if (lost) *lost += lostHere;
        });
    // The threads hold references to this function's locals and parameters, so they must all end
    // before it returns.
    for (auto& t : pool) t.join();
    return totals;
}

struct Stats {
    double mean = 0, se = 0;
};
// Mean and its standard error, from the sample variance (n - 1). Needs at least two values, which
// main ensures. For {1, 3} the mean is 2, the squares sum to 2 and the error is sqrt(2 / 1 / 2) =
// 1.
Stats Of(const std::vector<double>& x) {
    Stats s;
    for (double v : x) s.mean += v;
    s.mean /= x.size();
    double sq = 0;
    for (double v : x) sq += (v - s.mean) * (v - s.mean);
    s.se = std::sqrt(sq / (x.size() - 1) / x.size());
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> rows = {7, 9, 10, 11};
    std::vector<int> columnCounts = {1, 2, 3};
    int games = 4000;
    bool hybrid = false;
    bool boxLoss = false;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    int threads = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--rows=", 0) == 0)
            rows = ParseList(arg.substr(7));
        else if (arg.rfind("--columns=", 0) == 0)
            columnCounts = ParseList(arg.substr(10));
        else if (arg.rfind("--games=", 0) == 0)
            games = std::atoi(arg.c_str() + 8);
        else if (arg.rfind("--threads=", 0) == 0)
            threads = std::atoi(arg.c_str() + 10);
        else if (arg == "--hybrid")
            hybrid = true;
        else if (arg == "--box-loss")
            boxLoss = true;
        else {
            std::puts(
                "Usage: fivelet_reduced_bench [--rows=7,9,10,11] [--columns=1,2,3] [--games=N] "
                "[--threads=N] [--hybrid] [--box-loss]\nPlays a game cut down to the given rows in "
                "every column "
                "(the other boxes filled with 0) by greedy, by the coach and by the exact\n"
                "solution of the cut-down game, on the same deals, and prints each against "
                "greedy.\n--hybrid adds the coach's holds with the exact solution's choice of "
                "box.\n--box-loss adds what the coach's choices of box lose, by the exact "
                "solution's values,\na game (its holds as they are).");
            return 0;
        }
    }
    const auto outside = [](const std::vector<int>& list, int high) {
        return list.empty() ||
               std::any_of(list.begin(), list.end(), [high](int v) { return v < 1 || v > high; });
    };
    // Row 14 of column 1 would be box 14, which is row 1 of column 2, so the limits keep the box
    // numbers meaningful. Two games are the least the n - 1 in the error can take.
    if (outside(rows, 13) || outside(columnCounts, 3) || games < 2 || threads < 1) {
        std::fputs("fivelet_reduced_bench: rows are 1 to 13, columns 1 to 3, at least 2 games\n",
                   stderr);
        return 2;
    }
    const std::vector<uint8_t>& bytes = benchsupport::CoachTableBytes();
    // Returns a factory, so that PlayAll can make one coach or one a thread. The inner lambda
    // copies `boxes`, a parameter gone by the time it runs; the bytes are static and may be
    // referred to. A failed load ends the whole process, even from a worker thread.
    auto withEndgame = [&bytes](int boxes) {
        return [&bytes, boxes] {
            std::string error;
            auto coach = coach::Coach::FromTableBytes(bytes, &error);
            if (!coach) {
                std::fprintf(stderr, "no coach table: %s\n", error.c_str());
                std::exit(1);
            }
            coach->SetEndgameBoxes(boxes);
            return coach;
        };
    };
    auto greedy = [] {
        return std::make_unique<coach::Coach>(std::nullopt, coach::Policy::kGreedy);
    };
    for (int columns : columnCounts) {
        const coach::Sheet start = StartSheet(columns, rows);
        const auto g = PlayAll(greedy, false, start, games, threads);
        const auto c = PlayAll(withEndgame(0), false, start, games, threads);
        // 39 is 13 boxes in each of 3 columns, the largest sheet main accepts, so the setting
        // covers any game here. This coach is shared so that a solved sheet serves all threads.
        const auto o = PlayAll(withEndgame(39), true, start, games, threads);
        if (boxLoss) {
            // Replays the games of `c` for the judge's sum alone; the totals are dropped.
            const auto exact = withEndgame(39)();
            double lost = 0;
            PlayAll(withEndgame(0), false, start, games, threads, nullptr, exact.get(), &lost);
            std::printf("%d column(s): the coach's boxes lose %.2f a game by the exact values\n",
                        columns, lost / games);
        }
        if (hybrid) {
            // The coach's holds with the exact game's choice of box.
            const auto exact = withEndgame(39)();
            const auto h = PlayAll(withEndgame(0), false, start, games, threads, exact.get());
            double mean = 0, sq = 0;
            // Both runs had the same deals, so the error is taken from the differences game by
            // game, in a second pass once their mean is known.
            for (int i = 0; i < games; ++i) mean += h[i] - c[i];
            mean /= games;
            for (int i = 0; i < games; ++i) sq += (h[i] - c[i] - mean) * (h[i] - c[i] - mean);
            std::printf(
                "%d column(s): the coach's holds with the exact box: %+.2f +/- %.2f over the "
                "coach\n",
                columns, mean, 1.96 * std::sqrt(sq / (games - 1) / games));
        }
        // Differences are paired by game, which takes out much of the luck of the deal. Totals of
        // 100, 110 and 112 for greedy, coach and exact give cd 10, oc 2 and gd 12.
        std::vector<double> gd(games), cd(games), oc(games), gv(games), cv(games), ov(games);
        for (int i = 0; i < games; ++i) {
            gv[i] = g[i], cv[i] = c[i], ov[i] = o[i];
            cd[i] = c[i] - g[i], oc[i] = o[i] - c[i], gd[i] = o[i] - g[i];
        }
        const Stats G = Of(gv), C = Of(cv), O = Of(ov), CG = Of(cd), OC = Of(oc), OG = Of(gd);
        // The first two percentages are of the greedy mean, the last of the coach's: means of 100,
        // 110 and 112 print +10%, +12% and +1.82%. 1.96 standard errors make a 95% interval.
        std::printf(
            "%d column(s), %zu rows, %d games: greedy %.1f, coach %.1f, exact %.1f; coach - greedy "
            "%+.1f +/- %.1f (%+.2f%%), exact - greedy %+.1f +/- %.1f (%+.2f%%), exact - coach "
            "%+.2f +/- %.2f (%+.2f%%)\n",
            columns, rows.size(), games, G.mean, C.mean, O.mean, CG.mean, 1.96 * CG.se,
            100 * CG.mean / G.mean, OG.mean, 1.96 * OG.se, 100 * OG.mean / G.mean, OC.mean,
            1.96 * OC.se, 100 * OC.mean / C.mean);
        // Shows each column count's line before the next, possibly long, run, even when the output
        // goes to a pipe.
        std::fflush(stdout);
    }
}
