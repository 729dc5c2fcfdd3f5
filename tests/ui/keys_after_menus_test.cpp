// The play keys after every way a player leaves the table for a moment: a
// menu opened with the mouse or with Alt and closed with Escape, a choice
// made from the keyboard, a dialog, a question, the help, the Coach window
// and the high scores. Keys go in as the platform delivers them, to the
// window that has the focus.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "game/game.h"
#include "ui/card_picture.h"
#include "ui/coach_ui.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/panel3d.h"
#include "window_test_support.h"

namespace {

using uitest::Find;

// Fixture with public members, because the detours below are free functions and lambdas that
// receive it by reference and call its helpers. SetUp leaves an active window with no hand dealt.
class KeysAfterMenusTest : public ::testing::Test {
  public:
    // The window must be active before a test sends keys, since Press relies on focus. If the wait
    // fails, the fatal failure in SetUp keeps the test body from running.
    void SetUp() override {
        folder = std::make_unique<uitest::GameFolder>(
            uitest::Config{{"name", "Ann"}, {"dealspeed", " 5"}});
        folder->dir.Write("fivelet.hlp", "# Fivelet\n\nHow to play.\n");
        window = std::make_unique<ui::MainWindow>(folder->settings(), folder->highScores,
                                                  uitest::Images(), &messages, &random);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Entering a hand can ask questions. Answering Yes by default lets Enter finish the entry
        // in ExpectPlayKeysWork.
        messages.defaultAnswer = platform::kAnswerYes;
    }

    // A key as the platform hands it over: to whatever holds the focus.
    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // An open popup comes first, because Qt sends it the keys while the focus widget stays the
        // one underneath. The active window is the last resort, for the case where no widget has
        // the focus.
        QWidget* target = QApplication::activePopupWidget();
        if (target == nullptr) target = QApplication::focusWidget();
        if (target == nullptr) target = QApplication::activeWindow();
        // A fatal assertion leaves only Press. The calling test goes on, and its own checks have
        // to notice that the key did nothing.
        ASSERT_NE(target, nullptr) << "no window takes keys";
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }

    // Waits up to two seconds and returns null when no popup opened or when the popup is not a
    // QMenu. The wait's own result is dropped because the returned pointer already tells. A popup
    // that is open beforehand is returned at once.
    QMenu* WaitForPopup() {
        (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    void ClickOnBar(const QString& menuName) {
        QMenu* menu = Find<QMenu>(*window, menuName);
        ASSERT_NE(menu, nullptr);
        QMenuBar* bar = window->menuBar();
        // The bar draws its entries itself, so there is no widget per menu to click. The click
        // goes to the middle of the rectangle the bar reserves for the menu's action.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        ASSERT_EQ(WaitForPopup(), menu);
    }
    // Back to the table once a window of its own closed. A closed menu
    // gives the keys back at once on a desktop, but the offscreen platform
    // leaves it active; a closed dialog or window leaves no window active
    // there, as on a desktop without a window manager, and the game must
    // take the keys back itself.
    void BackToTable() {
        (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000);
        // Closing a popup can leave activation and focus events queued. They are handled first, so
        // that the active window read next is the settled one.
        QApplication::processEvents();
        // Only a menu that is still the active window gets this help. After a dialog or another
        // window nothing is activated here, so the wait below passes only if the game window took
        // the keys back.
        if (qobject_cast<QMenu*>(QApplication::activeWindow()) != nullptr) {
            QApplication::setActiveWindow(window.get());
        }
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }, 2000))
            << "the table takes the keys back";
        // Lets focus changes that follow the activation run before the next key looks for its
        // target.
        QApplication::processEvents();
    }

    QPushButton* deal() { return Find<QPushButton>(*window, QStringLiteral("deal")); }
    int face(int p) {
        return Find<ui::CardPicture>(*window, QStringLiteral("card_%1").arg(p))->face();
    }
    // Returns the lowest box that shows the cursor, or 0 when the cursor is not on the sheet. Box
    // numbers start at 1, so 0 cannot be mistaken for a box.
    int cursorBox() {
        for (int b = 1; b <= 39; ++b)
            if (uitest::PanelOf(*window, QStringLiteral("box_%1").arg(b))->cursorShown()) return b;
        return 0;
    }

    // 1 to 5, Space, the arrows and Enter each do their part of a hand.
    void ExpectPlayKeysWork(const char* label) {
        SCOPED_TRACE(label);
        // Accepts both starting points: with "Deal" showing, Space has to deal first, and with a
        // hand already in play the checks begin at the draw.
        if (deal()->text() == QStringLiteral("Deal")) {
            Press(Qt::Key_Space);
            ASSERT_EQ(deal()->text(), QStringLiteral("Draw  1")) << "Space deals";
        }
        ASSERT_TRUE(deal()->text().startsWith(QStringLiteral("Draw")));
        // Remembered so that the second press of 1 can be checked to bring back the same card and
        // not just some card.
        const int first = face(1);
        Press(Qt::Key_1);
        EXPECT_EQ(face(1), 0) << "1 turns card 1";
        Press(Qt::Key_1);
        EXPECT_EQ(face(1), first);
        // Card 5 is released and stays so, because Draw is disabled while all five cards are held.
        // Without this step Space would have nothing to draw.
        Press(Qt::Key_5);
        const QString before = deal()->text();
        Press(Qt::Key_Space);
        EXPECT_NE(deal()->text(), before) << "Space draws";
        Press(Qt::Key_Down);
        // The first Down only places the cursor and the second must move it, so the box after the
        // first press is kept for comparison.
        const int box = cursorBox();
        EXPECT_NE(box, 0) << "Down puts the cursor on the sheet";
        Press(Qt::Key_Down);
        EXPECT_NE(cursorBox(), box) << "Down moves it";
        const int chosen = cursorBox();
        // Without a cursor there is no box to enter the hand in, and a lookup of "box_0" would
        // make no sense.
        if (chosen == 0) return;
        // The questions that follow are answered Yes. Even a hand worth nothing leaves "0" in the
        // box, so an empty caption means the entry did not happen.
        Press(Qt::Key_Return);
        EXPECT_FALSE(uitest::CaptionOf(*window, QStringLiteral("box_%1").arg(chosen)).empty())
            << "Enter enters the hand";
    }

    // Members are destroyed in reverse order. The window comes last so that it goes first, while
    // the folder, the message box and the random source it was built with still exist.
    std::unique_ptr<uitest::GameFolder> folder;
    uitest::ModalDialogs dialogs;
    uitest::WatchingMessageBox messages;
    uitest::SeededRandom random;
    std::unique_ptr<ui::MainWindow> window;
};

