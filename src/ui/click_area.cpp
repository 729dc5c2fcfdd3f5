/*
 * Joins a left press and a later left release into one clicked signal, carrying the press between
 * the two events in pressed_.
 */
#include "ui/click_area.h"

#include <QMouseEvent>

namespace ui {

ClickArea::ClickArea(QWidget* parent) : QWidget(parent) {}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton && isEnabled();
    event->accept();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && isEnabled() &&
                       rect().contains(event->position().toPoint());
    // Cleared before the signal, whose handler may run an event loop.
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

}  // namespace ui
