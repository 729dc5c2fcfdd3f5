// The coach's figures: whole simulated games (the coach against the greedy
// policy and the per-column baseline, in one, two and three columns and
// under other value tables), the expected total shown at the start beside
// the average really scored, then the timing table. --help lists the options.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "coach/calibration.h"
#include "coach/coach.h"
#include "coach/endgame.h"
#include "coach/last_draw.h"
#include "coach/one_column.h"
#include "coach/other_values.h"
#include "coach_table.h"
#include "game/box_score.h"
#include "game/sorted_hand.h"

namespace {

using benchsupport::SplitList;

const std::vector<uint8_t>& TableBytes() { return benchsupport::CoachTableBytes(); }

int32_t ScoreOf(const std::array<int, 5>& hand, int box, const settings::ValueTable& values) {
    return game::ScoreForBox(box, game::SortedHand::FromCards(hand), values);
}

// ---- value tables -------------------------------------------------------

struct NamedValues {
    const char* name;
    const char* label;  // in the printed lines; empty for the defaults
    settings::ValueTable values;
};

std::vector<NamedValues> AllValueTables() {
    using namespace settings;
    std::vector<NamedValues> all;
    all.push_back({"default", "", DefaultValueTable()});
    ValueTable one = DefaultValueTable();
    one[kDraws] = 1;
    all.push_back({"draws1", ", draws = 1", one});
    ValueTable five = DefaultValueTable();
    five[kDraws] = 5;
    all.push_back({"draws5", ", draws = 5", five});
    ValueTable large = DefaultValueTable();
    const int kLarge[] = {40, 80, 120, 200, 240, 280, 400};
    for (int i = 0; i < 7; ++i) large[kOnePair + i] = kLarge[i];
    all.push_back({"large", ", large combination values", large});
    return all;
}

// Random but sensible tables for fitting the estimate's correction: card
// values, combinations and bonus each scaled at random, every draws count
// from 1 to 6 in turn. Table i is the same on every run.
NamedValues RandomValueTable(int i) {
    using namespace settings;
    static std::deque<std::string> labels;  // the labels stay where they are
    std::mt19937_64 random(0x5eed0000ull + static_cast<uint64_t>(i));
    auto logUniform = [&random](double lo, double hi) {
        return std::exp(std::uniform_real_distribution<double>(std::log(lo), std::log(hi))(random));
    };
    auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
    ValueTable v = DefaultValueTable();
    const double low = logUniform(0.5, 2), court = logUniform(0.6, 1.6);
    for (int r = 2; r <= 10; ++r) v[r] = std::max(1, int(std::lround(r * low)));
    for (int r = 11; r <= 13; ++r) v[r] = std::max(1, int(std::lround(v[r] * court)));
    v[kAce] = std::max(1, int(std::lround(50 * logUniform(0.4, 2))));
    // From table 37 on the combinations are dear, so that the fit sees
    // sheets where a few fixed rows are worth most of the column.
    const double combinations = i > 36 ? logUniform(3, 10) : logUniform(0.5, 4.5);
    const int fixed[] = {10, 20, 30, 50, 60, 70, 100};
    for (int k = 0; k < 7; ++k)
        v[kOnePair + k] = chance(k < 3 ? 0.4 : 0.1)
                              ? 0
                              : int(std::lround(fixed[k] * combinations * logUniform(0.75, 1.33)));
    const double upper = double(v[10] + v[11] + v[12] + v[13] + v[kAce]) / 120;
    v[kBonReq] = int(std::lround(250 * upper * logUniform(0.7, 1.3)));
    v[kBonVal] = int(std::lround(50 * logUniform(0.3, 4)));
    v[kDraws] = 1 + i % 6;
    for (int k = 1; k <= kValueCount; ++k) v[k] = std::clamp(v[k], 0, 999);
    labels.push_back(", random table " + std::to_string(i));
    return {"random", labels.back().c_str(), v};
}

// ---- policies -------------------------------------------------------------

// How a hand is played: the cards to keep (31 to enter it) and where it goes.
struct Decision {
    int keep = 31;
    int box = 0;
    double worth = 0;  // the expected final total the policy sees, total so far included
};

class Player {
  public:
    virtual ~Player() = default;
    virtual Decision Decide(const coach::Situation& s) = 0;
    virtual double ExpectedAtStart(const coach::Sheet& sheet) = 0;
};

// With --deal-times, how long the coach's answer at each deal took (ms).
bool timeDeals = false;
std::mutex dealTimesMutex;
std::vector<double> dealTimes;

class CoachPlayer : public Player {
  public:
    explicit CoachPlayer(std::unique_ptr<coach::Coach> coach) : coach_(std::move(coach)) {}
    Decision Decide(const coach::Situation& s) override {
        const auto start = std::chrono::steady_clock::now();
        const auto advice = coach_->Advise(s);
        if (timeDeals && s.dead.empty() && s.drawsLeft == s.sheet.values[settings::kDraws]) {
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            std::lock_guard lock(dealTimesMutex);
            dealTimes.push_back(took.count());
        }
        Decision d{advice->bestKeep, advice->bestBox, 0};
        for (const auto& h : advice->holds)
            if (h.keep == advice->bestKeep) d.worth = s.sheet.GrandTotal() + h.worth;
        return d;
    }
    double ExpectedAtStart(const coach::Sheet& sheet) override {
        return coach_->FutureValue(sheet);
    }

