#include "coach/calibration.h"

#include <algorithm>
#include <array>

namespace coach {

namespace {

// [columns - 1][open boxes]; from fivelet_coach_bench --fit.
constexpr std::array<std::array<double, 40>, 3> kPremium = {{
    {},
    {},
    {},
}};

}  // namespace

double CalibrationPremium(int columns, int openBoxes) {
    const int c = std::clamp(columns, 1, 3);
    return kPremium[c - 1][std::clamp(openBoxes, 0, 13 * c)];
}

}  // namespace coach
