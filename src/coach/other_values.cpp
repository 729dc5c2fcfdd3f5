#include "coach/other_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "coach/hand_classes.h"
#include "coach/hand_only_model.h"

namespace coach {

namespace {

constexpr int kMaxModelDraws = 9;

// By columns: the turns that the rows at a fixed value share among those
// that still miss, and the tries of every other row; the weight of the rows
// at a fixed value, `fixedWeight` plus `chase` times their share of the
// column (play chases dear ones across the sheet, so that a column where
// they weigh most scores above their tries); then the bonus's chance, on a
// logistic curve of how far the upper rows' lone turns pass the need, times
// `reach` and `pull` times the bonus's part of bonus and need (a dear bonus
// is played for), over `spread` of those turns. Fitted by
// tools/fit_estimate.py on random value tables.
struct WorthModel {
    double turns, otherTries, fixedWeight, chase, reach, pull, spread;
};
constexpr std::array<WorthModel, 3> kWorth = {{
    {34.95, 3.334, 0.8037, 0.3992, 1.2, 1.65, 0.3},
    {61.36, 4.036, 0.7832, 0.3874, 1.2, 1.75, 0.3},
    {81.52, 4.084, 0.7875, 0.3552, 1.25, 1.7, 0.3},
}};

}  // namespace

bool LoneRowValues(const ScoreTable& scores, int draws, const std::atomic<bool>* cancel,
                   std::array<double, 14>& oneTurn) {
    FinalValues finals;
    HandOnlyModel model;
    for (int row = 1; row <= 13; ++row) {
        for (const FiveMultiset& m : MultisetTables::Get().five) {
            finals.plain[m.index] = scores.Plain(row, m.index);
            if (m.distinct) finals.flush[m.rankSet] = scores.Flush(row, m.rankSet);
        }
        if (!model.Build(finals, std::clamp(draws, 0, kMaxModelDraws), cancel)) return false;
        oneTurn[row] = model.TurnValue();
    }
    return true;
}

double LoneRowEstimate(const std::array<double, 14>& oneTurn, const settings::ValueTable& values,
                       int openSet, int32_t subtotal, int c) {
    double future = 0, expected = 0;
    for (int r = 1; r <= 13; ++r) {
        if (!(openSet >> (r - 1) & 1)) continue;
        future += oneTurn[r] * c;
        if (r <= 5) expected += oneTurn[r] * c;
    }
    const double need = double(values[settings::kBonReq]) * c - subtotal;
    if (need > 0 && expected > 0) {
        const double spread = 0.5 * expected + 1;
        future += values[settings::kBonVal] * c / (1 + std::exp((need - expected) / spread));
    }
    return future;
}

void RowBests(const ScoreTable& scores, std::array<int32_t, 14>& best,
              std::array<bool, 14>& fixed) {
    for (int row = 1; row <= 13; ++row) {
        best[row] = 0;
        int32_t low = std::numeric_limits<int32_t>::max();
        for (const FiveMultiset& m : MultisetTables::Get().five) {
            for (int32_t s :
                 {scores.Plain(row, m.index), m.distinct ? scores.Flush(row, m.rankSet) : 0})
                if (s > 0) best[row] = std::max(best[row], s), low = std::min(low, s);
        }
        fixed[row] = best[row] == low;
    }
}

std::array<double, 4> ColumnWorths(const ScoreTable& scores,
                                   const std::array<double, 14>& oneTurn) {
    std::array<int32_t, 14> best{};
    std::array<bool, 14> fixed{};
    RowBests(scores, best, fixed);
    const settings::ValueTable& values = scores.values();
    double upper = 0, misses = 0;
    std::array<double, 14> reach{};
    for (int row = 1; row <= 13; ++row) {
        if (best[row] > 0) reach[row] = std::clamp(oneTurn[row] / best[row], 0.0, 1.0);
        if (best[row] > 0 && fixed[row]) misses += 1 - reach[row];
        if (row <= 5) upper += oneTurn[row];
    }
    std::array<double, 4> worth{};
    for (int c = 1; c <= 3; ++c) {
        const WorthModel& m = kWorth[c - 1];
        const double fixedTries = m.turns / (misses + 0.5);
        double fixedPart = 0, otherPart = 0;
        for (int row = 1; row <= 13; ++row) {
            if (best[row] <= 0) continue;
            const double tries = fixed[row] ? fixedTries : m.otherTries;
            (fixed[row] ? fixedPart : otherPart) +=
                best[row] * (1 - std::pow(1 - reach[row], tries));
        }
        // With `chase` below 1 and `fixedWeight` above 0 this still grows
        // with either part.
        double total = otherPart;
        if (fixedPart > 0)
            total += fixedPart * (m.fixedWeight + m.chase * fixedPart / (fixedPart + otherPart));
        const double bonus = values[settings::kBonVal], need = values[settings::kBonReq];
        const double x = (upper * (m.reach + m.pull * bonus / std::max(1.0, bonus + need)) - need) /
                         (m.spread * upper + 1);
        total += need <= 0 ? bonus : bonus / (1 + std::exp(-std::clamp(x, -50.0, 50.0)));
        worth[c] = total;
    }
    return worth;
}

double CorrectionShare(int columns, int openBoxes) {
    // What the games scored over the estimate, measured by the open boxes,
    // comes mostly while many boxes are open: more choice, more gain.
    const int all = 13 * std::clamp(columns, 1, 3);
    return std::pow(double(std::clamp(openBoxes, 0, all)) / all, 1.5);
}

}  // namespace coach