  private:
    std::unique_ptr<coach::Coach> coach_;
};

// The plain baseline: each column is played as a one-column game of its own;
// the hand goes to the column whose one-column coach gains most from it,
// times the column's multiplier.
class PerColumnPlayer : public Player {
  public:
    explicit PerColumnPlayer(std::unique_ptr<coach::Coach> coach) : coach_(std::move(coach)) {}
    Decision Decide(const coach::Situation& s) override {
        Decision best;
        double bestGain = -1e300;
        for (int c = 1; c <= s.sheet.columnCount; ++c) {
            coach::Situation one = s;
            one.sheet = ColumnSheet(s.sheet, c);
            bool any = false;
            for (int r = 1; r <= 13; ++r) any = any || !one.sheet.filled[r];
            if (!any) continue;
            const auto advice = coach_->Advise(one);
            double worth = 0;
            for (const auto& h : advice->holds)
                if (h.keep == advice->bestKeep) worth = h.worth;
            // The premium is for whole sheets; the columns are compared on
            // the model alone.
            int open = 0;
            for (int r = 1; r <= 13; ++r) open += !one.sheet.filled[r];
            const double gain =
                c * (worth - coach::CalibrationPremium(1, open - 1) -
                     coach_->FutureValue(one.sheet) + coach::CalibrationPremium(1, open));
            if (gain > bestGain) {
                bestGain = gain;
                best = {advice->bestKeep, advice->bestBox + 13 * (c - 1), 0};
            }
        }
        return best;
    }
    double ExpectedAtStart(const coach::Sheet& sheet) override {
        double sum = 0;
        for (int c = 1; c <= sheet.columnCount; ++c)
            sum += c * coach_->FutureValue(ColumnSheet(sheet, c));
        return sum;
    }

