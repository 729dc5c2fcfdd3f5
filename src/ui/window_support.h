#pragma once

// Small pieces every window of the game needs the same way.

#include <QLocale>
#include <QString>
#include <string>

class QDate;
class QTime;

namespace ui {

// The game's texts (plain std::string) as Qt shows them.
QString ToQString(const std::string& text);

// A date and a time as the system writes them short; without regional
// settings (the C locale) the forms the cleared table shows, "dd/MM/yy" and
// "hh:mm:ss", not Qt's "20 Dec 2026".
QString ShortDateText(const QDate& date, const QLocale& locale = QLocale::system());
QString ShortTimeText(const QTime& time, const QLocale& locale = QLocale::system());

}  // namespace ui
