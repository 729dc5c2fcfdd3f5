/*
 * Drives the zoom steps from 100 to 300 % through the real main window: its actions, its keys and
 * its settings file. The fixture writes a settings file, applies the step read from it and only
 * then builds and shows the window; the tests then compare pixel sizes, pictures, bevels, menus,
 * hint marks and the stored text with values worked out on their own. The zoom percentage is
 * shared by the whole process, so a test that changes it has to leave it at 100 for the next one.
 */
#include "ui/zoom.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <memory>
#include <vector>

#include "settings/settings.h"
#include "support/scripted_message_box.h"
#include "support/temp_dir.h"
#include "ui/card_picture.h"
#include "ui/hint_mark.h"
#include "ui/layout.h"
#include "ui/main_window.h"
#include "ui/panel3d.h"
#include "ui/splash_window.h"
#include "window_test_support.h"

namespace {

using uitest::Find;

class ZoomTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::make_unique<uitest::GameFolder>(
            uitest::Config{{"name", "Ann"}, {"dealspeed", " 5"}, {"sound", " 0"}});
    }
    // The window goes first, so the return to 100 % never has to rescale a live one. A test that
    // reopens the window follows the same order.
    void TearDown() override {
        window.reset();
        ui::zoom::Apply(100);
    }
    // On the wide test screen, where every step fits, unless `screenName`
    // says otherwise ("primary" is the platform's 800 x 800 one).
    void Open(const char* screenName = "wide") {
        // The step has to be applied before the window is built, since that is how the program
        // starts.
        ui::zoom::Apply(ui::zoom::ReadStep(folder->settings()));
        window = std::make_unique<ui::MainWindow>(folder->settings(), folder->highScores,
                                                  uitest::Images(), &messages, &random);
        QScreen* screen = nullptr;
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == QLatin1String(screenName)) screen = s;
        ASSERT_NE(screen, nullptr) << screenName;
        // A window already on the wanted screen stays where it is. Otherwise it is moved 20 pixels
        // inside the free area before it is shown, so that its first expose happens on the right
        // screen.
        if (screen != window->screen()) {
            window->setScreen(screen);
            window->move(screen->availableGeometry().topLeft() + QPoint(20, 20));
        }
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_EQ(window->screen(), screen);
    }
    void Press(const char* action) { uitest::Trigger(*window, QString::fromLatin1(action)); }
    // Twips are 1440 to the inch. The zoom is applied before the one rounding, so sizes do not
    // simply double: at 96 dpi a card 1070 twips wide is 71 pixels at 100 % and 143, not 142, at
    // 200 %.
    int Px(int twips, int percent) {
        return static_cast<int>(
            std::lround(twips * window->logicalDpiX() * percent / 100.0 / 1440.0));
    }
    // Reads the file afresh on each call, so a test sees what has been written by then.
    std::string Settings() { return folder->dir.Read("FIVELET.INI"); }

    std::unique_ptr<uitest::GameFolder> folder;
    uitest::WatchingMessageBox messages;
    uitest::SeededRandom random;
    // Declared last and so destroyed first: the window was handed the folder's settings and
    // scores, the message box and the random source, which have to outlive it.
    std::unique_ptr<ui::MainWindow> window;
};

TEST(ZoomStepTest, ReadsOnlyAStepAndElseTheClassicSize) {
    uitest::GameFolder folder;
    const std::pair<const char*, int> cases[] = {
        {" 200", 200}, {"125", 125}, {" 300", 300}, {" 100", 100}, {" 999", 100},
        {"-125", 100}, {"0", 100},   {"abc", 100},  {" 175", 100}, {"", 100},
    };
    testsupport::ScriptedMessageBox quiet;
    for (const auto& [text, step] : cases) {
        // All the cases share one file, so each read has to see the value just written and not the
        // one before. A number that is no step, such as 175 or 999, counts like plain text and
        // gives 100.
        settings::WriteSetting(settings::kConfiguration, folder.settingsFile(), "zoom", text,
                               quiet);
        EXPECT_EQ(ui::zoom::ReadStep(folder.settings()), step) << '"' << text << '"';
    }
}