// One way to leave the table and come back. The label also becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct Detour {
    const char* label;
    std::function<void(KeysAfterMenusTest&)> go;
};

class KeysAfterDetour : public KeysAfterMenusTest, public ::testing::WithParamInterface<Detour> {};

// GoogleTest finds this through the argument's namespace and prints the label. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Detour& d, std::ostream* os) { *os << d.label; }

// With no hand yet, and with one dealt and the Draw button out of the focus:
// focus can rest anywhere, or nowhere, when the player goes to the menus.
TEST_P(KeysAfterDetour, PlayKeysStillWork) {
    // Proves that the keys work before the detour, so a later failure can be put down to the
    // detour. It also enters the hand, which leaves the table at "Deal".
    ExpectPlayKeysWork("before");
    GetParam().go(*this);
    BackToTable();
    ExpectPlayKeysWork("after");
    // Repeats the detour in the same window, to catch focus or activation state left over from the
    // first trip.
    GetParam().go(*this);
    BackToTable();
    ExpectPlayKeysWork("after a second time");
}

// Alt+`menu`, then `item` in the menu that opens.
void Choose(KeysAfterMenusTest& t, Qt::Key menu, Qt::Key item) {
    // The item key carries no modifier and reaches the menu because Press prefers an open popup.
    // If no menu opens, the function returns before the key could land on the table.
    t.Press(menu, Qt::AltModifier);
    ASSERT_NE(t.WaitForPopup(), nullptr);
    t.Press(item);
}

