/*
 * Pins down the date and time texts for the C locale and a German one, and checks that a callback
 * tied to a window runs on each show and on each uncovering.
 */
#include "ui/window_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QExposeEvent>
#include <QTest>
#include <QTime>
#include <QWidget>
#include <QWindow>

#include "ui/paint_on_expose.h"

namespace {

TEST(ClockTexts, CLocaleGivesTheClearedTableFormsOthersTheirShortForms) {
    // Day and month differ, so a swapped order would show: the C locale has to give 05/12/26, day
    // first.
    const QDate date(2026, 12, 5);
    const QTime time(7, 5, 9);
    const struct {
        QLocale locale;
        const char* date;
        const char* time;
    } cases[] = {
        {QLocale::c(), "05/12/26", "07:05:09"},
        {QLocale(QLocale::German, QLocale::Germany), "05.12.26", "07:05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::ShortDateText(date, c.locale).toStdString(), c.date) << c.date;
        EXPECT_EQ(ui::ShortTimeText(time, c.locale).toStdString(), c.time) << c.time;
    }
}

TEST(PaintOnExpose, PaintsOnEveryShowAndUncovering) {
    QWidget window;
    window.resize(40, 30);
    int paints = 0;
    new ui::PaintOnExpose(&window, [&] { ++paints; });
    EXPECT_EQ(paints, 0) << "watching alone paints nothing";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_GE(paints, 1);

    int before = paints;
    QExposeEvent uncovered(QRegion(0, 0, 40, 30));
    // Needs the native window that show() made; sendEvent delivers at once, so the count can be
    // checked on the next line.
    QCoreApplication::sendEvent(window.windowHandle(), &uncovered);
    EXPECT_EQ(paints, before + 1);

    window.hide();
    before = paints;
    window.show();
    EXPECT_GT(paints, before);
}

}  // namespace
