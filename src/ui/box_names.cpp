#include "ui/box_names.h"

#include "game/box_score.h"

namespace ui {

namespace {

const char* const kRowNames[] = {"Tens",     "Jacks",     "Queens", "Kings",      "Aces",
                                 "One Pair", "Two Pairs", "Prial",  "Full House", "Run",
                                 "Flush",    "Fivelet",   "Chance"};

}  // namespace

QString RowName(int row) {
    if (row < 1 || row > game::kRowsPerColumn) return {};
    return QString::fromLatin1(kRowNames[row - 1]);
}

QString BoxName(int box) {
    return RowName(game::BoxRow(box)) + QStringLiteral(" x%1").arg(game::BoxColumn(box));
}

}  // namespace ui
