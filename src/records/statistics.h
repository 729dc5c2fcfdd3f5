#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/events.h"

namespace records {

struct BoxFigures {
    double average = 0;   // over finished games
    double zeroRate = 0;  // the share of finished games that put 0 in the box
};

// The figures of one column count, assisted or not. Every figure but the
// counts is over finished games only; abandoned ones are only counted, and
// a game still open is not counted at all.
struct Figures {
    int finished = 0;
    int abandoned = 0;
    double average = 0;
    double median = 0;
    double deviation = 0;  // standard deviation of the totals (of all of them, not a sample)
    int32_t best = 0;
    int32_t worst = 0;
    std::array<double, 4> bonusRate{};  // per column 1..3: the share of games with the bonus
    std::array<BoxFigures, 40> boxes{};
    std::vector<int32_t> totals;  // finished games in the order they were played
};

// `games` in the order they were played; only those with `columnCount` and
// `assisted` count.
Figures ComputeFigures(const std::vector<GameSummary>& games, int columnCount, bool assisted);

struct HistogramBin {
    int32_t from = 0;  // first total in the bin
    int32_t to = 0;    // last total in the bin
    int count = 0;
};

// Equal bins of a round width (a multiple of 10) covering every total; none
// for no totals.
std::vector<HistogramBin> Histogram(const std::vector<int32_t>& totals, int wantedBins = 12);

// The average of each full run of `window` totals, the one ending at
// totals[window - 1] first.
std::vector<double> MovingAverage(const std::vector<int32_t>& totals, int window);

// The game list as CSV, one line per game in the order given, after a
// heading line: date (the start, UTC), player, columns, total, game number,
// assisted (yes/no), end (finished, abandoned or open). Fields with a comma,
// a quote or a line break are quoted.
std::string GameListCsv(const std::vector<GameSummary>& games);

}  // namespace records
