/*
 * Turns row and box numbers into translated labels; a box number is first split into its row and
 * column.
 */
#include "ui/box_names.h"

#include <QCoreApplication>

#include "game/box_score.h"

namespace ui {

namespace {

// In row order. The entries are marked for translation here and translated at each call.
const char* const kRowNames[] = {
    QT_TRANSLATE_NOOP("Sheet", "Tens"),       QT_TRANSLATE_NOOP("Sheet", "Jacks"),
    QT_TRANSLATE_NOOP("Sheet", "Queens"),     QT_TRANSLATE_NOOP("Sheet", "Kings"),
    QT_TRANSLATE_NOOP("Sheet", "Aces"),       QT_TRANSLATE_NOOP("Sheet", "One Pair"),
    QT_TRANSLATE_NOOP("Sheet", "Two Pairs"),  QT_TRANSLATE_NOOP("Sheet", "Prial"),
    QT_TRANSLATE_NOOP("Sheet", "Full House"), QT_TRANSLATE_NOOP("Sheet", "Run"),
    QT_TRANSLATE_NOOP("Sheet", "Flush"),      QT_TRANSLATE_NOOP("Sheet", "Fivelet"),
    QT_TRANSLATE_NOOP("Sheet", "Chance")};

}  // namespace

QString RowName(int row) {
    // Rows count from 1 and the array from 0: row 13 reads entry 12, "Chance".
    if (row < 1 || row > game::kRowsPerColumn) return {};
    return QCoreApplication::translate("Sheet", kRowNames[row - 1]);
}

QString BoxName(int box) {
    return RowName(game::BoxRow(box)) + QStringLiteral(" x%1").arg(game::BoxColumn(box));
}

}  // namespace ui