  private:
    // Column c as a one-column sheet: its scores are c times those of column 1.
    static coach::Sheet ColumnSheet(const coach::Sheet& sheet, int c) {
        coach::Sheet one;
        one.values = sheet.values;
        one.columnCount = 1;
        for (int r = 1; r <= 13; ++r) {
            one.filled[r] = sheet.filled[13 * (c - 1) + r];
            one.score[r] = sheet.score[13 * (c - 1) + r] / c;
        }
        return one;
    }
    std::unique_ptr<coach::Coach> coach_;
};

struct GameResult {
    int32_t total = 0;
    // Per turn: the open boxes and the total the policy expects at its start.
    std::vector<std::pair<int, double>> expected;
    int bonuses = 0;        // columns that earned the bonus
    double firstShown = 0;  // the best hold's expected total at the first deal
};

// One game played from a shuffled deck per turn, every draw taken from the
// cards the deck really has left.
GameResult PlayGame(Player& player, uint64_t seed, const settings::ValueTable& values, int columns,
                    bool record) {
    std::mt19937_64 random(seed);
    coach::Sheet sheet;
    sheet.values = values;
    sheet.columnCount = columns;
    const int draws = values[settings::kDraws];
    GameResult result;
    for (int turn = 0; turn < 13 * columns; ++turn) {
        const std::array<int, 52> deck = benchsupport::ShuffledDeck(random);
        coach::Situation s;
        s.sheet = sheet;
        if (record)
            result.expected.emplace_back(13 * columns - turn,
                                         sheet.GrandTotal() + player.ExpectedAtStart(sheet));
        for (int i = 0; i < 5; ++i) s.hand[i] = deck[i];
        int next = 5;
        int box = 0;
        for (s.drawsLeft = draws; s.drawsLeft >= 0; --s.drawsLeft) {
            // The game offers no draw the deck cannot fill.
            if (next + 5 > 52) s.drawsLeft = 0;
            const Decision d = player.Decide(s);
            if (turn == 0 && s.drawsLeft == draws) result.firstShown = d.worth;
            if (d.keep == 31 || s.drawsLeft == 0) {
                box = d.box;
                break;
            }
            for (int i = 0; i < 5; ++i) {
                if (d.keep >> i & 1) continue;
                s.dead.push_back(s.hand[i]);
                s.hand[i] = deck[next++];
            }
        }
        sheet.score[box] = ScoreOf(s.hand, box, sheet.values);
        sheet.filled[box] = true;
    }
    result.total = sheet.GrandTotal();
    for (int c = 1; c <= columns; ++c)
        result.bonuses += sheet.UpperSubtotal(c) >= int64_t{values[settings::kBonReq]} * c;
    return result;
}

// The standard deviation of each row's score when the coach plays a turn
// for that row alone (the other boxes filled), over `turns` deals a row.
void PrintRowSpread(const std::vector<uint8_t>& table, int turns) {
    std::printf("row score spread (default values, %d turns a row):\n    {0.00", turns);
    for (int row = 1; row <= 13; ++row) {
        std::string error;
        const auto coach = coach::Coach::FromTableBytes(table, &error);
        coach::Sheet sheet;
        sheet.filled.fill(true);
        sheet.filled[row] = false;
        std::mt19937_64 random(77 + row);
        double sum = 0, squares = 0;
        for (int t = 0; t < turns; ++t) {
            const std::array<int, 52> deck = benchsupport::ShuffledDeck(random);
            coach::Situation s;
            s.sheet = sheet;
            for (int i = 0; i < 5; ++i) s.hand[i] = deck[i];
            int next = 5;
            for (s.drawsLeft = sheet.values[settings::kDraws]; s.drawsLeft > 0; --s.drawsLeft) {
                const auto advice = coach->Advise(s);
                if (advice->bestKeep == 31) break;
                for (int i = 0; i < 5; ++i) {
                    if (advice->bestKeep >> i & 1) continue;
                    s.dead.push_back(s.hand[i]);
                    s.hand[i] = deck[next++];
                }
            }
            const double score = ScoreOf(s.hand, row, sheet.values);
            sum += score, squares += score * score;
        }
        const double mean = sum / turns;
        std::printf(", %.2f", std::sqrt(std::max(0.0, squares / turns - mean * mean)));
    }
    std::printf("}\n");
}

using PlayerMaker = std::function<std::unique_ptr<Player>()>;

// The number of the first game played (its deals come from it), so that a
// later run can add games to an earlier one.
int firstGame = 0;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// The first policy's totals on each kind of game, so that later policies on
// the same deals print their paired difference to it.
struct FirstTotals {
    std::string name, game;
    std::vector<int32_t> totals;
};
std::vector<FirstTotals> firstTotals;

// The first policy's average over another's on the same deals, with the
// standard error of the paired difference: far tighter than two averages'.
void PrintPaired(const std::string& name, const std::string& game,
                 const std::vector<int32_t>& totals) {
    for (const FirstTotals& first : firstTotals) {
        if (first.game != game || first.totals.size() != totals.size()) continue;
        const double n = double(totals.size());
        double sum = 0, squares = 0, other = 0;
        for (size_t g = 0; g < totals.size(); ++g) {
            const double d = double(first.totals[g]) - totals[g];
            sum += d, squares += d * d, other += totals[g];
        }
        const double mean = sum / n;
        const double se =
            n > 1 ? std::sqrt(std::max(0.0, (squares - n * mean * mean) / (n - 1) / n)) : 0;
        std::printf(
            "%s minus %s %s, paired over the same %d games: %+.1f (standard error %.1f), "
            "%+.2f%% of %s's average\n",
            first.name.c_str(), name.c_str(), game.c_str(), int(totals.size()), mean, se,
            other > 0 ? 100.0 * sum / other : 0.0, name.c_str());
        return;
    }
    firstTotals.push_back({name, game, totals});
}

// With `fit`, prints the premium table that would make the expected totals
// match what the games really scored, turn by turn.
// With `gaps`, prints what the games scored above the expected total by the
// open boxes at the start of a turn. With `totals`, appends each game's
// total there, one line a game, for comparing two builds' play game by game.
void Simulate(const std::string& name, const NamedValues& values, int columns,
              const PlayerMaker& make, int games, int threads, bool fit = false, bool gaps = false,
              std::FILE* totals = nullptr) {
    std::vector<GameResult> results(games);
    std::atomic<int> next{0};
    int finished = 0;
    std::mutex progress;
    double sumSoFar = 0, cpu = 0, expected = 0;
    std::vector<std::thread> pool;
    const std::string game = "(" + std::to_string(columns) +
                             (columns == 1 ? " column" : " columns") + values.label + ")";
    const std::string label = name + " average total " + game;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            // Each thread its own coach, so their sheet caches do not fight.
            const double start = ThreadCpuSeconds();
            const std::unique_ptr<Player> own = make();
            if (t == 0) {
                coach::Sheet empty;
                empty.values = values.values;
                empty.columnCount = columns;
                expected = own->ExpectedAtStart(empty);
            }
            for (int g; (g = next.fetch_add(1)) < games;) {
                const uint64_t game = uint64_t(g) + firstGame;
                results[g] = PlayGame(*own, (fit ? 7777777ull : 1000003ull) * game + 17,
                                      values.values, columns, fit || gaps);
                // A running figure on stderr for long runs.
                std::lock_guard lock(progress);
                sumSoFar += results[g].total;
                if (++finished % 500 == 0)
                    std::fprintf(stderr, "  %s: %d of %d games, average so far %.1f\n",
                                 label.c_str(), finished, games, sumSoFar / finished);
            }
            std::lock_guard lock(progress);
            cpu += ThreadCpuSeconds() - start;
        });
    }
    for (auto& t : pool) t.join();
    double sum = 0, squares = 0, shown = 0;
    int bonuses = 0;
    for (const GameResult& r : results)
        sum += r.total, squares += double(r.total) * r.total, bonuses += r.bonuses,
            shown += r.firstShown;
    if (totals) {
        for (int g = 0; g < games; ++g)
            std::fprintf(totals, "%s %s %d %d\n", name.c_str(), values.name, columns,
                         results[g].total);
        std::fflush(totals);
    }
    const double mean = sum / games;
    const double sd = std::sqrt(std::max(0.0, squares / games - mean * mean));
    std::printf("%s: %.1f over %d games (sd %.1f, +/- %.1f, bonus in %.1f%%)\n", label.c_str(),
                mean, games, sd, 1.96 * sd / std::sqrt(double(games)),
                100.0 * bonuses / (double(games) * columns));
    std::printf(
        "%s expected total at the start %s: %.1f, average %.1f (%+.2f%%); at the first deal "
        "%.1f on average\n",
        name.c_str(), game.c_str(), expected, mean, 100.0 * (expected - mean) / mean,
        shown / games);
    std::printf("%s cost %s: %.3f CPU-s a game\n", name.c_str(), game.c_str(), cpu / games);
    if (!fit) {
        std::vector<int32_t> all(games);
        for (int g = 0; g < games; ++g) all[g] = results[g].total;
        PrintPaired(name, game, all);
    }
    if (timeDeals && !dealTimes.empty()) {
        std::sort(dealTimes.begin(), dealTimes.end());
        const size_t n = dealTimes.size();
        const size_t over =
            n - (std::upper_bound(dealTimes.begin(), dealTimes.end(), 20.0) - dealTimes.begin());
        std::printf(
            "%s hint at the deal %s: median %.1f ms, 99th percentile %.1f ms, longest %.1f ms; "
            "over 20 ms %zu of %zu (%.2f%%)\n",
            name.c_str(), game.c_str(), dealTimes[n / 2], dealTimes[n * 99 / 100], dealTimes.back(),
            over, n, 100.0 * over / n);
        dealTimes.clear();
    }
    if (gaps && !fit) {
        std::vector<double> gap(13 * columns + 1, 0.0);
        for (const GameResult& r : results)
            for (const auto& [open, expect] : r.expected) gap[open] += r.total - expect;
        std::printf("%s scored above the expected total %s by open boxes (0 .. %d):\n    {",
                    name.c_str(), game.c_str(), 13 * columns);
        for (int n = 0; n <= 13 * columns; ++n)
            std::printf("%s%.2f", n ? ", " : "", gap[n] / games);
        std::printf("}\n");
    }
    if (fit) {
        std::vector<double> gap(13 * columns + 1, 0.0);
        for (const GameResult& r : results)
            for (const auto& [open, expect] : r.expected) gap[open] += r.total - expect;
        std::printf("premium for %d columns (open boxes 0 .. %d):\n    {", columns, 13 * columns);
        for (int n = 0; n <= 13 * columns; ++n)
            std::printf("%s%.2f", n ? ", " : "",
                        n ? coach::CalibrationPremium(columns, n) + gap[n] / games : 0.0);
        std::printf("},\n");
    }
    std::fflush(stdout);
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

