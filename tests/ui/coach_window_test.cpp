#include "ui/coach_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <memory>

#include "game/game.h"
#include "settings/settings.h"
#include "support/temp_dir.h"
#include "ui/coach_situation.h"
#include "ui/coach_ui.h"
#include "ui/hint_mark.h"
#include "ui/layout.h"
#include "ui/main_window.h"
#include "ui/window_support.h"
#include "window_test_support.h"

namespace {

using uitest::Click;
using uitest::Find;

class CoachWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::make_unique<uitest::GameFolder>(
            uitest::Config{{"name", "Ann"}, {"dealspeed", " 5"}});
        window = std::make_unique<ui::MainWindow>(folder->settings(), folder->highScores,
                                                  uitest::Images(), &messages, &random);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    const game::Game& game() const { return window->game(); }
    QPushButton* deal() { return Find<QPushButton>(*window, QStringLiteral("deal")); }
    QList<ui::HintMark*> marks() { return window->findChildren<ui::HintMark*>(); }
    // What the coach itself says about the hand on the table.
    coach::Advice Expected() { return *window->coach().coach().Advise(*ui::SituationOf(game())); }

    std::unique_ptr<uitest::GameFolder> folder;
    uitest::WatchingMessageBox messages;
    uitest::SeededRandom random;
    std::unique_ptr<ui::MainWindow> window;
};

TEST_F(CoachWindowTest, HintMarksTheCardsToTurnDownOrTheBoxAndNothingBetweenHands) {
    uitest::Trigger(*window, "hint");
    QTest::qWait(50);
    EXPECT_TRUE(marks().isEmpty());  // no hand yet

    Click(deal());
    const coach::Advice first = Expected();
    uitest::Trigger(*window, "hint");
    QTRY_VERIFY_WITH_TIMEOUT(!marks().isEmpty(), 20000);
    for (int p = 1; p <= 5; ++p) {
        const bool down = first.bestKeep != 31 && !(first.bestKeep >> (p - 1) & 1);
        EXPECT_EQ(Find<ui::HintMark>(*window, QStringLiteral("hint_card_%1").arg(p)) != nullptr,
                  down)
            << p;
    }

    // Use every draw: with none left only the box is marked.
    for (int d = 0; d < 3; ++d) {
        Click(Find<QWidget>(*window, "card_1"));
        Click(deal());
    }
    ASSERT_EQ(deal()->text(), "Input Score");
    EXPECT_TRUE(marks().isEmpty());  // the hand changed
    const coach::Advice last = Expected();
    uitest::Trigger(*window, "hint");
    QTRY_VERIFY_WITH_TIMEOUT(!marks().isEmpty(), 20000);
    ASSERT_EQ(marks().size(), 1);
    EXPECT_EQ(marks().front()->objectName(), QStringLiteral("hint_box_%1").arg(last.bestBox));

    Click(Find<QWidget>(*window, QStringLiteral("box_%1").arg(last.bestBox)));
    EXPECT_TRUE(marks().isEmpty());
}

TEST_F(CoachWindowTest, CoachWindowListsTheBestHoldsAndClosesWithEscape) {
    Click(deal());
    uitest::Trigger(*window, "coachwindow");
    ui::CoachWindow* coachWindow = window->coach().coachWindow();
    ASSERT_NE(coachWindow, nullptr);
    EXPECT_EQ(coachWindow->windowTitle(), "Coach");
    QTRY_COMPARE_WITH_TIMEOUT(coachWindow->holdsTable()->rowCount(), 8, 20000);
    // Every open box, with the aimed values once they are in.
    EXPECT_EQ(coachWindow->boxesTable()->rowCount(), 13);
    QTRY_VERIFY_WITH_TIMEOUT(!coachWindow->boxesTable()->item(12, 2)->text().startsWith(u'\u2026'),
                             20000);
    // Estimates at the first draw.
    EXPECT_TRUE(coachWindow->holdsTable()->item(0, 1)->text().startsWith(u'\u2248'));
    QTest::qWait(500);
    QTest::keyClick(coachWindow, Qt::Key_Escape);
    EXPECT_FALSE(coachWindow->isVisible());
    // Shown and closed but never moved: nothing new in the settings file.
    EXPECT_EQ(folder->dir.Read("FIVELET.INI").find("coachleft"), std::string::npos);

    uitest::Trigger(*window, "coachwindow");
    QTest::qWait(500);
    coachWindow->move(coachWindow->pos() + QPoint(40, 30));
    QTRY_VERIFY_WITH_TIMEOUT(
        folder->dir.Read("FIVELET.INI").find("coachleft=") != std::string::npos, 5000);
}

