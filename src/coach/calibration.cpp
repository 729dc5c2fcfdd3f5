#include "coach/calibration.h"

#include <algorithm>
#include <array>

namespace coach {

namespace {

// [columns - 1][open boxes]; from fivelet_coach_bench --fit --games=600 (the
// boxes of several columns that the endgame plays out refitted with it).
constexpr std::array<std::array<double, 40>, 3> kPremium = {{
    {0.00, 4.03, 6.05, 9.61, 9.18, 9.47, 12.95, 16.73, 17.80, 22.94, 23.07, 25.56, 29.19, 30.56},
    {0.00,   0.60,   -0.06,  -1.92,  0.49,   -0.38,  6.16,   41.86,  53.73,
     64.54,  77.24,  91.45,  103.96, 116.84, 133.00, 143.22, 157.53, 167.24,
     178.53, 192.26, 208.84, 218.58, 236.69, 250.06, 265.86, 283.23, 296.67},
    {0.00,   2.59,   4.84,   4.87,   8.79,   8.88,   10.56,  48.53,  57.65,  72.63,
     89.39,  104.96, 122.28, 139.32, 156.46, 169.81, 185.82, 205.43, 221.15, 241.52,
     262.04, 287.74, 307.42, 331.56, 360.74, 385.57, 411.59, 441.23, 462.18, 491.05,
     513.17, 535.88, 560.59, 591.44, 612.83, 646.76, 673.24, 704.74, 737.29, 764.14},
}};

}  // namespace

double CalibrationPremium(int columns, int openBoxes) {
    const int c = std::clamp(columns, 1, 3);
    return kPremium[c - 1][std::clamp(openBoxes, 0, 13 * c)];
}

}  // namespace coach