// The answer for `hand` on a fresh sheet of `state.range(0)` columns, two
// sheets in turn, so every answer is worked out afresh.
void TimeAdvice(benchmark::State& state, const std::array<int, 5>& hand, int drawsLeft) {
    const std::vector<uint8_t>& bytes = TableBytes();
    std::string error;
    const auto coach = coach::Coach::FromTableBytes(bytes, &error);
    coach::Situation s;
    s.sheet.columnCount = static_cast<int>(state.range(0));
    s.hand = hand;
    s.drawsLeft = drawsLeft;
    coach::Situation other = s;
    other.sheet.filled[6] = true;
    // The per-value tables are built once a session; they are timed with the
    // first hint.
    coach->Advise(s);
    bool flip = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(coach->Advise((flip = !flip) ? s : other));
    }
}

// The first answer at the deal of a new sheet, as the coach gives it: the
// sheet's tables and the levels over the draws, in 1, 2 and 3 columns.
void BM_HintAtTheDeal(benchmark::State& state) { TimeAdvice(state, {1, 27, 29, 30, 13}, 3); }
BENCHMARK(BM_HintAtTheDeal)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The answer when the hand is to be entered (no draw left), where two and
// three columns also weigh the best boxes by the turn after them: a straight
// in mixed suits fits several boxes alike, so the look has candidates.
void BM_HintAtTheEntry(benchmark::State& state) { TimeAdvice(state, {1, 15, 29, 43, 5}, 0); }
BENCHMARK(BM_HintAtTheEntry)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The first hint of the turn from which the endgame is played out: every
// sheet after it solved, on a fresh endgame each time. A late sheet with
// one box more than the endgame takes, spread over the columns, the upper
// subtotals short of the bonus.
void BM_HintAtTheEndgame(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = TableBytes();
    std::string error;
    const auto coach = coach::Coach::FromTableBytes(bytes, &error);
    const int columns = static_cast<int>(state.range(0));
    const int boxes = static_cast<int>(state.range(1));
    coach::Situation s;
    s.sheet.columnCount = columns;
    s.hand = {1, 27, 29, 30, 13};
    s.drawsLeft = 3;
    s.sheet.filled.fill(true);
    // Aces, Flush and Fivelet, then the lower rows in turn, over the columns.
    const int rows[] = {5, 11, 12, 9, 10, 13, 8, 7, 6, 4};
    for (int i = 0; i <= boxes && i < 10 * columns; ++i)
        s.sheet.filled[13 * (i % columns) + rows[i / columns]] = false;
    for (int c = 1; c <= columns; ++c) s.sheet.score[13 * (c - 1) + 1] = 150 * c;
    for (auto _ : state) {
        coach->SetEndgameBoxes(boxes);
        benchmark::DoNotOptimize(coach->Advise(s));
    }
}
BENCHMARK(BM_HintAtTheEndgame)->ArgsProduct({{2, 3}, {4, 5, 6}})->Unit(benchmark::kMillisecond);

