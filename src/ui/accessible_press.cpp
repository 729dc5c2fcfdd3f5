/*
 * Queues a widget's click and offers it as the first accessible action.
 */
#include "ui/accessible_press.h"

#include <QAccessible>
#include <QMetaObject>
#include <QWidget>

namespace ui::accessibility {

void PressLater(QWidget* widget) {
    // Found by name, so the widget's class needs a clicked() without arguments.
    if (widget->isEnabled()) QMetaObject::invokeMethod(widget, "clicked", Qt::QueuedConnection);
}

QStringList WithPress(QStringList names) {
    names.prepend(QAccessibleActionInterface::pressAction());
    return names;
}

}  // namespace ui::accessibility
