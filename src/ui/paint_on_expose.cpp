#include "ui/paint_on_expose.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace ui {

PaintOnExpose::PaintOnExpose(QWidget* window, std::function<void()> paint)
    : QObject(window), window_(window), paint_(std::move(paint)) {
    window_->installEventFilter(this);
}

bool PaintOnExpose::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show) {
        // The platform window exists from the first show on; its expose
        // events are the uncovering.
        if (!surfaceWatched_ && window_->windowHandle() != nullptr) {
            window_->windowHandle()->installEventFilter(this);
            surfaceWatched_ = true;
        }
        paint_();
    } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose &&
               window_->windowHandle()->isExposed()) {
        paint_();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
