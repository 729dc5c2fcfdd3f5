/*
 * Steps the opening animation by hand to pin down positions and the tick of the hand-over, then
 * lets the real timer run it once to see that showing the window starts it. The last two tests
 * only construct the window, because the constructor alone lays out a missing settings file and
 * leaves an existing one as it was. Each test has its own temporary folder, so FIVELET.INI is
 * missing unless the test writes it.
 */
#include "ui/splash_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/scripted_message_box.h"
#include "support/temp_dir.h"
#include "window_test_support.h"

namespace {

class SplashWindowTest : public ::testing::Test {
  protected:
    settings::SettingsFile& ini() const {
        return settings::SettingsFile::At(dir.file("FIVELET.INI"));
    }
    // There are 1440 twips to the inch: at 96 dots per inch 195 twips are 13 pixels, and 140 round
    // from 9.33 to 9.
    int px(const QWidget& w, int twips) const {
        return static_cast<int>(std::lround(twips * w.logicalDpiX() / 1440.0));
    }

    testsupport::TempDir dir;
    testsupport::ScriptedMessageBox messages;
};

TEST_F(SplashWindowTest, SlidesInAndHandsOverAtTick152) {
    ui::SplashWindow splash(ini(), messages, uitest::Images());
    QSignalSpy handOver(&splash, &ui::SplashWindow::handOver);
    EXPECT_EQ(splash.capLeft(), -2355);
    EXPECT_EQ(splash.titleLeft(), 2790);

    // Tick at which each phase ends: cap at rest, title at rest, hand-over.
    const struct {
        int tick;
        int cap;
        int title;
        int pause;
    } checkpoints[] = {
        {50, 145, 2790, 0}, {51, 195, 2740, 0},  {102, 195, 190, 0},
        {103, 195, 140, 1}, {151, 195, 140, 49}, {152, 195, 140, 50},
    };
    int tick = 0;
    // Each move is 50: the cap goes from -2355 to 195 in 51 ticks, and the title starts on that
    // same tick 51, reaching 140 on tick 103 after 53 moves. The pause also starts counting on
    // 103, so its fiftieth count falls on tick 152.
    for (const auto& c : checkpoints) {
        while (tick < c.tick) {
            EXPECT_EQ(handOver.count(), 0) << "before tick " << tick + 1;
            splash.OnSplashTimer();
            ++tick;
        }
        EXPECT_EQ(splash.capLeft(), c.cap) << "tick " << tick;
        EXPECT_EQ(splash.titleLeft(), c.title) << "tick " << tick;
        EXPECT_EQ(splash.pauseCount(), c.pause) << "tick " << tick;
    }
    EXPECT_EQ(handOver.count(), 1);
    EXPECT_FALSE(splash.isVisible());

    // The pictures stand where the counters say.
    auto* cap = splash.findChild<QLabel*>(QStringLiteral("cap"));
    auto* title = splash.findChild<QLabel*>(QStringLiteral("title"));
    ASSERT_TRUE(cap && title);
    EXPECT_EQ(cap->x(), px(splash, 195));
    EXPECT_EQ(title->x(), px(splash, 140));

    splash.OnSplashTimer();  // a late tick changes nothing
    EXPECT_EQ(handOver.count(), 1);
    EXPECT_EQ(splash.pauseCount(), 50);
}

TEST_F(SplashWindowTest, TimerDrivesTheAnimationOnceShown) {
    ui::SplashWindow splash(ini(), messages, uitest::Images());
    auto* timer = splash.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->interval(), 5);
    EXPECT_FALSE(timer->isActive());
    QSignalSpy handOver(&splash, &ui::SplashWindow::handOver);

    splash.show();
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(splash.close());  // the player cannot cut the animation short
    // At 5 ms a tick the 152 ticks take about 760 ms; the wait ends with the signal, so the long
    // limit costs nothing on a normal run.
    EXPECT_TRUE(handOver.wait(20000));
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.capLeft(), 195);
    EXPECT_EQ(splash.titleLeft(), 140);
}

TEST_F(SplashWindowTest, FirstStartWritesEveryDefault) {
    ui::SplashWindow splash(ini(), messages, uitest::Images());
    const std::string file = dir.file("FIVELET.INI");
    EXPECT_FALSE(settings::IsFirstStart(file));
    EXPECT_EQ(settings::ReadIntSetting("configuration", "dealspeed", file), 3);
    EXPECT_EQ(settings::ReadTextSetting("configuration", "name", "noname", file), "");
    EXPECT_EQ(settings::ReadIntSetting("values", "aces", file), 50);
    EXPECT_EQ(settings::ReadIntSetting("values", "draws", file), 3);
    EXPECT_TRUE(messages.calls.empty());
}

TEST_F(SplashWindowTest, LaterStartLeavesTheFileAlone) {
    // A single key, and not at its default of 50: adding the other defaults, resetting this one or
    // changing the line ends would each fail the comparison.
    const std::string before = "[values]\r\naces=75\r\n";
    dir.Write("FIVELET.INI", before);
    ui::SplashWindow splash(ini(), messages, uitest::Images());
    EXPECT_EQ(dir.Read("FIVELET.INI"), before);
}

}  // namespace
