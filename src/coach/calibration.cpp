#include "coach/calibration.h"

#include <algorithm>
#include <array>

namespace coach {

namespace {

// [columns - 1][open boxes]; from fivelet_coach_bench --fit --games=600. Two
// and three columns then moved by what weighing the entry by the turn after
// it changed on the same games (the fit with it less the fit without), and
// by what the choice between columns (ColumnChoice) changed, the same way.
constexpr std::array<std::array<double, 40>, 3> kPremium = {{
    {0.00, 4.03, 6.05, 9.61, 9.18, 9.47, 12.95, 16.73, 17.80, 22.94, 23.07, 25.56, 29.19, 30.56},
    {0.00,   0.49,   1.64,   8.14,   14.21,  19.04,  31.57,  40.19,  50.34,
     58.97,  69.42,  80.01,  90.66,  101.08, 113.12, 121.16, 132.59, 140.00,
     147.60, 158.11, 170.97, 177.28, 190.58, 198.86, 209.68, 222.98, 231.95},
    {0.00,   4.94,   6.76,   14.74,  22.40,  30.92,  39.52,  54.71,  65.59,  79.03,
     98.33,  115.37, 130.16, 148.50, 164.16, 178.67, 191.94, 209.19, 225.73, 246.54,
     265.07, 285.68, 297.90, 317.93, 340.17, 360.98, 382.03, 406.56, 422.28, 445.86,
     462.53, 479.82, 500.23, 524.80, 541.30, 568.14, 588.58, 614.55, 641.11, 663.79},
}};

// The start entries of the premium fitted before the choice between columns.
constexpr std::array<double, 3> kStartWithoutChoice = {30.56, 297.97, 781.15};

// Rows 1 .. 13, each over 4,000 turns.
constexpr std::array<double, 14> kRowSpread = {0.00,  8.38,  12.62, 16.65, 20.78, 42.12, 46.83,
                                               56.45, 50.76, 11.90, 22.51, 28.18, 13.02, 31.83};

}  // namespace

double StartPremiumWithoutChoice(int columns) {
    return kStartWithoutChoice[std::clamp(columns, 1, 3) - 1];
}

double RowScoreSpread(int row) { return kRowSpread[std::clamp(row, 0, 13)]; }

double CalibrationPremium(int columns, int openBoxes) {
    const int c = std::clamp(columns, 1, 3);
    return kPremium[c - 1][std::clamp(openBoxes, 0, 13 * c)];
}

}  // namespace coach