// What the figure under new values adds to their row values, once.
void BM_ColumnWorths(benchmark::State& state) {
    Fixture& f = Shared();
    std::array<double, 14> oneTurn{};
    coach::LoneRowValues(f.scores, 3, nullptr, oneTurn);
    for (auto _ : state) benchmark::DoNotOptimize(coach::ColumnWorths(f.scores, oneTurn));
}
BENCHMARK(BM_ColumnWorths)->Unit(benchmark::kMillisecond);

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

// ---- options --------------------------------------------------------------

constexpr const char* kHelp =
    "Usage: fivelet_coach_bench [options] [--benchmark_... options]\n"
    "Plays simulated games with the coach and prints the average totals, then the\n"
    "timing table.\n"
    "  --games=N      games per line (default 10000; 0: the timings only)\n"
    "  --threads=N    worker threads (default: every core)\n"
    "  --columns=L    column counts, e.g. 1,2,3 (default 1)\n"
    "  --values=L     value tables: default, draws1, draws5, large, or all\n"
    "                 (default: default)\n"
    "  --policy=L     coach, greedy, baseline (each column on its own), estimate\n"
    "                 (the coach without its solved table), endgame (the coach\n"
    "                 playing the last open boxes of several columns out exactly);\n"
    "                 default coach,greedy;\n"
    "                 each later one is also compared with the first, game by game\n"
    "  --fit          measure the coach's premium over its model for the default\n"
    "                 values (the table in src/coach/calibration.cpp), on games\n"
    "                 of their own\n"
    "  --random-tables=A-B  add the random value tables A to B (for fitting the\n"
    "                 estimate under other values; their values are printed;\n"
    "                 from 37 on the combinations are dear)\n"
    "  --deal-times   time the coach's answer at every deal (run it on one\n"
    "                 thread, pinned to a quiet core)\n"
    "  --gaps         print what the games scored above the expected total by the\n"
    "                 open boxes at the start of a turn\n"
    "  --row-spread   measure how much each row's score varies when the coach\n"
    "                 plays turns for that row alone (the table in\n"
    "                 src/coach/calibration.cpp), over --games turns a row\n"
    "  --worths       print the column worths of each value table that the\n"
    "                 estimate's correction follows, and the expected totals at\n"
    "                 the start in 1, 2 and 3 columns\n"
    "  --endgame=K    the endgame policy plays out sheets with at most K open\n"
    "                 boxes (default 6)\n"
    "  --first-game=N play games N, N + 1, ... (default 0), to add games to an\n"
    "                 earlier run's\n"
    "  --totals=FILE  write each game's total to FILE (policy, values, columns,\n"
    "                 total, a line a game), to compare two builds game by game\n"
    "  --no-timings   skip the timing table\n"
    "  --help         this text\n"
    "The environment variables FIVELET_COACH_GAMES, FIVELET_COACH_THREADS and\n"
    "FIVELET_COACH_POLICY set the same as --games, --threads and --policy.\n";

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::max(0, std::atoi(v)) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    int games = EnvInt("FIVELET_COACH_GAMES", 10000);
    int threads =
        EnvInt("FIVELET_COACH_THREADS", std::max(1u, std::thread::hardware_concurrency()));
    const char* envPolicy = std::getenv("FIVELET_COACH_POLICY");
    std::vector<std::string> policies =
        SplitList(envPolicy && *envPolicy ? envPolicy : "coach,greedy");
    std::vector<std::string> valueNames = {"default"};
    std::vector<int> columnCounts = {1};
    bool timings = true;
    bool fit = false;
    bool gaps = false;
    bool worths = false;
    bool rowSpread = false;
    int randomFirst = 1, randomLast = 0;
    int endgame = coach::kEndgameBoxes;
    std::FILE* totals = nullptr;
    // Our options out, Google Benchmark's left for it.
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&arg](const char* option) -> std::optional<std::string> {
            const std::string prefix = std::string(option) + "=";
            if (arg.rfind(prefix, 0) == 0) return arg.substr(prefix.size());
            return std::nullopt;
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        } else if (auto v = value("--games")) {
            games = std::max(0, std::atoi(v->c_str()));
        } else if (auto v = value("--threads")) {
            threads = std::max(1, std::atoi(v->c_str()));
        } else if (auto v = value("--columns")) {
            columnCounts.clear();
            for (const std::string& c : SplitList(*v)) columnCounts.push_back(std::atoi(c.c_str()));
        } else if (auto v = value("--values")) {
            valueNames = SplitList(*v == "all" ? "default,draws1,draws5,large" : *v);
        } else if (auto v = value("--policy")) {
            policies = SplitList(*v);
        } else if (auto v = value("--totals")) {
            totals = std::fopen(v->c_str(), "w");
            if (!totals) {
                std::fprintf(stderr, "fivelet_coach_bench: cannot write %s\n", v->c_str());
                return 2;
            }
        } else if (auto v = value("--first-game")) {
            firstGame = std::max(0, std::atoi(v->c_str()));
        } else if (auto v = value("--endgame")) {
            endgame = std::max(0, std::atoi(v->c_str()));
        } else if (arg == "--fit") {
            fit = true;
        } else if (arg == "--worths") {
            worths = true;
        } else if (arg == "--row-spread") {
            rowSpread = true;
        } else if (arg == "--deal-times") {
            timeDeals = true;
        } else if (arg == "--gaps") {
            gaps = true;
        } else if (auto v = value("--random-tables")) {
            const size_t dash = v->find('-');
            randomFirst = std::atoi(v->c_str());
            randomLast = dash == std::string::npos ? randomFirst : std::atoi(v->c_str() + dash + 1);
        } else if (arg == "--no-timings") {
            timings = false;
        } else if (arg.rfind("--benchmark", 0) == 0) {
            rest.push_back(argv[i]);
        } else {
            std::fprintf(stderr, "fivelet_coach_bench: unknown option %s\n%s", arg.c_str(), kHelp);
            return 2;
        }
    }
    for (int c : columnCounts) {
        if (c < 1 || c > 3) {
            std::fprintf(stderr, "fivelet_coach_bench: columns are 1, 2 or 3\n");
            return 2;
        }
    }
    const std::vector<NamedValues> tables = AllValueTables();
    std::vector<NamedValues> chosen;
    for (const std::string& name : valueNames) {
        bool found = false;
        for (const NamedValues& t : tables)
            if (name == t.name) chosen.push_back(t), found = true;
        if (!found) {
            std::fprintf(stderr, "fivelet_coach_bench: no value table %s\n", name.c_str());
            return 2;
        }
    }
    for (int i = randomFirst; i <= randomLast; ++i) {
        chosen.push_back(RandomValueTable(i));
        std::printf("values%s:", chosen.back().label);
        for (int k = 1; k <= settings::kValueCount; ++k)
            std::printf(" %d", chosen.back().values[k]);
        std::printf("\n");
    }
    const std::vector<uint8_t>& table = TableBytes();
    if (rowSpread) {
        PrintRowSpread(table, std::max(2, games));
        return 0;
    }
    if (worths) {
        std::string error;
        const auto coach = coach::Coach::FromTableBytes(table, &error);
        for (const NamedValues& t : chosen) {
            const coach::ScoreTable scores(t.values, 1);
            std::array<double, 14> oneTurn{};
            coach::LoneRowValues(scores, t.values[settings::kDraws], nullptr, oneTurn);
            const std::array<double, 4> worth = coach::ColumnWorths(scores, oneTurn);
            // Each row's lone turn, best score and whether that is its only
            // score, for tools/fit_estimate.py.
            std::array<int32_t, 14> best{};
            std::array<bool, 14> fixed{};
            coach::RowBests(scores, best, fixed);
            std::printf("rows (%s%s):", t.name, t.label);
            for (int r = 1; r <= 13; ++r)
                std::printf(" %.3f/%d/%d", oneTurn[r], best[r], int(fixed[r]));
            std::printf("\nbonus (%s%s): %d %d\n", t.name, t.label, t.values[settings::kBonReq],
                        t.values[settings::kBonVal]);
            std::printf("column worths (%s%s): %.1f %.1f %.1f; at the start:", t.name, t.label,
                        worth[1], worth[2], worth[3]);
            for (int c = 1; c <= 3; ++c) {
                coach::Sheet empty;
                empty.values = t.values;
                empty.columnCount = c;
                std::printf(" %.1f", coach->FutureValue(empty));
            }
            std::printf("\n");
        }
        return 0;
    }
    {
        // The first answer of a session: the table read, the hand tables built.
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        auto coach = coach::Coach::FromTableBytes(table, &error);
        if (!coach->table())
            std::printf("no solved table (%s): the coach estimates\n", error.c_str());
        coach::Situation s;
        s.hand = {1, 27, 29, 30, 13};
        s.drawsLeft = 3;
        coach->Advise(s);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        std::printf("first hint of a session (table read, tables built, one core): %.0f ms\n", ms);
        std::printf("coach tables memory (1 column): %.1f MB\n", coach->MemoryBytes() / 1e6);
        for (int c = 2; c <= 3; ++c) {
            s.sheet.columnCount = c;
            coach->Advise(s);
            std::printf("coach tables memory (%d columns): %.1f MB\n", c,
                        coach->MemoryBytes() / 1e6);
        }
        for (const NamedValues& t : tables) {
            if (t.label[0] == 0) continue;
            s.sheet.columnCount = 3;
            s.sheet.values = t.values;
            s.drawsLeft = t.values[settings::kDraws];
            // The first hint with new values builds their row values too.
            const double cpu = ThreadCpuSeconds();
            coach->Advise(s);
            std::printf("first hint with new values (3 columns%s, one core): %.0f ms CPU\n",
                        t.label, (ThreadCpuSeconds() - cpu) * 1e3);
            std::printf("coach tables memory (3 columns%s): %.1f MB\n", t.label,
                        coach->MemoryBytes() / 1e6);
        }
    }
    const PlayerMaker withTable = [&table] {
        std::string error;
        return std::make_unique<CoachPlayer>(coach::Coach::FromTableBytes(table, &error));
    };
    const PlayerMaker withEndgame = [&table, endgame] {
        std::string error;
        auto coach = coach::Coach::FromTableBytes(table, &error);
        coach->SetEndgameBoxes(endgame);
        return std::make_unique<CoachPlayer>(std::move(coach));
    };
    const PlayerMaker greedy = [] {
        return std::make_unique<CoachPlayer>(
            std::make_unique<coach::Coach>(std::nullopt, coach::Policy::kGreedy));
    };
    const PlayerMaker baseline = [&table] {
        std::string error;
        return std::make_unique<PerColumnPlayer>(coach::Coach::FromTableBytes(table, &error));
    };
    // The estimate the windows fall back on, played where the table would apply.
    const PlayerMaker estimating = [] {
        return std::make_unique<CoachPlayer>(std::make_unique<coach::Coach>());
    };
    if (fit) {
        const NamedValues defaults = AllValueTables().front();
        for (int columns : columnCounts)
            Simulate("coach", defaults, columns, withTable, games, threads, true);
        return 0;
    }
    if (games > 0) {
        for (const NamedValues& values : chosen) {
            for (int columns : columnCounts) {
                for (const std::string& policy : policies) {
                    if (policy == "coach") {
                        Simulate("coach", values, columns, withTable, games, threads, false, gaps,
                                 totals);
                    } else if (policy == "greedy") {
                        Simulate("greedy", values, columns, greedy, games, threads, false, false,
                                 totals);
                    } else if (policy == "baseline") {
                        Simulate("per-column baseline", values, columns, baseline, games, threads,
                                 false, false, totals);
                    } else if (policy == "endgame") {
                        Simulate("coach with the end game", values, columns, withEndgame, games,
                                 threads, false, false, totals);
                    } else if (policy == "estimate") {
                        Simulate("coach without its table", values, columns, estimating, games,
                                 threads, false, false, totals);
                    } else {
                        std::fprintf(stderr, "fivelet_coach_bench: no policy %s\n", policy.c_str());
                        return 2;
                    }
                }
            }
        }
    }
    if (!timings) return 0;
    int benchArgc = static_cast<int>(rest.size());
    benchmark::Initialize(&benchArgc, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
