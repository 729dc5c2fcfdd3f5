/*
 * Words how each row and the bonus score, taking the figures from the value table passed in, so a
 * tip follows the values in use.
 */
#include "ui/row_tips.h"

#include <QCoreApplication>

#include "game/box_score.h"
#include "ui/box_names.h"

namespace ui {

namespace {

// The value-table entry of each upper row and the card it counts.
struct UpperRow {
    // Index into the ValueTable, not the row number.
    int entry;
    const char* card;
};
constexpr UpperRow kUpper[] = {
    {10, "ten"}, {11, "jack"}, {12, "queen"}, {settings::kKing, "king"}, {settings::kAce, "ace"}};

QString Tr(const char* text) { return QCoreApplication::translate("RowTips", text); }

QString Points(int value) { return value == 1 ? Tr("1 point") : Tr("%1 points").arg(value); }

}  // namespace

// An out-of-range row gives an empty string. Rows 1 to 5 go through kUpper; rows 6 to 12 sit 8
// entries further on in the table, so row 6 reads values[14] and row 12 reads values[20].
QString RowScoringText(int row, const settings::ValueTable& values) {
    if (row < 1 || row > game::kRowsPerColumn) return {};
    const QString name = RowName(row);
    if (row <= 5) {
        const UpperRow& upper = kUpper[row - 1];
        return Tr("%1: %2 for each %3 × column")
            .arg(name, Points(values[upper.entry]), Tr(upper.card));
    }
    // Chance always, and a combination whose value is 0, score the cards.
    const int value = row == game::kRowsPerColumn ? 0 : values[row + 8];
    if (value == 0) return Tr("%1: the sum of the five cards × column").arg(name);
    return Tr("%1: %2 × column").arg(name, Points(value));
}

QString BonusScoringText(const settings::ValueTable& values) {
    return Tr("Bonus: %1 × column once the Subtotal reaches %2 × column")
        .arg(Points(values[settings::kBonVal]))
        .arg(values[settings::kBonReq]);
}

}  // namespace ui
