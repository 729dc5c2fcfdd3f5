/*
 * Turns the state of the card table into names and values for a screen reader. The constructor
 * looks the controls up once, and each update() composes a full sentence for every card, box and
 * total from the game's view and the cards shown. Everything goes out through name() and value(),
 * which drop repeats: name() compares with the widget's present name, value() with a caption
 * remembered here. A control that was not found stays null and is skipped.
 */
#include "ui/table_description.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

#include "game/game.h"
#include "ui/accessibility.h"
#include "ui/box_names.h"
#include "ui/card_picture.h"
#include "ui/panel3d.h"

namespace ui::accessibility {

namespace {

// Only an empty caption is replaced; one of spaces goes through as it is. `whenEmpty` is looked up
// in the "Accessibility" context, so a word to be translated must be marked there by the caller.
QString Figure(const std::string& caption, const char* whenEmpty) {
    return caption.empty() ? QCoreApplication::translate("Accessibility", whenEmpty)
                           : QString::fromStdString(caption);
}

}  // namespace

// The search goes through all descendants and gives null for an unknown name, so the controls must
// exist and carry their object names before this runs. The pointers are borrowed: the table keeps
// owning the widgets and must outlive their use here.
TableDescription::TableDescription(QWidget* table) {
    auto panel = [table](const QString& name) { return table->findChild<Panel3D*>(name); };
    for (int p = 1; p <= 5; ++p) {
        cards_[p] = table->findChild<CardPicture*>(QStringLiteral("card_%1").arg(p));
    }
    // boxes_ and boxCaptions_ have 40 slots with [0] left free, so kBoxCount may be at most 39.
    for (int b = 1; b <= game::kBoxCount; ++b) boxes_[b] = panel(QStringLiteral("box_%1").arg(b));
    for (int c = 1; c <= 3; ++c) {
        subtotal_[c] = panel(QStringLiteral("subtotal_%1").arg(c));
        needed_[c] = panel(QStringLiteral("needed_%1").arg(c));
        bonus_[c] = panel(QStringLiteral("bonus_%1").arg(c));
        total1_[c] = panel(QStringLiteral("total1_%1").arg(c));
        total2_[c] = panel(QStringLiteral("total2_%1").arg(c));
    }
    player_ = panel(QStringLiteral("player_0"));
    grandtot_ = panel(QStringLiteral("grandtot"));
}

void TableDescription::name(QWidget* widget, const QString& text) {
    // Setting a name announces it; an unchanged one must stay quiet.
    if (widget == nullptr || widget->accessibleName() == text) return;
    widget->setAccessibleName(text);  // sends the name-changed event itself
    Notify(widget, QAccessible::NameChanged);
}

// `last` is the caller's memory of this panel. It starts empty, so a panel that is empty at the
// first update announces no value, while one emptied later does.
void TableDescription::value(Panel3D* panel, QString& last, const QString& caption) {
    if (panel == nullptr || caption == last) return;
    last = caption;
    bool ok = false;
    const int n = caption.trimmed().toInt(&ok);
    // A caption such as " 25 " is sent as the number 25; one that does not parse, including an
    // empty one, is sent as text.
    QAccessibleValueChangeEvent event(panel, ok ? QVariant(n) : QVariant(caption));
    QAccessible::updateAccessibility(&event);
    Notify(panel, QAccessible::ValueChanged);
}

void TableDescription::update(const game::Game& g) {
    for (int p = 1; p <= 5; ++p) {
        if (cards_[p] == nullptr) continue;
        // The face is read from the picture and not from the game, so the name tells what is on
        // screen. That is why the window must be brought up to date first. Zero stands for a card
        // lying face down.
        const int shown = cards_[p]->face();
        name(cards_[p],
             shown != 0
                 ? QCoreApplication::translate("Accessibility", "Card %1, %2, face up")
                       .arg(p)
                       .arg(CardName(shown))
                 : QCoreApplication::translate("Accessibility", "Card %1, face down").arg(p));
    }

    for (int b = 1; b <= game::kBoxCount; ++b) {
        const int column = game::BoxColumn(b);
        const game::PanelState& box = g.view().box[b];
        const QString caption = QString::fromStdString(box.caption);
        const QString where = RowName(game::BoxRow(b));
        QString state;
        bool isNumber = false;
        caption.trimmed().toInt(&isNumber);
        // The order of the tests matters: a box outside the columns in play is named so whatever
        // its caption holds. With one column in play, every box of columns 2 and 3 ends here.
        if (column > g.columnCount()) {
            state = QCoreApplication::translate("Accessibility", "not in play");
        } else if (caption.isEmpty() && box.enabled) {
            // The possible score is part of the name, so the name can change and be announced
            // while the caption, and with it the value, stays the same.
            state = QCoreApplication::translate("Accessibility", "empty, would score %1")
                        .arg(g.ScoreForBox(b));
        } else if (caption.isEmpty()) {
            state = QCoreApplication::translate("Accessibility", "empty");
        } else if (isNumber) {
            state =
                QCoreApplication::translate("Accessibility", "scored %1").arg(caption.trimmed());
        } else {
            // A caption that is no number is read out as it stands.
            state = caption;
        }
        // The state goes in last, so a percent marker inside a caption is not taken for a place to
        // fill.
        name(boxes_[b], QCoreApplication::translate("Accessibility", "%1, column %2, %3")
                            .arg(where)
                            .arg(column)
                            .arg(state));
        value(boxes_[b], boxCaptions_[b], caption);
    }

    struct Total {
        const std::array<Panel3D*, 4>& panels;
        const std::array<game::PanelState, 4>& states;
        const char* label;
    };
    // The labels are only marked here and translated in the loop below; both must use the "Sheet"
    // context or the lookup finds nothing.
    const Total totals[] = {{subtotal_, g.view().subtotal, QT_TRANSLATE_NOOP("Sheet", "Subtotal")},
                            {needed_, g.view().needed, QT_TRANSLATE_NOOP("Sheet", "Needed")},
                            {bonus_, g.view().bonus, QT_TRANSLATE_NOOP("Sheet", "Bonus")},
                            {total1_, g.view().total1, QT_TRANSLATE_NOOP("Sheet", "Upper total")},
                            {total2_, g.view().total2, QT_TRANSLATE_NOOP("Sheet", "Lower total")}};
    // Numbers the remembered captions across both loops: group times 3 plus column minus 1. Bonus,
    // group 2, in column 2 gets 2 * 3 + 1 = 7. Five groups use slots 0 to 14 of the 16; a sixth
    // would need a larger array.
    int slot = 0;
    for (const Total& total : totals) {
        for (int c = 1; c <= 3; ++c, ++slot) {
            const std::string& caption = total.states[c].caption;
            // A column out of play shows its figures grey on grey: none to read.
            const QString figure =
                c > g.columnCount() ? QCoreApplication::translate("Accessibility", "not in play")
                                    : Figure(caption, QT_TRANSLATE_NOOP("Accessibility", "none"));
            name(total.panels[c], QCoreApplication::translate("Accessibility", "%1, column %2, %3")
                                      .arg(QCoreApplication::translate("Sheet", total.label))
                                      .arg(c)
                                      .arg(figure));
            // The comparison uses the raw caption, not the words put in for the name, so "none" or
            // "not in play" is never sent as a value.
            value(total.panels[c], totalCaptions_[slot], QString::fromStdString(caption));
        }
    }

    name(player_,
         QCoreApplication::translate("Accessibility", "Player name %1")
             .arg(Figure(g.view().playerCaption, QT_TRANSLATE_NOOP("Accessibility", "not given"))));
    // An empty grand total is named as 0, but its value below remains the empty caption.
    name(grandtot_, QCoreApplication::translate("Accessibility", "Grand total %1")
                        .arg(Figure(g.view().grandtot.caption, "0")));
    value(grandtot_, grandCaption_, QString::fromStdString(g.view().grandtot.caption));
}

}  // namespace ui::accessibility