TEST(ZoomStepTest, ReadingAMissingFileCreatesNothing) {
    // A bare temporary folder, because GameFolder would write the defaults and the file would
    // exist before the read.
    testsupport::TempDir dir;
    const std::string file = dir.file("FIVELET.INI");
    EXPECT_EQ(ui::zoom::ReadStep(settings::SettingsFile::At(file)), 100);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(file)));
}

TEST_F(ZoomTest, EveryStepScalesTheTableAndTheWindowKeepsAFixedSize) {
    Open();
    QWidget* table = window->centralWidget();
    auto* card = Find<ui::CardPicture>(*window, QStringLiteral("card_5"));
    auto* box = Find(*window, QStringLiteral("box_39"));
    int lastWidth = 0;
    for (int step : {100, 125, 150, 200, 250, 300}) {
        // The window opens at 100 %, so the first pass presses nothing and each later pass climbs
        // one step. The list must therefore name every step in order.
        if (step != 100) Press("zoomin");
        QCoreApplication::processEvents();
        SCOPED_TRACE(step);
        EXPECT_EQ(ui::layout::ZoomPercent(), step);
        EXPECT_EQ(table->size(), QSize(Px(6315, step), Px(5715, step)));
        EXPECT_EQ(card->geometry(),
                  QRect(Px(5025, step), Px(750, step), Px(1070, step), Px(1440, step)));
        EXPECT_EQ(box->geometry(),
                  QRect(Px(5550, step), Px(4875, step), Px(540, step), Px(240, step)));
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed at every step";
        EXPECT_GT(window->width(), lastWidth);
        EXPECT_GE(window->height(), table->height());
        lastWidth = window->width();
        // The base size is 12 points, so 125 % gives 15 and 250 % gives 30, with no rounding to
        // whole points.
        EXPECT_DOUBLE_EQ(Find(*window, QStringLiteral("deal"))->font().pointSizeF(),
                         12.0 * step / 100);
    }
    // At the top Ctrl+Plus changes nothing; Ctrl+Minus walks back down.
    Press("zoomin");
    EXPECT_EQ(ui::layout::ZoomPercent(), 300);
    Press("zoomout");
    EXPECT_EQ(ui::layout::ZoomPercent(), 250);
    Press("zoomreset");
    EXPECT_EQ(ui::layout::ZoomPercent(), 100);
    Press("zoomout");
    EXPECT_EQ(ui::layout::ZoomPercent(), 100);
}

TEST_F(ZoomTest, BackAtTheClassicSizeEveryControlIsAsItWas) {
    Open();
    struct Look {
        QRect geometry;
        qreal points;
        bool operator==(const Look&) const = default;
    };
    // Geometry and font size of every widget below the window. A widget added or lost along the
    // way also makes two snapshots differ, as the lists then have different lengths.
    auto snapshot = [this] {
        std::vector<Look> looks;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            looks.push_back({w->geometry(), w->font().pointSizeF()});
        }
        return looks;
    };
    const std::vector<Look> before = snapshot();
    const QSize size = window->size();
    // Goes 125, 150, 200, 150, 200, 250. The turn in the middle matters: sizes scaled from the
    // current pixels instead of the classic measures would gather rounding errors and miss the
    // first snapshot.
    for (const char* action : {"zoomin", "zoomin", "zoomin", "zoomout", "zoomin", "zoomin"}) {
        Press(action);
    }
    ASSERT_EQ(ui::layout::ZoomPercent(), 250);
    Press("zoomreset");
    QCoreApplication::processEvents();
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(window->size(), size);
}

