// Every window of the game but the start-up one belongs to the main window (is
// its transient parent), so that a compositor, which cannot be told where a
// window goes, centres or stacks it over the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWindow>
#include <string>
#include <utility>
#include <vector>

#include "ui/coach_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/window_support.h"
#include "window_test_support.h"

namespace {

QWindow* OwnerOf(QWidget* window) {
    return window && window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
}

std::string NameOf(const QWidget& window) {
    return window.objectName().isEmpty() ? window.metaObject()->className()
                                         : window.objectName().toStdString();
}

TEST(WindowParents, EveryWindowOpenedFromTheMainWindowBelongsToIt) {
    uitest::GameFolder folder({{"name", "Ann"}, {"dealspeed", " 5"}});
    folder.dir.Write("fivelet.hlp", "# Fivelet\n\nHow to play.\n");
    uitest::FixedRandom random;
    // The program's own message boxes, not scripted ones: the About box is one.
    ui::MainWindow main(folder.settings(), folder.highScores, uitest::Images(), nullptr, &random);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    // Each modal window opened: its name, and whether it belongs to the main window.
    std::vector<std::pair<std::string, bool>> seen;
    uitest::ModalDialogs dialogs;
    dialogs.setHook([&](QDialog& dialog) {
        seen.emplace_back(NameOf(dialog), OwnerOf(&dialog) == main.windowHandle());
        dialog.reject();
    });
    for (const char* item : {"newgame", "highscores", "pts", "about"}) {
        uitest::Trigger(main, QString::fromLatin1(item));
    }
    EXPECT_EQ(
        seen,
        (std::vector<std::pair<std::string, bool>>{
            {"Nameinput", true}, {"hiscore", true}, {"values", true}, {"QMessageBox", true}}));

    uitest::Trigger(main, QStringLiteral("help"));
    QWidget* help = ui::CurrentHelpWindow();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_EQ(OwnerOf(help), main.windowHandle());
    help->close();

    uitest::Trigger(main, QStringLiteral("coachwindow"));
    auto* coach = main.findChild<ui::CoachWindow*>();
    ASSERT_NE(coach, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(coach));
    EXPECT_EQ(OwnerOf(coach), main.windowHandle());
    coach->close();
}

// Where the compositor places the windows, a move the program makes is no
// place of the player's and is not stored (run by scripts/wayland_window_tests.sh).
TEST(WindowParents, WhereWindowsCannotBePlacedTheCoachWindowStoresNoPlace) {
    if (ui::WindowsCanBePlaced()) GTEST_SKIP() << "windows can be placed here";
    uitest::GameFolder folder(uitest::Config{{"name", "Ann"}});
    testsupport::ScriptedMessageBox messages;
    uitest::FixedRandom random;
    ui::MainWindow main(folder.settings(), folder.highScores, uitest::Images(), &messages, &random);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    uitest::Trigger(main, QStringLiteral("coachwindow"));
    auto* coach = main.findChild<ui::CoachWindow*>();
    ASSERT_NE(coach, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(coach));
    QTest::qWait(500);
    coach->move(coach->pos() + QPoint(40, 30));
    QTest::qWait(800);
    coach->close();
    EXPECT_EQ(folder.dir.Read("FIVELET.INI").find("coach"), std::string::npos);
}

TEST(WindowParents, MakeWindowOfKeepsTheFlagsAndTakesTheOwnersWindow) {
    QWidget owner;
    auto* inner = new QWidget(&owner);
    QWidget window(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    ui::MakeWindowOf(&window, inner, Qt::Dialog);
    EXPECT_EQ(window.parentWidget(), &owner);
    EXPECT_EQ(window.windowType(), Qt::Dialog);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    owner.show();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(OwnerOf(&window), owner.windowHandle());
    window.setParent(nullptr);
}

}  // namespace
