#pragma once

// Small pieces every window of the game needs the same way.

#include <QLocale>
#include <QString>
#include <string>

class QDate;
class QTime;
class QWidget;

namespace ui {

// The game's texts (plain std::string) as Qt shows them.
QString ToQString(const std::string& text);

// A date and a time as the system writes them short; without regional
// settings (the C locale) the forms the cleared table shows, "dd/MM/yy" and
// "hh:mm:ss", not Qt's "20 Dec 2026".
QString ShortDateText(const QDate& date, const QLocale& locale = QLocale::system());
QString ShortTimeText(const QTime& time, const QLocale& locale = QLocale::system());

// Makes `window` a window of its own that belongs to `owner`'s window (kind
// Qt::Window, Qt::Dialog or Qt::Tool; its other flags are kept). Every window
// of the game but the start-up one belongs to the main window this way: Wayland
// lets no program place its windows, and the compositor centres or stacks a
// window over the one it belongs to (its transient parent); under X the window
// manager does the same. The window also goes when its owner does.
// A QDialog or QWidget made with the main window as its parent needs no call.
void MakeWindowOf(QWidget* window, QWidget* owner, Qt::WindowType kind = Qt::Window);

// Whether the program can say where its windows go. On Wayland it cannot (the
// compositor places them and tells no positions), so a window keeps no place
// of its own there: none is read, set or stored.
bool WindowsCanBePlaced();

}  // namespace ui