TEST_F(ZoomTest, CardsAreDrawnAtTheNewSizeNotStretched) {
    Open();
    uitest::Click(Find(*window, QStringLiteral("deal")));
    auto* card = Find<ui::CardPicture>(*window, QStringLiteral("card_1"));
    ASSERT_NE(card->face(), 0);
    const QSize small = card->size();
    // The counterexample: the 100 % picture blown up to double size, which the card at 200 % must
    // not look like.
    const QImage stretched = card->grab().toImage().scaled(small * 2);

    Press("zoomin");
    Press("zoomin");
    Press("zoomin");  // 200 %
    ASSERT_EQ(card->size(), QSize(Px(1070, 200), Px(1440, 200)));
    const qreal dpr = card->devicePixelRatioF();
    // Asks the shared picture cache for the same face at the card's size and pixel ratio, to
    // compare with what the widget paints.
    const QPixmap picture = uitest::Images().face(card->face(), card->size(), dpr);
    EXPECT_EQ(picture.size(), card->size() * dpr) << "one device pixel per pixel of the picture";
    EXPECT_EQ(picture.devicePixelRatio(), dpr);
    const QImage shown = card->grab().toImage();
    EXPECT_EQ(shown.size(), card->size() * dpr);
    // The picture over the table's grey, pixel for pixel.
    QImage expected(shown.size(), shown.format());
    expected.setDevicePixelRatio(dpr);
    expected.fill(ui::layout::kWindowGrey);
    // The painter is a temporary, so it has finished with the image at the end of this statement,
    // before the comparison reads it.
    QPainter(&expected).drawPixmap(0, 0, picture);
    EXPECT_TRUE(shown == expected);
    // Images of different size or format are unequal whatever they show, so the shown card is
    // first brought to the other's format and size. At 96 dpi that is 143 x 192 pixels against 142
    // x 192.
    EXPECT_NE(shown.convertToFormat(stretched.format()).scaled(stretched.size()), stretched);
}

TEST_F(ZoomTest, TheStepIsWrittenOnlyWhenThePlayerChangesIt) {
    // The fixture's settings hold no zoom key, so any write of the step would change this text.
    const std::string firstStart = Settings();
    Open();
    EXPECT_EQ(Settings(), firstStart) << "opening writes nothing";
    Press("zoomout");  // already the smallest: no change
    Press("zoomreset");
    EXPECT_EQ(Settings(), firstStart);
    EXPECT_EQ(Settings().find("zoom="), std::string::npos);

    Press("zoomin");
    EXPECT_TRUE(uitest::HasLine(Settings(), "zoom= 125")) << Settings();
    Press("zoomin");
    EXPECT_TRUE(uitest::HasLine(Settings(), "zoom= 150")) << Settings();

    // The next start opens at that step.
    window.reset();
    // Puts the shared percentage back as a new process would have it; the 150 seen after Open can
    // then only come from the file.
    ui::zoom::Apply(100);
    Open();
    EXPECT_EQ(ui::layout::ZoomPercent(), 150);
    EXPECT_EQ(window->centralWidget()->size(), QSize(Px(6315, 150), Px(5715, 150)));
    Press("zoomreset");
    // Going back to the classic size stores 100 and does not drop the key.
    EXPECT_TRUE(uitest::HasLine(Settings(), "zoom= 100")) << Settings();
}

TEST(ZoomBevelTest, PanelBevelsGrowWithTheStep) {
    // The width follows the step divided by 100 and rounded: 1.25 gives 1, 1.5 gives 2.
    const std::pair<int, int> cases[] = {{100, 1}, {125, 1}, {150, 2}, {200, 2}, {300, 3}};
    for (const auto& [step, width] : cases) {
        ui::layout::SetZoomPercent(step);
        ui::Panel3D panel;
        panel.setBackColor(QColor(200, 0, 0));
        panel.resize(60, 30);
        const QImage image = panel.grab().toImage();
        SCOPED_TRACE(step);
        // Looks at both sides of each edge. At 150 % the bevel is 2 wide: row 1 is white and row 2
        // red, and of the 60 columns 57 is red and 58 grey.
        EXPECT_EQ(image.pixelColor(30, width - 1), QColor(Qt::white)) << "light top";
        EXPECT_EQ(image.pixelColor(30, width), QColor(200, 0, 0));
        EXPECT_EQ(image.pixelColor(59 - width, 15), QColor(200, 0, 0));
        EXPECT_EQ(image.pixelColor(60 - width, 15), QColor(128, 128, 128)) << "shadow right";
    }
    // No fixture cleans up after this test, so it restores the shared percentage itself.
    ui::layout::SetZoomPercent(100);
}

