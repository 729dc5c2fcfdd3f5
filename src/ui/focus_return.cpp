/*
 * Filters the application's events for top-level widgets being hidden and, on a later turn of the
 * event loop, activates the main window if no visible window holds the focus.
 */
#include "ui/focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ui {

FocusReturn::FocusReturn(QWidget* mainWindow) : QObject(mainWindow), mainWindow_(mainWindow) {
    qApp->installEventFilter(this);
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Hide || !watched->isWidgetType()) return false;
    auto* closed = static_cast<QWidget*>(watched);
    // Menus and tips give the keys back themselves.
    const Qt::WindowType type = closed->windowType();
    if (!closed->isWindow() || closed == mainWindow_ || type == Qt::Popup || type == Qt::ToolTip) {
        return false;
    }
    // Once the platform has said where the focus went.
    QTimer::singleShot(0, this, [this] {
        const QWindow* focus = QGuiApplication::focusWindow();
        // A focus window that is itself already hidden counts as none.
        if (focus != nullptr && focus->isVisible()) return;
        if (!mainWindow_->isVisible() || mainWindow_->isMinimized()) return;
        if (QApplication::activeModalWidget() != nullptr) return;
        mainWindow_->activateWindow();
    });
    // The event is never consumed, so the closing window still handles its own hide.
    return false;
}

}  // namespace ui
