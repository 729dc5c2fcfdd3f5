#pragma once

#include <QStringList>

class QWidget;

namespace ui::accessibility {

// The press is taken after the call returns: a click may open a modal
// question, and the screen reader that asked must not wait for its answer.
void PressLater(QWidget* widget);

// The widget's own actions with the press first.
QStringList WithPress(QStringList names);

}  // namespace ui::accessibility
