/*
 * Presents a card picture to a screen reader as a button whose value follows the picture on show
 * at the moment of asking. A press goes through PressLater(), and queries it does not answer
 * itself fall to QAccessibleWidget.
 */
#include "ui/accessible_card.h"

#include <QCoreApplication>

#include "ui/accessible_press.h"
#include "ui/card_picture.h"

namespace ui::accessibility {

AccessibleCard::AccessibleCard(CardPicture* card) : QAccessibleWidget(card, QAccessible::Button) {}

QString AccessibleCard::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        // face() is 0 while a back is shown and also before the first picture.
        return card()->face() != 0 ? QCoreApplication::translate("Accessibility", "face up")
                                   : QCoreApplication::translate("Accessibility", "face down");
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleCard::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = true;
    return s;
}

QStringList AccessibleCard::actionNames() const {
    return WithPress(QAccessibleWidget::actionNames());
}

void AccessibleCard::doAction(const QString& action) {
    if (action == QAccessibleActionInterface::pressAction()) {
        PressLater(card());
    } else {
        QAccessibleWidget::doAction(action);
    }
}

// The constructor takes a CardPicture, so the downcast holds.
CardPicture* AccessibleCard::card() const { return static_cast<CardPicture*>(widget()); }

}  // namespace ui::accessibility