// Callers set this before the key that opens the dialog, so that the Escape is ready when the
// dialog appears. The hook stays in place for the second round.
void CloseDialogsWithEscape(KeysAfterMenusTest& t) {
    t.dialogs.setHook([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
}

// Needs an open popup, which the callers have checked. With a submenu open, only the innermost
// menu gets the key.
void Escape(KeysAfterMenusTest&) {
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(
    Detours, KeysAfterDetour,
    ::testing::Values(Detour{"altF_escape",
                             [](KeysAfterMenusTest& t) {
                                 t.Press(Qt::Key_F, Qt::AltModifier);
                                 ASSERT_NE(t.WaitForPopup(), nullptr);
                                 Escape(t);
                             }},
                      Detour{"altC_escape",
                             [](KeysAfterMenusTest& t) {
                                 t.Press(Qt::Key_C, Qt::AltModifier);
                                 ASSERT_NE(t.WaitForPopup(), nullptr);
                                 Escape(t);
                             }},
                      Detour{"altC_submenu_escape_escape",
                             [](KeysAfterMenusTest& t) {
                                 t.Press(Qt::Key_C, Qt::AltModifier);
                                 ASSERT_NE(t.WaitForPopup(), nullptr);
                                 t.Press(Qt::Key_B);  // Card Backs
                                 ASSERT_EQ(QApplication::activePopupWidget()->objectName(),
                                           QStringLiteral("cardback"));
                                 // The first Escape may close only the submenu. The check after it
                                 // makes sure that Configure is still open, and the second Escape
                                 // then closes that.
                                 Escape(t);
                                 ASSERT_EQ(QApplication::activePopupWidget()->objectName(),
                                           QStringLiteral("config"));
                                 Escape(t);
                             }},
                      Detour{"mouseFile_escape",
                             [](KeysAfterMenusTest& t) {
                                 t.ClickOnBar(QStringLiteral("File"));
                                 Escape(t);
                             }},
                      Detour{"mouseConfigure_escape",
                             [](KeysAfterMenusTest& t) {
                                 t.ClickOnBar(QStringLiteral("config"));
                                 Escape(t);
                             }},
                      Detour{"mouseFile_clickOnBarAgain",
                             [](KeysAfterMenusTest& t) {
                                 t.ClickOnBar(QStringLiteral("File"));
                                 // Outside the menu: it closes and the click goes nowhere.
                                 QTest::mouseClick(QApplication::activePopupWidget(),
                                                   Qt::LeftButton, {}, QPoint(-5, -5));
                             }},
                      Detour{"newGameFromTheKeyboard",
                             [](KeysAfterMenusTest& t) {
                                 t.dialogs.setHook([](QDialog& dialog) {
                                     auto* text =
                                         Find<QLineEdit>(dialog, QStringLiteral("nametext"));
                                     // Selects the offered name so that the typed one replaces it.
                                     // Without this "Bo" could be added to the text already there.
                                     text->selectAll();
                                     QTest::keyClicks(text, QStringLiteral("Bo"));
                                     QTest::keyClick(text, Qt::Key_Return);
                                 });
                                 t.Press(Qt::Key_F, Qt::AltModifier);
                                 ASSERT_NE(t.WaitForPopup(), nullptr);
                                 // N is the underlined letter of "&New Game". The dialog is filled
                                 // in and closed by the hook set above.
                                 t.Press(Qt::Key_N);
                             }},
                      Detour{"newGameCancelled",
                             [](KeysAfterMenusTest& t) {
                                 // Opens the dialog by its shortcut, so no menu is involved and
                                 // only the closing dialog can disturb the focus.
                                 CloseDialogsWithEscape(t);
                                 t.Press(Qt::Key_N, Qt::ControlModifier);
                             }},
                      Detour{"highScoresFromTheMenu",
                             [](KeysAfterMenusTest& t) {
                                 CloseDialogsWithEscape(t);
                                 Choose(t, Qt::Key_F, Qt::Key_H);
                             }},
                      Detour{"valuesFromTheMenu",
                             [](KeysAfterMenusTest& t) {
                                 CloseDialogsWithEscape(t);
                                 Choose(t, Qt::Key_C, Qt::Key_V);
                             }},
                      Detour{"aboutFromTheMenu",
                             [](KeysAfterMenusTest& t) { Choose(t, Qt::Key_F, Qt::Key_A); }},
                      Detour{"helpWindow",
                             [](KeysAfterMenusTest& t) {
                                 t.Press(Qt::Key_F1);
                                 QWidget* help = ui::CurrentHelpWindow();
                                 ASSERT_NE(help, nullptr);
                                 // Press sends keys to the focus or the active window. The help
                                 // must be active first, or Escape would go to the table and leave
                                 // the help open.
                                 help->activateWindow();
                                 ASSERT_TRUE(QTest::qWaitFor(
                                     [help] { return QApplication::activeWindow() == help; }));
                                 t.Press(Qt::Key_Escape);
                                 ASSERT_FALSE(help->isVisible());
                             }},
                      Detour{"coachWindow",
                             [](KeysAfterMenusTest& t) {
                                 // Shift+H brings up the Coach window, while the last detour
                                 // presses H alone and opens no window that it would have to
                                 // close.
                                 t.Press(Qt::Key_H, Qt::ShiftModifier);
                                 QWidget* coach = t.window->coach().coachWindow();
                                 ASSERT_NE(coach, nullptr);
                                 coach->activateWindow();
                                 ASSERT_TRUE(QTest::qWaitFor(
                                     [coach] { return QApplication::activeWindow() == coach; }));
                                 t.Press(Qt::Key_Escape);
                                 ASSERT_FALSE(coach->isVisible());
                             }},
                      Detour{"hintFromTheBar", [](KeysAfterMenusTest& t) { t.Press(Qt::Key_H); }}),
    [](const auto& info) { return std::string(info.param.label); });

// Walking the bar from the keyboard, its own keys stay its own.
TEST_F(KeysAfterMenusTest, AnOpenMenuKeepsItsArrowsAndEnter) {
    // Deals first, so that Down could move the sheet cursor if the menu let the key through.
    Press(Qt::Key_Space);
    Press(Qt::Key_C, Qt::AltModifier);
    QMenu* config = WaitForPopup();
    ASSERT_NE(config, nullptr);
    Press(Qt::Key_Down);
    EXPECT_EQ(cursorBox(), 0);
    EXPECT_EQ(QApplication::activePopupWidget(), config);
    // File stands to the left of Configure in the bar, so Left must swap one open menu for the
    // other.
    Press(Qt::Key_Left);
    EXPECT_EQ(QApplication::activePopupWidget(), Find<QMenu>(*window, QStringLiteral("File")))
        << "Left walks the bar";
    Press(Qt::Key_Escape);
    BackToTable();
    // The same key now reaches the sheet. This shows that the cursor stayed away earlier because
    // of the menu and not because Down had no effect in this state.
    Press(Qt::Key_Down);
    EXPECT_NE(cursorBox(), 0);
}

}  // namespace
