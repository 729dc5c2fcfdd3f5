#pragma once

#include <QString>

#include "settings/settings.h"

namespace ui {

// How row `row` (1..13, Tens to Chance) scores with `values`, for the tip of
// its label: "Full House: 50 points × column".
QString RowScoringText(int row, const settings::ValueTable& values);

// The same for the bonus under the upper section.
QString BonusScoringText(const settings::ValueTable& values);

}  // namespace ui
