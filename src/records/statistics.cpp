/*
 * Turns game summaries into averages and spreads, histogram bins, a running mean and CSV text. The
 * functions share no state and leave their inputs unchanged. The totals gathered by ComputeFigures
 * have the form Histogram and MovingAverage take; order matters only to the latter, so that list
 * must stay in playing order.
 */
#include "records/statistics.h"

#include <algorithm>
#include <cmath>

namespace records {

Figures ComputeFigures(const std::vector<GameSummary>& games, int columnCount, bool assisted) {
    Figures f;
    std::array<int64_t, 40> sums{};
    std::array<int, 40> zeros{};
    std::array<int, 4> bonuses{};
    double sum = 0;
    for (const GameSummary& g : games) {
        if (g.columns != columnCount || g.assisted != assisted) continue;
        if (g.state == GameState::kOpen) continue;
        if (g.state == GameState::kAbandoned) {
            ++f.abandoned;
            continue;
        }
        ++f.finished;
        f.totals.push_back(g.total);
        sum += g.total;
        // Bonuses are stored from index 0 but counted from 1, so slot 0 of the tally stays unused.
        for (int c = 1; c <= 3; ++c) bonuses[c] += g.bonus[c - 1] != 0;
        for (int b = 1; b <= 39; ++b) {
            // An empty box adds nothing to the sum and is not counted as a zero, yet its game
            // still counts in the divisor below.
            sums[b] += g.boxes[b].value_or(0);
            zeros[b] += g.boxes[b].has_value() && *g.boxes[b] == 0;
        }
    }
    // Without a finished game the divisions and front() below would be invalid; the abandoned
    // count is still returned.
    if (f.finished == 0) return f;
    const double n = f.finished;
    f.average = sum / n;
    double squares = 0;
    for (int32_t t : f.totals) squares += (t - f.average) * (t - f.average);
    f.deviation = std::sqrt(squares / n);
    // Sorting a copy keeps f.totals in playing order.
    std::vector<int32_t> sorted = f.totals;
    std::sort(sorted.begin(), sorted.end());
    const size_t mid = sorted.size() / 2;
    f.median = sorted.size() % 2 ? sorted[mid] : (double(sorted[mid - 1]) + sorted[mid]) / 2;
    f.worst = sorted.front();
    f.best = sorted.back();
    for (int c = 1; c <= 3; ++c) f.bonusRate[c] = bonuses[c] / n;
    for (int b = 1; b <= 39; ++b) f.boxes[b] = {double(sums[b]) / n, zeros[b] / n};
    return f;
}

std::vector<HistogramBin> Histogram(const std::vector<int32_t>& totals, int wantedBins) {
    if (totals.empty()) return {};
    const auto [lo, hi] = std::minmax_element(totals.begin(), totals.end());
    const int64_t span = int64_t{*hi} - *lo + 1;
    const int64_t bins = std::max(1, wantedBins);
    // Rounded up twice, to cover the span and then to a multiple of 10: totals 95 to 412 with 12
    // bins wanted give span 318, width 27, then 30. Bins run from 90 to 419, 11 in all. Aligning
    // the start can also give one bin more than wanted.
    int64_t width = (span + bins - 1) / bins;
    width = std::max<int64_t>(10, (width + 9) / 10 * 10);
    // The first bin starts at a multiple of the width, at or below the lowest.
    const int64_t start = static_cast<int64_t>(std::floor(double(*lo) / double(width))) * width;
    const int64_t count = (int64_t{*hi} - start) / width + 1;
    std::vector<HistogramBin> out(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i)
        out[i] = {static_cast<int32_t>(start + i * width),
                  static_cast<int32_t>(start + (i + 1) * width - 1), 0};
    for (int32_t t : totals) ++out[static_cast<size_t>((t - start) / width)].count;
    return out;
}

std::vector<double> MovingAverage(const std::vector<int32_t>& totals, int window) {
    std::vector<double> out;
    if (window < 1 || totals.size() < size_t(window)) return out;
    double sum = 0;
    for (size_t i = 0; i < totals.size(); ++i) {
        sum += totals[i];
        // Dropping the total that left the window avoids summing each run again: 10, 20, 60 with
        // window 2 give 15, 40.
        if (i >= size_t(window)) sum -= totals[i - window];
        if (i + 1 >= size_t(window)) out.push_back(sum / window);
    }
    return out;
}

namespace {

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        // A quote inside a quoted field is doubled, so a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string GameListCsv(const std::vector<GameSummary>& games) {
    std::string out = "date,player,columns,total,game number,assisted,end\r\n";
    for (const GameSummary& g : games) {
        const char* end = g.state == GameState::kFinished    ? "finished"
                          : g.state == GameState::kAbandoned ? "abandoned"
                                                             : "open";
        out += CsvField(g.started) + ',' + CsvField(g.player) + ',' + std::to_string(g.columns) +
               ',' + std::to_string(g.total) + ',' + std::to_string(g.gameNumber) + ',' +
               (g.assisted ? "yes" : "no") + ',' + end + "\r\n";
    }
    return out;
}

}  // namespace records
