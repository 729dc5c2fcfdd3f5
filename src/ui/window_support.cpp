/*
 * Stateless helpers that convert text, write short dates and times, attach a window to its owner
 * and tell whether windows can be positioned.
 */
#include "ui/window_support.h"

#include <QDate>
#include <QGuiApplication>
#include <QTime>
#include <QWidget>

namespace ui {

// The bytes are read as UTF-8.
QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// In the C locale 20 December 2026 gives "20/12/26".
QString ShortDateText(const QDate& date, const QLocale& locale) {
    return locale.language() == QLocale::C ? date.toString(QStringLiteral("dd/MM/yy"))
                                           : locale.toString(date, QLocale::ShortFormat);
}

QString ShortTimeText(const QTime& time, const QLocale& locale) {
    return locale.language() == QLocale::C ? time.toString(QStringLiteral("hh:mm:ss"))
                                           : locale.toString(time, QLocale::ShortFormat);
}

// setParent() hides the window, so call this before showing it. `owner` may be any control inside
// the owning window; null leaves the window without a parent.
void MakeWindowOf(QWidget* window, QWidget* owner, Qt::WindowType kind) {
    if (window == nullptr) return;
    // The old type must be cleared because types share bits: Dialog (0x3) combined with Popup
    // (0x9) would give 0xb, which is Tool.
    const Qt::WindowFlags kept = window->windowFlags() & ~Qt::WindowType_Mask;
    // Qt sets the transient parent from the parent when the window is made.
    window->setParent(owner ? owner->window() : nullptr, kept | kind);
}

// The prefix also matches variants such as "wayland-egl".
bool WindowsCanBePlaced() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace ui