// H with no hand on the table says so instead of doing nothing.
TEST_F(CoachWindowTest, HintBeforeTheFirstDealSaysThereIsNoHandYet) {
    QTest::keyClick(window.get(), Qt::Key_H);
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(messages.calls[0].title, "Hint");
    EXPECT_NE(messages.calls[0].text.find("no hand yet"), std::string::npos)
        << messages.calls[0].text;
    EXPECT_TRUE(marks().isEmpty());
}

// The window says what to do in words, shows the holds against the best
// (0.0 first) and, zoomed, grows with its font, cuts no heading and lies on
// the screen.
TEST_F(CoachWindowTest, CoachWindowSpeaksPlainlyAndFollowsTheZoomOnTheScreen) {
    Click(deal());
    QSize before;
    // 100 %, then the largest step the screen offers.
    for (const bool largest : {false, true}) {
        for (int i = 0; largest && i < 6; ++i) uitest::Trigger(*window, QStringLiteral("zoomin"));
        const int step = ui::layout::ZoomPercent();
        ASSERT_EQ(step > 100, largest);
        QTest::keyClick(window.get(), Qt::Key_H, Qt::ShiftModifier);
        ui::CoachWindow* coachWindow = window->coach().coachWindow();
        ASSERT_NE(coachWindow, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(coachWindow->holdsTable()->rowCount() > 1, 20000);
        QTest::qWait(500);  // placed, and framed where there is a frame
        const QString status = Find<QLabel>(*coachWindow, QStringLiteral("coach_status"))->text();
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^(Keep .+ and draw (one|two|three|four|five)|Throw "
                                              "all five and draw five new cards): on average .+ "
                                              "more than .+\\.$"))
                .match(status)
                .hasMatch())
            << status.toStdString();
        EXPECT_TRUE(Find<QLabel>(*coachWindow, QStringLiteral("coach_total"))
                        ->text()
                        .startsWith(QStringLiteral("Expected final total: \u2248")));
        EXPECT_EQ(coachWindow->holdsTable()->item(0, 1)->text(), QStringLiteral("\u22480.0"));
        EXPECT_TRUE(
            coachWindow->holdsTable()->item(1, 1)->text().startsWith(QStringLiteral("\u2248-")));
        for (QTableWidget* t : {coachWindow->holdsTable(), coachWindow->boxesTable()}) {
            const QFontMetrics metrics(t->horizontalHeader()->font());
            for (int c = 0; c < t->columnCount(); ++c)
                EXPECT_GE(t->horizontalHeader()->sectionSize(c),
                          metrics.horizontalAdvance(t->horizontalHeaderItem(c)->text()))
                    << step << " % column " << c;
        }
        const QRect area = coachWindow->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(coachWindow->frameGeometry()))
            << step << " %: " << coachWindow->frameGeometry().width() << "x"
            << coachWindow->frameGeometry().height() << " on " << area.width() << "x"
            << area.height();
        if (step == 100) {
            before = coachWindow->size();
        } else {
            EXPECT_GT(coachWindow->width(), before.width());
            EXPECT_GE(coachWindow->height(), std::min(before.height(), area.height() - 40));
        }
        coachWindow->close();
        // Back to the table, as a click on it would.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    uitest::Trigger(*window, QStringLiteral("zoomreset"));
}

// Moving the window with a settings file that cannot be written: one message
// for the move, naming the file, not one per key.
TEST_F(CoachWindowTest, AMoveThatCannotBeSavedSaysSoOnce) {
    if (!ui::WindowsCanBePlaced()) GTEST_SKIP() << "the compositor places the windows here";
    uitest::Trigger(*window, "coachwindow");
    ui::CoachWindow* coachWindow = window->coach().coachWindow();
    ASSERT_NE(coachWindow, nullptr);
    QTest::qWait(500);
    ::chmod(folder->settingsFile().c_str(), 0444);
    messages.calls.clear();
    coachWindow->move(coachWindow->pos() + QPoint(40, 30));
    QTRY_VERIFY_WITH_TIMEOUT(!messages.calls.empty(), 5000);
    QTest::qWait(500);
    ::chmod(folder->settingsFile().c_str(), 0644);
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_NE(messages.calls[0].text.find("Cannot write FIVELET.INI in the folder"),
              std::string::npos)
        << messages.calls[0].text;
}

// A damaged built-in table leaves the coach estimating; its window says why.
TEST_F(CoachWindowTest, ADamagedTableIsNamedAsTheReasonForEstimates) {
    testsupport::TempDir dir;
    dir.Write("coach.table", "not a table at all");
    const QString builtIn = ui::CoachUi::tableFile();
    ui::CoachUi::tableFile() = QString::fromStdString(dir.file("coach.table"));
    Click(deal());
    uitest::Trigger(*window, "coachwindow");
    ui::CoachWindow* coachWindow = window->coach().coachWindow();
    ui::CoachUi::tableFile() = builtIn;
    ASSERT_NE(coachWindow, nullptr);
    auto statusText = [&] {
        QString all;
        for (const QLabel* label : coachWindow->findChildren<QLabel*>()) all += label->text();
        return all;
    };
    QTRY_VERIFY_WITH_TIMEOUT(statusText().contains(QStringLiteral("estimated")), 20000);
    EXPECT_TRUE(statusText().contains(
        QStringLiteral("The built-in table of the coach cannot be used: not a coach table.")))
        << statusText().toStdString();
}

