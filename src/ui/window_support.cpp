#include "ui/window_support.h"

#include <QDate>
#include <QTime>

namespace ui {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

QString ShortDateText(const QDate& date, const QLocale& locale) {
    return locale.language() == QLocale::C ? date.toString(QStringLiteral("dd/MM/yy"))
                                           : locale.toString(date, QLocale::ShortFormat);
}

QString ShortTimeText(const QTime& time, const QLocale& locale) {
    return locale.language() == QLocale::C ? time.toString(QStringLiteral("hh:mm:ss"))
                                           : locale.toString(time, QLocale::ShortFormat);
}

}  // namespace ui
