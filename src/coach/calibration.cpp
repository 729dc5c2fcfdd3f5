#include "coach/calibration.h"

#include <algorithm>
#include <array>

namespace coach {

namespace {

// [columns - 1][open boxes]; from fivelet_coach_bench --fit --games=600. Two
// and three columns then moved by what weighing the entry by the turn after
// it changed on the same games (the fit with it less the fit without).
constexpr std::array<std::array<double, 40>, 3> kPremium = {{
    {0.00, 4.03, 6.05, 9.61, 9.18, 9.47, 12.95, 16.73, 17.80, 22.94, 23.07, 25.56, 29.19, 30.56},
    {0.00,   2.97,   3.01,   8.64,   14.71,  20.74,  33.17,  43.00,  53.54,
     63.98,  76.43,  90.91,  103.60, 117.27, 132.82, 143.32, 157.88, 167.10,
     178.95, 193.22, 209.46, 219.39, 237.73, 251.41, 267.17, 284.54, 297.97},
    {0.00,   6.62,   10.03,  13.02,  20.99,  27.84,  35.20,  53.16,  64.42,  82.23,
     97.90,  112.38, 128.51, 146.64, 165.17, 180.21, 197.09, 216.26, 232.51, 254.28,
     275.73, 301.91, 321.99, 346.48, 375.00, 400.39, 425.67, 456.29, 477.43, 507.20,
     529.53, 552.05, 577.31, 608.39, 629.91, 663.80, 690.32, 721.74, 754.30, 781.15},
}};

}  // namespace

double CalibrationPremium(int columns, int openBoxes) {
    const int c = std::clamp(columns, 1, 3);
    return kPremium[c - 1][std::clamp(openBoxes, 0, 13 * c)];
}

}  // namespace coach