// A position that is no number, or none an int can hold, is dropped: the
// window opens where it opens the first time.
TEST_F(CoachWindowTest, AHandEditedPositionThatIsNoNumberIsDropped) {
    uitest::Trigger(*window, "coachwindow");
    ui::CoachWindow* coachWindow = window->coach().coachWindow();
    ASSERT_NE(coachWindow, nullptr);
    const QPoint first = coachWindow->pos();
    coachWindow->close();
    for (const char* text : {"abc", "99999999999999999999", ""}) {
        settings::WriteSetting(settings::kConfiguration, folder->settings(), "coachleft", text,
                               messages);
        settings::WriteSetting(settings::kConfiguration, folder->settings(), "coachtop", " 40",
                               messages);
        uitest::Trigger(*window, "coachwindow");
        EXPECT_EQ(coachWindow->pos(), first) << '"' << text << '"';
        coachWindow->close();
        // Back to the table, as a click on it would.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    uitest::Trigger(*window, QStringLiteral("zoomreset"));
}

// With a hand-edited limit above 9 the deck runs out first: where the game
// shows "Input Score" the coach counts no draw left and marks only a box.
TEST_F(CoachWindowTest, NoDrawLeftWhenTheDeckRunsOutBeforeTheLimit) {
    window.reset();
    settings::WriteSetting(settings::kValues, folder->settings(),
                           settings::ValueKey(settings::kDraws), "12", messages);
    window = std::make_unique<ui::MainWindow>(folder->settings(), folder->highScores,
                                              uitest::Images(), &messages, &random);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    Click(deal());
    for (int d = 0; d < 20 && deal()->text() != "Input Score"; ++d) {
        for (int p = 1; p <= 5; ++p)
            Click(Find<QWidget>(*window, QStringLiteral("card_%1").arg(p)));
        Click(deal());
    }
    ASSERT_EQ(deal()->text(), "Input Score");
    ASSERT_EQ(game().drawNumber(), 10);  // nine full redraws leave two cards
    EXPECT_FALSE(game().drawAvailable());
    EXPECT_EQ(ui::SituationOf(game())->drawsLeft, 0);
    uitest::Trigger(*window, "hint");
    QTRY_VERIFY_WITH_TIMEOUT(!marks().isEmpty(), 20000);
    ASSERT_EQ(marks().size(), 1);
    EXPECT_TRUE(marks().front()->objectName().startsWith(QStringLiteral("hint_box_")));
}

TEST_F(CoachWindowTest, DemoGameEndsAndEntersNothing) {
    const std::string highScores = folder->dir.Read("hi1.dat");
    const std::string settingsBefore = folder->dir.Read("FIVELET.INI");
    // Nothing of the demo's may land in the temp folder either.
    testsupport::TempDir scratch;
    struct RestoreTmpDir {
        QByteArray value = qgetenv("TMPDIR");
        ~RestoreTmpDir() { value.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", value); }
    } restore;
    qputenv("TMPDIR", QByteArray::fromStdString(scratch.path().string()));
    window->coach().startDemo();
    ASSERT_TRUE(window->coach().demoRunning());
    EXPECT_EQ(Find<ui::Panel3D>(*window, "player_0")->caption(), "Coach");
    const game::Game* demo = &window->coach().shownGame();
    ASSERT_NE(demo, &game());
    QTRY_VERIFY_WITH_TIMEOUT(demo->sheet().filledCount() == 13, 90000);
    EXPECT_GT(demo->sheet().grandTotal(), 0);
    EXPECT_EQ(Find<ui::Panel3D>(*window, "grandtot")->caption().toStdString(),
              std::to_string(demo->sheet().grandTotal()));
    // No question reached the player, the files are as they were and the
    // player's own game has not moved.
    EXPECT_TRUE(messages.calls.empty());
    EXPECT_EQ(folder->dir.Read("hi1.dat"), highScores);
    EXPECT_EQ(folder->dir.Read("FIVELET.INI"), settingsBefore);
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
    EXPECT_EQ(game().sheet().filledCount(), 0);

    // A key stops it and the player's table is back.
    QTest::keyClick(window.get(), Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(!window->coach().demoRunning(), 5000);
    EXPECT_EQ(Find<ui::Panel3D>(*window, "player_0")->caption(), "Ann");
    EXPECT_EQ(Find<ui::Panel3D>(*window, "grandtot")->caption(), "0");
    EXPECT_TRUE(deal()->isEnabled());
}

}  // namespace
