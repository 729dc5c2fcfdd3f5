#include "ui/row_tips.h"

#include <QCoreApplication>

#include "game/box_score.h"
#include "ui/box_names.h"

namespace ui {

namespace {

// The value-table entry of each upper row and the card it counts.
struct UpperRow {
    int entry;
    const char* card;
};
constexpr UpperRow kUpper[] = {{10, QT_TRANSLATE_NOOP("RowTips", "ten")},
                               {11, QT_TRANSLATE_NOOP("RowTips", "jack")},
                               {12, QT_TRANSLATE_NOOP("RowTips", "queen")},
                               {settings::kKing, QT_TRANSLATE_NOOP("RowTips", "king")},
                               {settings::kAce, QT_TRANSLATE_NOOP("RowTips", "ace")}};

QString Tr(const char* text) { return QCoreApplication::translate("RowTips", text); }

QString Points(int value) {
    return value == 1 ? QCoreApplication::translate("RowTips", "1 point")
                      : QCoreApplication::translate("RowTips", "%1 points").arg(value);
}

}  // namespace

QString RowScoringText(int row, const settings::ValueTable& values) {
    if (row < 1 || row > game::kRowsPerColumn) return {};
    const QString name = RowName(row);
    if (row <= 5) {
        const UpperRow& upper = kUpper[row - 1];
        return QCoreApplication::translate("RowTips", "%1: %2 for each %3 × column")
            .arg(name, Points(values[upper.entry]), Tr(upper.card));
    }
    // Chance always, and a combination whose value is 0, score the cards.
    const int value = row == game::kRowsPerColumn ? 0 : values[row + 8];
    if (value == 0)
        return QCoreApplication::translate("RowTips", "%1: the sum of the five cards × column")
            .arg(name);
    return QCoreApplication::translate("RowTips", "%1: %2 × column").arg(name, Points(value));
}

QString BonusScoringText(const settings::ValueTable& values) {
    return QCoreApplication::translate("RowTips",
                                       "Bonus: %1 × column once the Subtotal reaches %2 × column")
        .arg(Points(values[settings::kBonVal]))
        .arg(values[settings::kBonReq]);
}

}  // namespace ui