TEST(ZoomFirstStartTest, WritesExactlyTheDefaultsAndNoZoomKey) {
    testsupport::TempDir dir;
    // The test writes no settings before the start-up steps run, so the text compared at the end
    // is what they left. A zoom key, or any other stray write, would make it differ from the plain
    // defaults.
    settings::SettingsFile& file = settings::SettingsFile::At(dir.file("FIVELET.INI"));
    highscores::HighScoreFiles highScores(dir.path().string() + "/");
    testsupport::ScriptedMessageBox messages;
    // As the program starts: the step, the start-up window, the main window.
    ui::zoom::Apply(ui::zoom::ReadStep(file));
    { ui::SplashWindow splash(file, messages, uitest::Images()); }
    uitest::SeededRandom random;
    uitest::ModalDialogs dialogs;  // the name dialog a first start opens, closed unanswered
    {
        ui::MainWindow window(file, highScores, uitest::Images(), &messages, &random);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    settings::WriteAllDefaults(dir.file("defaults.ini"), messages);
    EXPECT_EQ(dir.Read("FIVELET.INI"), dir.Read("defaults.ini"));
    EXPECT_EQ(ui::layout::ZoomPercent(), 100);
}

TEST_F(ZoomTest, TheKeysArePlusMinusAndZeroWithControl) {
    Open();
    const std::pair<const char*, QKeySequence> keys[] = {
        {"zoomin", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"zoomout", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {"zoomreset", QKeySequence(Qt::CTRL | Qt::Key_0)},
    };
    for (const auto& [name, key] : keys) {
        auto* action = Find<QAction>(*window, QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(action->shortcuts().contains(key)) << name;
        // A shortcut held only by a menu would not prove this; the action has to be among the
        // window's own.
        EXPECT_TRUE(window->actions().contains(action)) << name << " works with no menu open";
    }
    // Shortcuts go to the active window, so the key clicks have to wait for activation.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(ui::layout::ZoomPercent(), 125);
    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(ui::layout::ZoomPercent(), 100);
}

}  // namespace

namespace {

// A hint asked for at one step stays over its card or box at the next.
struct HintZoomCase {
    const char* label;
    int start;
    // Each key with its number of presses: Key_Plus twice from 100 passes 125 and ends at 150.
    std::vector<std::pair<Qt::Key, int>> keys;  // with Ctrl
    int end;
};

class HintAcrossZoom : public ZoomTest, public ::testing::WithParamInterface<HintZoomCase> {};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HintZoomCase.
void PrintTo(const HintZoomCase& c, std::ostream* os) { *os << c.label; }

TEST_P(HintAcrossZoom, TheMarkStaysOverWhatItMarks) {
    const HintZoomCase& c = GetParam();
    // Replaces the folder from SetUp, and has to do so before Open, which reads the starting step
    // from it.
    folder = std::make_unique<uitest::GameFolder>(uitest::Config{
        {"name", "Ann"}, {"dealspeed", " 5"}, {"sound", " 0"}, {"zoom", std::to_string(c.start)}});
    Open();
    ASSERT_EQ(ui::layout::ZoomPercent(), c.start);
    uitest::Click(Find(*window, QStringLiteral("deal")));
    uitest::Trigger(*window, "hint");
    // The hint does not appear at once, so the test polls for up to 20 seconds until a mark
    // exists.
    QTRY_VERIFY_WITH_TIMEOUT(!window->findChildren<ui::HintMark*>().isEmpty(), 20000);

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const auto& [key, times] : c.keys)
        for (int i = 0; i < times; ++i) QTest::keyClick(window.get(), key, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(ui::layout::ZoomPercent(), c.end);

    const QList<ui::HintMark*> marks = window->findChildren<ui::HintMark*>();
    ASSERT_FALSE(marks.isEmpty()) << "the hand is the same: the hint holds";
    for (ui::HintMark* mark : marks) {
        // Drops the five characters of "hint_", which leaves the name of the marked widget, here
        // "card_2".
        QWidget* over = Find(*window, mark->objectName().mid(5));  // "hint_card_2"
        ASSERT_NE(over, nullptr) << mark->objectName().toStdString();
        // The mark reaches 3 pixels past its widget on each side, and that rim is not zoomed: a
        // card of 71 x 96 has a mark of 77 x 102.
        EXPECT_EQ(mark->geometry(), over->geometry().adjusted(-3, -3, 3, 3))
            << mark->objectName().toStdString();
    }
}

// The labels become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Steps, HintAcrossZoom,
                         ::testing::Values(HintZoomCase{"resetFrom150", 150, {{Qt::Key_0, 1}}, 100},
                                           HintZoomCase{"upTwice", 100, {{Qt::Key_Plus, 2}}, 150},
                                           HintZoomCase{"down", 125, {{Qt::Key_Minus, 1}}, 100}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace

namespace {

// On the 800 x 800 screen the window fits at 150 % (631 x 601 and the
// menu bar) and not at 200 % (842 wide): Ctrl+Plus stops there and says so.
TEST_F(ZoomTest, CtrlPlusGoesOnlyToStepsThatFitTheScreen) {
    Open("primary");
    const QRect room = window->screen()->availableGeometry();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (int step : {125, 150}) {
        QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
        ASSERT_EQ(ui::layout::ZoomPercent(), step);
        // The frame counts too, title bar and borders included, not just the client area.
        EXPECT_TRUE(room.contains(window->frameGeometry())) << step;
    }
    EXPECT_TRUE(messages.calls.empty());
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(ui::layout::ZoomPercent(), 150) << "200 % does not fit";
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(messages.calls[0].text, "At 200 % the window would not fit on this screen.");
    EXPECT_EQ(messages.calls[0].style, platform::kStyleInformation);
    // The refused step is not stored; the file keeps the last one that was reached.
    EXPECT_TRUE(uitest::HasLine(Settings(), "zoom= 150")) << Settings();
    EXPECT_TRUE(room.contains(window->frameGeometry()));
}

// A step kept from a larger screen opens at the largest that fits here, and
// the kept step stays for the larger screen.
TEST_F(ZoomTest, AStoredStepTooLargeForTheScreenOpensAtTheLargestThatFits) {
    folder = std::make_unique<uitest::GameFolder>(
        uitest::Config{{"name", "Ann"}, {"dealspeed", " 5"}, {"zoom", " 300"}});
    Open("primary");
    // Open applied the stored 300 before the window existed, so the step has come down past 250
    // and 200 by the time the window is on screen.
    EXPECT_EQ(ui::layout::ZoomPercent(), 150);
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
    EXPECT_TRUE(uitest::HasLine(Settings(), "zoom= 300")) << Settings();
}

// Zoomed, a menu item's row holds its text, its shortcut and, apart, the
// room of a check mark and a submenu arrow of the zoomed size; at 100 %
// the menus are Qt's own.
TEST_F(ZoomTest, MenusAreDrawnWholeAtEveryStep) {
    Open();
    for (int step : {100, 150, 250, 300}) {
        ui::zoom::ZoomKeys* keys = window->findChild<ui::zoom::ZoomKeys*>();
        ASSERT_NE(keys, nullptr);
        // Jumps straight to a step, without walking through those between as the keys do.
        keys->zoomTo(step);
        SCOPED_TRACE(step);
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            // The menu has to be on screen for its rows to be laid out at the current font before
            // they are measured.
            menu->popup(window->mapToGlobal(QPoint(10, 10)));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
            const QFontMetrics metrics(menu->font());
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) continue;
                QString caption = action->text();
                // The ampersand only marks the access key and is not drawn, so it must not add to
                // the width.
                caption.remove(QLatin1Char('&'));
                const QString keysText = action->shortcut().toString(QKeySequence::NativeText);
                const int needed = metrics.horizontalAdvance(caption) +
                                   (keysText.isEmpty() ? 0 : metrics.horizontalAdvance(keysText)) +
                                   (step == 100 ? 0 : 3 * metrics.height());
                EXPECT_GE(menu->actionGeometry(action).width(), needed)
                    << menu->objectName().toStdString() << " " << caption.toStdString();
            }
            if (step == 100) {
                // Zero is Qt's default, so no width of the program's own is in force at this step.
                EXPECT_EQ(menu->minimumWidth(), 0);
            }
            menu->hide();
        }
    }
}

}  // namespace
