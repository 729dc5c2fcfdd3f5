/*
 * Presents a panel to a screen reader, deciding at each query between button and plain text by
 * asking the panel whether it has a click handler. Role, focusable state, action list and press
 * share that test, so they agree with each other.
 */
#include "ui/accessible_panel.h"

#include "ui/accessible_press.h"
#include "ui/panel3d.h"

namespace ui::accessibility {

AccessiblePanel::AccessiblePanel(Panel3D* panel) : QAccessibleWidget(panel) {}

QAccessible::Role AccessiblePanel::role() const {
    return panel()->hasClickHandler() ? QAccessible::Button : QAccessible::StaticText;
}

QString AccessiblePanel::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return panel()->caption();
    // A name set on the widget wins; without one the caption serves as name and value.
    if (t == QAccessible::Name && panel()->accessibleName().isEmpty()) {
        return panel()->caption();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessiblePanel::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    if (panel()->hasClickHandler()) s.focusable = true;
    return s;
}

QStringList AccessiblePanel::actionNames() const {
    const QStringList names = QAccessibleWidget::actionNames();
    return panel()->hasClickHandler() ? WithPress(names) : names;
}

void AccessiblePanel::doAction(const QString& action) {
    if (action == QAccessibleActionInterface::pressAction()) {
        // Without a handler the press is dropped here and not passed to the base class.
        if (panel()->hasClickHandler()) PressLater(panel());
    } else {
        QAccessibleWidget::doAction(action);
    }
}

Panel3D* AccessiblePanel::panel() const { return static_cast<Panel3D*>(widget()); }

}  // namespace ui::accessibility
