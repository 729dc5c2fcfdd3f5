// The player aids through the real main window: score previews, keyboard
// play, menu shortcuts, first-start hints and the highlighted high score.
#include "ui/play_aids.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "game/game.h"
#include "highscores/highscores.h"
#include "settings/settings.h"
#include "support/null_ports.h"
#include "ui/card_picture.h"
#include "ui/help_window.h"
#include "ui/high_score_window.h"
#include "ui/main_window.h"
#include "ui/name_dialog.h"
#include "ui/panel3d.h"
#include "ui/row_tips.h"
#include "window_test_support.h"

namespace {

using testsupport::ScriptedMessageBox;
using uitest::CaptionOf;
using uitest::Click;
using uitest::Config;
using uitest::Find;
using uitest::PanelOf;

QString Box(int b) { return QStringLiteral("box_%1").arg(b); }

// Holds a real main window with scripted dialogs, message boxes and random numbers. The window is
// declared last so that it is destroyed first, while the folder, messages and random source it was
// given still exist.
class PlayAidsTest : public ::testing::Test {
  protected:
    // Called by each test instead of a constructor, so that the test can choose the settings, and
    // can set a dialog hook first when something may open at the start. It returns once the window
    // is active, which shortcuts need.
    void Open(const Config& config = {{"name", "Ann"}, {"dealspeed", " 5"}}) {
        folder = std::make_unique<uitest::GameFolder>(config);
        window = std::make_unique<ui::MainWindow>(folder->settings(), folder->highScores,
                                                  uitest::Images(), &messages, &random);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    const game::Game& game() const { return window->game(); }
    QPushButton* deal() { return Find<QPushButton>(*window, QStringLiteral("deal")); }
    ui::CardPicture* card(int p) {
        return Find<ui::CardPicture>(*window, QStringLiteral("card_%1").arg(p));
    }
    ui::Panel3D* box(int b) { return PanelOf(*window, Box(b)); }
    ui::Panel3D* player() { return PanelOf(*window, QStringLiteral("player_0")); }
    // The key is addressed to the main window and not to the widget with the focus, so these tests
    // cover the window's own handling of the play keys.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Shortcuts reach only the active window; a closed dialog hands
        // activation back a moment later.
        if (!window->isActiveWindow()) {
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        }
        QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
    }
    void Hover(QWidget* widget) { QTest::mouseMove(widget); }
    // Steers the cursor to box `b` with the arrow keys.
    void CursorTo(int b) {
        // Maps a box to its place on the table: boxes run 13 to a column, the first five rows of
        // each column form the upper section and the other eight stand to the right of all three
        // upper columns. Box 5 is at (0, 4), box 14 at (1, 0) and box 10 at (3, 4), so a step
        // right from 5 can reach 10.
        auto place = [](int box) {
            const int column = (box - 1) / 13, row = (box - 1) % 13;
            return row < 5 ? QPoint(column, row) : QPoint(3 + column, row - 5);
        };
        // With no cursor shown, the first arrow key makes it appear and does not move it.
        if (CursorBox() == 0) Key(Qt::Key_Down);
        // The guard ends the walk when the target cannot be reached: the cursor jumps over filled
        // boxes and stays put at an edge, so the distance need not shrink.
        for (int guard = 0; guard < 20 && CursorBox() != b; ++guard) {
            const QPoint d = place(b) - place(CursorBox());
            // Goes along the longer distance first, and sideways on a tie. From box 1 to box 13
            // the distance is (3, 7): four steps down reach box 5, the tie (3, 3) goes right to
            // box 10, and three more steps down arrive.
            if (std::abs(d.x()) >= std::abs(d.y())) {
                Key(d.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
            } else {
                Key(d.y() > 0 ? Qt::Key_Down : Qt::Key_Up);
            }
        }
        ASSERT_EQ(CursorBox(), b);
    }
    // The box showing the keyboard cursor, or 0.
    int CursorBox() {
        // Stops at the first box found, so this does not prove that no second box shows a cursor;
        // ArrowsMoveOverOpenBoxesOnly checks that over all 39.
        for (int b = 1; b <= 39; ++b) {
            if (box(b)->cursorShown()) return b;
        }
        return 0;
    }
    // Finds the first box of the first column whose score for the present hand is zero, or is not
    // zero, as asked. The result is 0 when there is none, so callers check it before using it as a
    // box number.
    int BoxScoring(bool zero) {
        for (int b = 1; b <= 13; ++b) {
            if ((game().ScoreForBox(b) == 0) == zero) return b;
        }
        return 0;
    }

    std::unique_ptr<uitest::GameFolder> folder;
    uitest::ModalDialogs dialogs;
    uitest::WatchingMessageBox messages;
    uitest::SeededRandom random;
    std::unique_ptr<ui::MainWindow> window;
};

// The darkest channel of any pixel inside the bevel, and whether any is not white.
std::pair<int, bool> InkInside(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    int darkest = 255;
    bool ink = false;
    // The outermost pixels are left out because the bevel there would count as ink. The background
    // is taken to be white.
    for (int y = 1; y < image.height() - 1; ++y) {
        for (int x = 1; x < image.width() - 1; ++x) {
            const QColor c = image.pixelColor(x, y);
            // The smallest of the three channels is kept, so a coloured pixel counts as dark as
            // its darkest channel.
            darkest = std::min({darkest, c.red(), c.green(), c.blue()});
            ink = ink || c != QColor(Qt::white);
        }
    }
    return {darkest, ink};
}

// WCAG's contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b) {
    // Relative luminance, from 0 for black to 1 for white. Each channel is turned from its sRGB
    // value into linear light before the three are weighted.
    auto luminance = [](const QColor& c) {
        auto lin = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // Taking the lighter colour on top makes the order of the arguments irrelevant. Black on white
    // gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One pixel of exactly this colour is enough, at the edge too. A blended, smoothed pixel does not
// match.
bool Shows(QWidget* widget, const QColor& colour) {
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) return true;
        }
    }
    return false;
}

// ---- score preview -------------------------------------------------------------

TEST(PlayAidsNames, BoxNamesGiveTheRowAndTheColumn) {
    // Box 24 shows the arithmetic: 23 / 13 = 1 gives the second column and 23 % 13 = 10 the
    // eleventh row, Flush. Box 38 likewise gives the third column and the twelfth row.
    const std::pair<int, const char*> cases[] = {
        {1, "Tens x1"},   {5, "Aces x1"},        {6, "One Pair x1"}, {13, "Chance x1"},
        {24, "Flush x2"}, {22, "Full House x2"}, {27, "Tens x3"},    {38, "Fivelet x3"},
    };
    for (const auto& [b, name] : cases) {
        EXPECT_EQ(ui::PlayAids::BoxName(b).toStdString(), name) << b;
    }
}

TEST_F(PlayAidsTest, HoveringAnOpenBoxPreviewsItsScoreInGreyAndLeavingClearsIt) {
    Open();
    // The mouse stays on box 13 through the deal, so the preview after Space has to come from the
    // deal and not from a mouse move.
    Hover(box(13));
    EXPECT_EQ(box(13)->preview(), QString()) << "no hand on the table yet";
    Key(Qt::Key_Space);
    EXPECT_EQ(box(13)->preview(), QString::number(game().ScoreForBox(13)))
        << "dealt under the resting mouse";

    // Both kinds are wanted because a score of 0 must be previewed as "0" and not be taken for
    // nothing to show. The seeded hand offers both.
    const int scoring = BoxScoring(false);
    const int zero = BoxScoring(true);
    ASSERT_NE(scoring, 0);
    ASSERT_NE(zero, 0) << "the seeded first hand scores 0 somewhere";

    // The zero box comes last, so after the loop the scoring box has been left and the zero box is
    // still under the mouse. The checks below rely on that order.
    for (int b : {scoring, zero}) {
        Hover(box(b));
        const QString score = QString::number(game().ScoreForBox(b));
        EXPECT_EQ(box(b)->preview(), score) << b;
        EXPECT_EQ(box(b)->toolTip(), ui::PlayAids::BoxName(b) + QStringLiteral(": ") + score);
        EXPECT_EQ(box(b)->caption(), QString()) << "a preview is never the caption";
        // Readable on white (4.5:1, for text), yet lighter than an entered
        // score's black, and italic.
        const auto [darkest, ink] = InkInside(box(b));
        EXPECT_TRUE(ink) << b;
        EXPECT_GE(Contrast(QColor(darkest, darkest, darkest), Qt::white), 4.5) << darkest;
        // An entered score would be drawn in black, so a floor on darkness is what keeps a preview
        // distinguishable from it.
        EXPECT_GE(darkest, 0x40) << b;
    }
    EXPECT_EQ(box(scoring)->preview(), QString()) << "moving on clears the box left";

    Hover(deal());
    EXPECT_EQ(box(zero)->preview(), QString());
    EXPECT_EQ(box(zero)->toolTip(), QString());
}

TEST_F(PlayAidsTest, ThePreviewIsItalicAndTheCursorStandsOutTwoPixelsWide) {
    Open();
    Key(Qt::Key_Space);
    // A box with the cursor on it also shows its preview, which gives the text compared below.
    Key(Qt::Key_Down);
    ASSERT_EQ(CursorBox(), 1);
    // Italic: the same text upright draws other pixels.
    ui::Panel3D upright;
    upright.resize(box(1)->size());
    upright.setFont(box(1)->font());
    upright.setBackColor(box(1)->backColor());
    // The comparison proves the slant only while this grey is the one Panel3D uses for previews.
    // With another grey the two images would differ by colour alone.
    upright.setTextColor(QColor(0x4D, 0x4D, 0x4D));
    upright.setCaption(box(1)->preview());
    ui::Panel3D sloped;
    sloped.resize(box(1)->size());
    sloped.setFont(box(1)->font());
    sloped.setBackColor(box(1)->backColor());
    sloped.setPreview(box(1)->preview());
    EXPECT_NE(upright.grab().toImage(), sloped.grab().toImage());

    // The cursor: two pixels at 100 %, 3:1 against the box inside and the bevel.
    const QImage image = box(1)->grab().toImage();
    // Halfway down, the row of pixels crosses the left and right sides of the cursor and keeps
    // clear of the corners.
    const int mid = image.height() / 2;
    const QColor bevel = image.pixelColor(image.width() - 1, mid);
    // x = 1 and 2 are the two pixels just inside the left edge, and width - 1 - x gives their
    // mirror images on the right.
    for (int x : {1, 2}) {
        const QColor c = image.pixelColor(x, mid);
        EXPECT_GE(Contrast(c, bevel), 3.0) << x;
        EXPECT_GE(Contrast(c, Qt::white), 3.0) << x;
        EXPECT_GE(Contrast(image.pixelColor(image.width() - 1 - x, mid), bevel), 3.0) << x;
    }
}

TEST_F(PlayAidsTest, ShutBoxesPreviewNothingAndAPreviewFollowsADraw) {
    Open();
    Click(deal());
    Hover(box(14));
    EXPECT_EQ(box(14)->preview(), QString()) << "a column not in play";

    // Entering a score with draws left raises a question. Yes lets box 13 be filled at once, so
    // that the next hand finds it taken.
    messages.defaultAnswer = platform::kAnswerYes;
    Click(box(13));
    Click(deal());
    Hover(box(13));
    EXPECT_EQ(box(13)->preview(), QString()) << "a filled box";

    // Drawing under a hovering mouse shows the new hand's score at once.
    Hover(box(12));
    // Relies on Qt numbering the digit keys in sequence, so Key_0 + p is the key for card p. All
    // five cards are turned, and Space then draws.
    for (int p = 1; p <= 5; ++p) Key(Qt::Key_0 + p);
    Key(Qt::Key_Space);
    EXPECT_EQ(box(12)->preview(), QString::number(game().ScoreForBox(12)));
    EXPECT_EQ(deal()->text(), QStringLiteral("Draw  2"));

    // While the question is open the box shows "?" and nothing else.
    QString previewDuringQuestion = QStringLiteral("unset");
    messages.onAsk = [&](const ScriptedMessageBox::Call&) {
        previewDuringQuestion = box(12)->preview();
    };
    // The scripted No takes precedence over the default Yes set above, and the box therefore stays
    // open with its preview back.
    messages.Answer(platform::kAnswerNo);
    Click(box(12));
    EXPECT_EQ(previewDuringQuestion, QString());
    EXPECT_EQ(box(12)->preview(), QString::number(game().ScoreForBox(12)));
}

// ---- keyboard -----------------------------------------------------------------

TEST_F(PlayAidsTest, DigitsTurnTheCardsAsAClickWould) {
    Open();
    Key(Qt::Key_3);
    // Face 0 stands both for a place with no card yet and for a card turned over to be changed, as
    // the checks further down use it.
    EXPECT_EQ(card(3)->face(), 0) << "no hand: the key does nothing";

    Key(Qt::Key_Space);
    ASSERT_EQ(deal()->text(), QStringLiteral("Draw  1"));
    const int third = card(3)->face();
    Key(Qt::Key_3);
    EXPECT_EQ(card(3)->face(), 0);
    EXPECT_TRUE(deal()->isEnabled());
    // The number pad's 3 must count as the same key. It turns the card back, and with all five
    // held there is nothing to draw, so the button goes off again.
    Key(Qt::Key_3, Qt::KeypadModifier);
    EXPECT_EQ(card(3)->face(), third);
    EXPECT_FALSE(deal()->isEnabled());
}

// Input that waits in the window system's queue while a slow deal is shown is
// given at cards not yet seen: it is dropped, not acted on once the deal ends.
// Input queued before the deal, and input after it, act as ever.
TEST_F(PlayAidsTest, InputGivenDuringADealIsDroppedNotQueued) {
    Open({{"name", "Ann"}, {"dealspeed", " 1"}});
    // Queued as the window system queues what comes in while a handler runs.
    auto queueKey = [&](int key) {
        // Posting leaves the events in the queue until the loop runs, whereas a QTest key click
        // would deliver them at once. Qt owns and deletes a posted event, hence the plain new.
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(window.get(), new QKeyEvent(type, key, Qt::NoModifier));
    };
    auto queueClick = [&](QWidget* widget) {
        const QPointF at = widget->rect().center();
        const QPointF global = widget->mapToGlobal(at);
        // The last two button arguments are the button that changed and the buttons held after it,
        // so the press names the left button twice and the release below ends with none.
        QCoreApplication::postEvent(
            widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                    Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                    Qt::NoButton, Qt::NoModifier));
    };

    // The deal, then 3, a click on card 4 and Space, all before it has ended.
    queueClick(deal());
    queueKey(Qt::Key_3);
    queueClick(card(4));
    queueKey(Qt::Key_Space);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // If the waiting input were acted on, cards 3 and 4 would be turned to face 0 and Space would
    // have drawn, taking the button on to "Draw  2".
    ASSERT_EQ(deal()->text(), QStringLiteral("Draw  1"));
    for (int p = 1; p <= 5; ++p) EXPECT_NE(card(p)->face(), 0) << p;
    EXPECT_EQ(game().drawNumber(), 1);

    // Once it is over, the same input acts.
    queueKey(Qt::Key_3);
    // Guards against dropping too much: a filter left on after the deal would pass the checks
    // above and fail here.
    QCoreApplication::processEvents();
    EXPECT_EQ(card(3)->face(), 0);
    queueClick(card(4));
    QCoreApplication::processEvents();
    EXPECT_EQ(card(4)->face(), 0);
}

TEST_F(PlayAidsTest, SpaceAndEnterPressDealOnlyWhileItIsEnabled) {
    Open();
    Key(Qt::Key_Return);
    EXPECT_EQ(deal()->text(), QStringLiteral("Draw  1"));
    Key(Qt::Key_Space);
    EXPECT_EQ(deal()->text(), QStringLiteral("Draw  1")) << "Draw is disabled with all held";
    // Turning one card over is what enables Draw.
    Key(Qt::Key_1);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(deal()->text(), QStringLiteral("Draw  2"));
    // The second and third draws. Each needs a card turned again, since a draw leaves all five
    // held. After the third there is nothing more to draw and the button asks for a score.
    for (int draw = 2; draw <= 3; ++draw) {
        Key(Qt::Key_5);
        Key(Qt::Key_Space);
    }
    EXPECT_EQ(deal()->text(), QStringLiteral("Input Score"));
    Key(Qt::Key_Space);
    EXPECT_EQ(deal()->text(), QStringLiteral("Input Score"));
    // Space on the disabled button must not have raised a question either.
    EXPECT_TRUE(messages.calls.empty());
}

// One arrow key press on a table prepared beforehand. The label also becomes part of the test's
// name, so it must be unique and hold nothing but letters, digits and underscores.
struct MoveCase {
    const char* label;
    int columns;
    std::vector<int> filled;  // entered before the deal
    int from;                 // 0: the key is the first press
    int key;
    int to;
};

// GoogleTest finds this overload by its argument type and prints the label for the parameter
// instead of its raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.label; }

class CursorMove : public PlayAidsTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(CursorMove, ArrowsMoveOverOpenBoxesOnly) {
    const MoveCase& c = GetParam();
    Open({{"name", "Ann"}, {"dealspeed", " 5"}, {"columns", settings::SignedText(c.columns)}});
    messages.defaultAnswer = platform::kAnswerYes;
    // Each filled box costs a whole hand: a deal, then a click on the box, with the question about
    // unused draws answered Yes. The table is left without a hand, as the next check needs.
    for (int b : c.filled) {
        Click(deal());
        Click(box(b));
    }
    Key(Qt::Key_Down);
    EXPECT_EQ(CursorBox(), 0) << "no hand: no cursor";
    Click(deal());

    // When from is 0 no cursor exists yet, so the key under test is the one that brings it up.
    if (c.from != 0) CursorTo(c.from);
    Key(c.key);
    EXPECT_EQ(CursorBox(), c.to);
    // Looks at all 39 boxes, so a cursor left behind in the old box fails the test.
    for (int b = 1; b <= 39; ++b) EXPECT_EQ(box(b)->cursorShown(), b == c.to) << b;
    EXPECT_TRUE(Shows(box(c.to), QColor(0x00, 0x00, 0x80))) << "the cursor is drawn";
    EXPECT_EQ(box(c.to)->preview(), QString::number(game().ScoreForBox(c.to)));
    EXPECT_EQ(window->focusWidget(), box(c.to)) << "focus follows, for a screen reader";
}

// With three columns, Right from 1 goes to 14, or to 27 when 14 is filled, and Left from 6, the
// top of the lower section, goes back to 27. With one column the boxes of the other two are
// stepped over, so Right from 5 lands on 10. Where no open box lies ahead the cursor stays.
INSTANTIATE_TEST_SUITE_P(
    Moves, CursorMove,
    ::testing::Values(MoveCase{"firstPressTopLeft", 1, {}, 0, Qt::Key_Left, 1},
                      MoveCase{"firstPressSkipsFilled", 1, {1}, 0, Qt::Key_Right, 2},
                      MoveCase{"upAtTheTopStays", 1, {1}, 2, Qt::Key_Up, 2},
                      MoveCase{"down", 1, {}, 1, Qt::Key_Down, 2},
                      MoveCase{"downOverFilled", 1, {2, 3}, 1, Qt::Key_Down, 4},
                      MoveCase{"rightToLowerSection", 1, {}, 5, Qt::Key_Right, 10},
                      MoveCase{"rightNextColumn", 3, {}, 1, Qt::Key_Right, 14},
                      MoveCase{"rightOverFilled", 3, {14}, 1, Qt::Key_Right, 27},
                      MoveCase{"leftBackAcross", 3, {}, 6, Qt::Key_Left, 27},
                      MoveCase{"edgeStays", 1, {}, 13, Qt::Key_Down, 13},
                      MoveCase{"shutColumnsNotEntered", 1, {}, 10, Qt::Key_Right, 10}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PlayAidsTest, EnterAsksTheSameQuestionsAndFocusReturnsToDeal) {
    Open();
    Key(Qt::Key_Space);
    CursorTo(13);

    // Answers the first question with No, so the same box can be tried a second time below.
    messages.Answer(platform::kAnswerNo);
    Key(Qt::Key_Return);
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(messages.calls[0].text, " 3 draws remaining\n Are you sure?");
    EXPECT_EQ(CaptionOf(*window, Box(13)), "");
    EXPECT_EQ(CursorBox(), 13) << "declined: the cursor stays";

    // Read while the hand is still on the table, to compare with what the entry writes.
    const int32_t chance = game().ScoreForBox(13);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(CaptionOf(*window, Box(13)), std::to_string(chance));
    EXPECT_EQ(CursorBox(), 0);
    EXPECT_FALSE(box(13)->cursorShown());
    // With the focus back on Deal, the next hand can be started from the keyboard straight away.
    EXPECT_EQ(window->focusWidget(), deal());

    Key(Qt::Key_Space);
    EXPECT_EQ(CursorBox(), 0) << "the next hand starts without a cursor";
}

TEST_F(PlayAidsTest, FocusReturnsToDealAfterAMouseEntryAndEscapeDropsTheCursor) {
    Open();
    Click(deal());
    Key(Qt::Key_Down);
    ASSERT_EQ(CursorBox(), 1);
    Key(Qt::Key_Escape);
    EXPECT_EQ(CursorBox(), 0);
    EXPECT_FALSE(box(1)->cursorShown());

    // The cursor is brought up again in box 1 before the mouse fills box 12, so the last check
    // shows that an entry elsewhere ends it too.
    Key(Qt::Key_Down);
    messages.defaultAnswer = platform::kAnswerYes;
    Click(box(12));
    EXPECT_EQ(window->focusWidget(), deal());
    EXPECT_EQ(CursorBox(), 0) << "any entry ends the cursor";
}

// The bar keeps the focus after its menus close when nothing on the table
// had it; unwalked, it must not swallow the play keys (an open menu keeping
// its own keys is in keys_after_menus_test).
TEST_F(PlayAidsTest, AMenuBarHoldingTheFocusUnwalkedLeavesTheKeysToTheTable) {
    Open();
    Key(Qt::Key_Space);
    Key(Qt::Key_Down);
    ASSERT_EQ(CursorBox(), 1);
    // Gives the bar the focus directly, with no menu open, which is the state the play keys have
    // to get past.
    window->menuBar()->setFocus(Qt::MenuBarFocusReason);
    Key(Qt::Key_Down);
    Key(Qt::Key_1);
    // Down moved the cursor from box 1 to 2, and 1 turned the first card, so neither key was lost
    // to the bar.
    EXPECT_EQ(CursorBox(), 2);
    EXPECT_EQ(card(1)->face(), 0);
    EXPECT_NE(QApplication::focusWidget(), window->menuBar()) << "focus comes back to the table";
}

TEST_F(PlayAidsTest, MenuShortcutsStandBesideUnchangedCaptions) {
    Open();
    struct Case {
        const char* action;
        const char* caption;
        QKeySequence keys;
    };
    const Case cases[] = {
        {"newgame", "&New Game", QKeySequence(QStringLiteral("Ctrl+N"))},
        {"Quit", "&Quit", QKeySequence(QStringLiteral("Ctrl+Q"))},
        {"help", "&Help", QKeySequence(Qt::Key_F1)},
    };
    for (const Case& c : cases) {
        QAction* action = Find<QAction>(*window, QString::fromLatin1(c.action));
        ASSERT_NE(action, nullptr) << c.action;
        EXPECT_EQ(action->text().toStdString(), c.caption);
        EXPECT_EQ(action->shortcut(), c.keys) << c.action;
    }

    std::vector<std::string> opened;
    // The name dialog is modal, so the hook has to end it from inside or the key press would not
    // return. Rejecting it leaves the player as he was.
    dialogs.setHook([&](QDialog& dialog) {
        opened.push_back(dialog.objectName().toStdString());
        dialog.reject();
    });
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(opened, std::vector<std::string>{"Nameinput"});

    folder->dir.Write("fivelet.hlp", "# Fivelet\n\nHow to play.\n");
    Key(Qt::Key_F1);
    // The help window is fetched through CurrentHelpWindow, not through the dialog hook, and so it
    // has to be activated and closed here by hand.
    QWidget* help = ui::CurrentHelpWindow();
    ASSERT_NE(help, nullptr);
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([help] { return QApplication::activeWindow() == help; }));
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Quit comes last because it closes the window the other shortcuts need.
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

// ---- first-start hints ------------------------------------------------------------

TEST_F(PlayAidsTest, FirstStartHintsAndTheNamePanelOpensTheNameDialog) {
    // A name of one blank counts as no name, which is how these tests produce a first start.
    Open({{"name", " "}, {"dealspeed", " 5"}});
    const QString hint = QString::fromLatin1(ui::PlayAids::kNoPlayerHint);
    EXPECT_EQ(hint, QStringLiteral("Choose New Game from the File menu and enter your name"));
    EXPECT_EQ(deal()->toolTip(), hint);
    EXPECT_EQ(player()->toolTip(), hint);

    // The hook runs while the click on the panel is still being handled. When Click returns, the
    // dialog has been filled in and closed, and the results can be checked.
    dialogs.setHook([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("Nameinput"));
        QTest::keyClicks(Find<QLineEdit>(dialog, QStringLiteral("nametext")), QStringLiteral("Cy"));
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    Click(player());
    EXPECT_EQ(CaptionOf(*window, QStringLiteral("player_0")), "Cy");
    EXPECT_TRUE(deal()->isEnabled());
    EXPECT_EQ(deal()->toolTip(), QString());
    EXPECT_EQ(player()->toolTip(), QString());

    int opened = 0;
    // A new hook replaces the one before. This one would count and dismiss a dialog, so an
    // unwanted one is reported and does not hang the test.
    dialogs.setHook([&](QDialog& dialog) {
        ++opened;
        dialog.reject();
    });
    Click(player());
    EXPECT_EQ(opened, 0) << "a named panel is no button";
}

// Nobody named: the name dialog opens by itself once the table is up, says
// what the name is for, and an empty OK says a name is needed.
TEST_F(PlayAidsTest, WithNobodyNamedTheNameIsAskedForByItself) {
    // What the dialog showed is copied out while it is open, because it is gone by the time the
    // checks run.
    struct Seen {
        QString name, note, noteAfterEmptyOk;
        bool openAfterEmptyOk = false;
        QString description;
    };
    int opened = 0;
    Seen seen;
    // Set before Open, since the dialog comes up without a further action from the test.
    dialogs.setHook([&](QDialog& dialog) {
        ++opened;
        seen.name = dialog.objectName();
        auto* note = Find<QLabel>(dialog, QStringLiteral("note"));
        // The note is absent from the dialog when a player is already named, so the lookup may
        // give null and is tested before use.
        seen.note = note != nullptr && note->isVisible() ? note->text() : QString();
        auto* text = Find<QLineEdit>(dialog, QStringLiteral("nametext"));
        seen.description = text->accessibleDescription();
        text->clear();
        // The first Return tries an empty name. The dialog has to stay open for the second try
        // with "Cy" to work.
        QTest::keyClick(text, Qt::Key_Return);
        seen.openAfterEmptyOk = dialog.isVisible();
        seen.noteAfterEmptyOk = note != nullptr ? note->text() : QString();
        QTest::keyClicks(text, QStringLiteral("Cy"));
        QTest::keyClick(text, Qt::Key_Return);
    });
    Open({{"name", " "}, {"dealspeed", " 5"}});
    // The dialog opens from the event loop some time after the window is up, so the test waits up
    // to two seconds for the hook to have run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened > 0; }, 2000)) << "no dialog opened";
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(seen.name, QStringLiteral("Nameinput"));
    EXPECT_EQ(seen.note, QString::fromLatin1(ui::NameDialog::kNameForNote));
    EXPECT_EQ(seen.description, seen.note) << "a screen reader hears it with the box";
    EXPECT_TRUE(seen.openAfterEmptyOk);
    EXPECT_EQ(seen.noteAfterEmptyOk, QString::fromLatin1(ui::NameDialog::kNameNeededNote));
    EXPECT_EQ(CaptionOf(*window, QStringLiteral("player_0")), "Cy");
    EXPECT_TRUE(deal()->isEnabled());
    Key(Qt::Key_Space);
    EXPECT_EQ(deal()->text(), QStringLiteral("Draw  1"));
}

TEST_F(PlayAidsTest, ANamedPlayerGetsTheClassicStartAndDialog) {
    int opened = 0;
    // A pointer that is not null and is never followed. It turns null only if the hook ran and
    // found no note, so a dialog that failed to open cannot pass the last check.
    QLabel* note = reinterpret_cast<QLabel*>(1);
    dialogs.setHook([&](QDialog& dialog) {
        ++opened;
        note = Find<QLabel>(dialog, QStringLiteral("note"));
        dialog.reject();
    });
    Open();
    // Gives the event loop time to open a dialog by itself, which would raise the count.
    QTest::qWait(50);
    EXPECT_EQ(opened, 0) << "nothing opens by itself";
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(note, nullptr) << "the classic dialog, with no note";
}

TEST_F(PlayAidsTest, DisabledDrawSaysWhatToDo) {
    Open();
    EXPECT_EQ(deal()->toolTip(), QString()) << "an enabled Deal needs no hint";
    Click(deal());
    const QString hint = QString::fromLatin1(ui::PlayAids::kDrawHint);
    EXPECT_EQ(hint, QStringLiteral("Click the cards you want to change, then press Draw"));
    EXPECT_EQ(deal()->toolTip(), hint);
    Click(card(2));
    EXPECT_EQ(deal()->toolTip(), QString());
    // The draw leaves all five cards held again, so the button is disabled and the hint has to
    // return.
    Click(deal());
    EXPECT_EQ(deal()->text(), QStringLiteral("Draw  2"));
    EXPECT_EQ(deal()->toolTip(), hint);
}

// ---- what a row scores -------------------------------------------------------------

TEST(RowTips, EachRowSaysHowItScoresWithTheValuesInUse) {
    settings::ValueTable values;
    // Values are numbered from 1, so the 0 in front is a filler. Slots 10 to 13 hold 10, 15, 20
    // and 25 for tens to kings and slot 1 holds 50 for aces. The zeros in 14 to 16 belong to the
    // pairs and Prial, and 17 to 20 to Full House, Run, Flush and Fivelet. Slots 21 and 22 give
    // the bonus its limit of 250 and its 50 points.
    const int defaults[] = {0,  50, 2, 3, 4, 5,  6,  7,  8,   9,   10, 15,
                            20, 25, 0, 0, 0, 50, 60, 70, 100, 250, 50, 3};
    for (int i = 1; i <= settings::kValueCount; ++i) values[i] = defaults[i];
    const std::pair<int, const char*> rows[] = {
        {1, "Tens: 10 points for each ten × column"},
        {2, "Jacks: 15 points for each jack × column"},
        {3, "Queens: 20 points for each queen × column"},
        {4, "Kings: 25 points for each king × column"},
        {5, "Aces: 50 points for each ace × column"},
        {6, "One Pair: the sum of the five cards × column"},
        {7, "Two Pairs: the sum of the five cards × column"},
        {8, "Prial: the sum of the five cards × column"},
        {9, "Full House: 50 points × column"},
        {10, "Run: 60 points × column"},
        {11, "Flush: 70 points × column"},
        {12, "Fivelet: 100 points × column"},
        {13, "Chance: the sum of the five cards × column"},
    };
    for (const auto& [row, text] : rows) {
        EXPECT_EQ(ui::RowScoringText(row, values).toStdString(), text) << row;
    }
    EXPECT_EQ(ui::BonusScoringText(values).toStdString(),
              "Bonus: 50 points × column once the Subtotal reaches 250 × column");

    // Changed values: a zero combination scores the cards, one point is one.
    values[settings::kFullHouse] = 0;
    values[settings::kOnePair] = 1;
    // Slot 10 is the points for each ten. A value of 1 has to bring the singular "point".
    values[10] = 1;
    EXPECT_EQ(ui::RowScoringText(9, values).toStdString(),
              "Full House: the sum of the five cards × column");
    EXPECT_EQ(ui::RowScoringText(6, values).toStdString(), "One Pair: 1 point × column");
    EXPECT_EQ(ui::RowScoringText(1, values).toStdString(), "Tens: 1 point for each ten × column");
    EXPECT_EQ(ui::RowScoringText(13, values).toStdString(),
              "Chance: the sum of the five cards × column")
        << "Chance has no value of its own";
}

// The labels on the table carry the tips and follow a change of the values.
TEST_F(PlayAidsTest, RowLabelsTellWhatTheRowScoresAndFollowTheValues) {
    Open();
    // Finds a label by its visible text, among the labels of the table itself, and gives null if
    // none carries it.
    auto label = [this](const QString& text) {
        for (QLabel* l : window->centralWidget()->findChildren<QLabel*>())
            if (l->text() == text) return l;
        // The cast gives both returns the type QLabel*, without which the lambda's return type
        // could not be deduced.
        return static_cast<QLabel*>(nullptr);
    };
    ASSERT_NE(label(QStringLiteral("Full House")), nullptr);
    EXPECT_EQ(label(QStringLiteral("Full House"))->toolTip(),
              QStringLiteral("Full House: 50 points × column"));
    EXPECT_EQ(label(QStringLiteral("Aces"))->toolTip(),
              QStringLiteral("Aces: 50 points for each ace × column"));
    EXPECT_EQ(label(QStringLiteral("One Pair"))->toolTip(),
              QStringLiteral("One Pair: the sum of the five cards × column"));

    // Box 17 of the dialog is the Full House value, the same slot the row text reads. Selecting
    // the old value first makes the typed 0 replace it instead of being added to it.
    dialogs.setHook([](QDialog& dialog) {
        auto* fullHouse = Find<QLineEdit>(dialog, QStringLiteral("valbox_17"));
        fullHouse->setFocus();
        fullHouse->selectAll();
        QTest::keyClicks(fullHouse, QStringLiteral("0"));
        QTest::keyClick(fullHouse, Qt::Key_Return);
    });
    // Questions met on the way are answered No, and the tip must follow the new value all the
    // same.
    messages.defaultAnswer = platform::kAnswerNo;
    uitest::Trigger(*window, QStringLiteral("pts"));
    EXPECT_EQ(label(QStringLiteral("Full House"))->toolTip(),
              QStringLiteral("Full House: the sum of the five cards × column"));
}

// ---- the high score ------------------------------------------------------------------

struct HighlightCase {
    const char* label;
    int unbeatable;             // top rows of the table before the game, out of reach
    int row;                    // the row highlighted afterwards, 0 for none
    const char* typed = "Kay";  // the player's name
    const char* shown = "Kay";  // the name as the table shows it
};

// Prints the label in test reports, as for MoveCase.
void PrintTo(const HighlightCase& c, std::ostream* os) { *os << c.label; }

// Takes the window fixture as it is and adds a parameter: how full the high-score table is and
// which row should light up.
class HighScoreHighlight : public PlayAidsTest,
                           public ::testing::WithParamInterface<HighlightCase> {};

// A whole one-column game from the keyboard: a name through Ctrl+N, every
// hand dealt, drawn and entered with keys, the high scores closed with Escape.
TEST_P(HighScoreHighlight, KeyboardGameEndsWithItsRowHighlighted) {
    const HighlightCase& c = GetParam();
    Open({{"name", " "}, {"dealspeed", " 5"}});
    highscores::HighScoreTable table;
    // Fills the top rows with a score a one-column game cannot reach and clears the rest, so the
    // new score belongs in the row right after them. With 4 such rows that is row 5, and with all
    // 10 there is no place for it.
    for (int i = 1; i <= 10; ++i) {
        table[i] = i <= c.unbeatable
                       ? highscores::HighScoreEntry{" 99999", "Zed", "01/01/99", "10:00:00"}
                       : highscores::ClearedEntry();
    }
    // Must be on disk before the last hand is entered, since that entry is what sets the new score
    // against the table.
    folder->dir.Write("hi1.dat", highscores::FormatHighScoreFile(table));

    // Captures nothing: GetParam is static and so can be called from inside the lambda.
    dialogs.setHook([](QDialog& dialog) {
        QTest::keyClicks(Find<QLineEdit>(dialog, QStringLiteral("nametext")),
                         QString::fromLatin1(GetParam().typed));
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(CaptionOf(*window, QStringLiteral("player_0")), c.typed);

    // Starts at -1, which is neither a row nor the 0 for no highlight, so a score window that
    // never opened fails the check.
    int highlighted = -1;
    std::string highlightedName;
    bool closedByEscape = false;
    // Set now but run during the thirteenth entry, when the finished game opens its high scores.
    dialogs.setHook([&](QDialog& dialog) {
        auto* scores = qobject_cast<ui::HighScoreWindow*>(&dialog);
        // In a lambda, a failed ASSERT leaves the lambda and not the test. It keeps the lines
        // below from following a null pointer.
        ASSERT_NE(scores, nullptr);
        highlighted = scores->highlightedRow();
        for (int i = 1; i <= 10; ++i) {
            // All four panels of a row share one colour: yellow in the highlighted row, white
            // elsewhere. With nothing highlighted, i never equals 0 and the whole table must be
            // white.
            const QColor expected = i == highlighted ? QColor(0xFF, 0xFF, 0x00) : QColor(Qt::white);
            for (const char* column : {"hs_%1", "nam_%1", "dat_%1", "tim_%1"}) {
                EXPECT_EQ(PanelOf(dialog, QString::fromLatin1(column).arg(i))->backColor(),
                          expected)
                    << column << i;
            }
        }
        if (highlighted > 0) {
            highlightedName = CaptionOf(dialog, QStringLiteral("nam_%1").arg(highlighted));
        }
        QTest::keyClick(&dialog, Qt::Key_Escape);
        closedByEscape = !dialog.isVisible();
    });

    messages.defaultAnswer = platform::kAnswerYes;
    // One column has 13 boxes, and each hand fills one of them, so the thirteenth ends the game.
    for (int hand = 1; hand <= 13; ++hand) {
        ASSERT_EQ(deal()->text(), QStringLiteral("Deal")) << hand;
        Key(Qt::Key_Space);
        // Turns a different card from hand to hand, always within 1 to 5: hand 1 turns card 2,
        // hand 4 turns card 5 and hand 5 turns card 1.
        Key(Qt::Key_0 + (hand % 5) + 1);
        Key(Qt::Key_Space);
        // The first arrow key puts the cursor on the first open box. As the boxes are filled from
        // the top, hand 1 goes to box 1, hand 2 to box 2 and so on.
        Key(Qt::Key_Down);
        ASSERT_NE(CursorBox(), 0) << hand;
        // Draws are left at this point, so the entry raises a question, which the default Yes
        // answers.
        Key(Qt::Key_Return);
        ASSERT_EQ(CursorBox(), 0) << hand;
    }
    EXPECT_EQ(deal()->text(), QStringLiteral("Well Done"));
    const QString wellDone = QString::fromLatin1(ui::PlayAids::kWellDoneHint);
    EXPECT_EQ(deal()->toolTip(), wellDone);
    EXPECT_EQ(deal()->accessibleDescription(), wellDone);
    for (int b = 1; b <= 13; ++b) EXPECT_FALSE(CaptionOf(*window, Box(b)).empty()) << b;
    EXPECT_TRUE(closedByEscape);
    EXPECT_EQ(highlighted, c.row);
    if (c.row > 0) {
        EXPECT_EQ(highlightedName, c.shown);
    }

    // Shown again from the menu, the table celebrates nothing.
    dialogs.setHook([&](QDialog& dialog) {
        // The variable still holds the row from the end of the game, so a 0 afterwards shows that
        // this window was opened and had nothing to celebrate.
        highlighted = qobject_cast<ui::HighScoreWindow*>(&dialog)->highlightedRow();
    });
    uitest::Trigger(*window, QStringLiteral("highscores"));
    EXPECT_EQ(highlighted, 0);

    // Playing again as the tip says: New Game, and Enter keeps the name.
    dialogs.setHook([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(CaptionOf(*window, QStringLiteral("player_0")), c.typed);
    EXPECT_EQ(deal()->text(), QStringLiteral("Deal"));
    EXPECT_EQ(deal()->toolTip(), QString());
    EXPECT_EQ(deal()->accessibleDescription(), QString());
}

// The quoted name is compared twice: the player's panel keeps the double quotes as typed, while
// the high-score row shows apostrophes.
INSTANTIATE_TEST_SUITE_P(
    Tables, HighScoreHighlight,
    ::testing::Values(HighlightCase{"clearedTable", 0, 1}, HighlightCase{"belowFourBetter", 4, 5},
                      HighlightCase{"outOfReach", 10, 0},
                      // The file keeps a double quote as an apostrophe.
                      HighlightCase{"quoteInTheName", 0, 1, "Kay \"K\"", "Kay 'K'"}),
    [](const auto& info) { return std::string(info.param.label); });

// Equal entries: the newest ranks below the older ones, so the last row
// that matches is the one to light up.
TEST_F(PlayAidsTest, HighScoreWindowLightsTheLastMatchingRow) {
    Open();
    const highscores::HighScoreEntry entry{" 300", "Ann", "02/02/26", "12:00:00"};
    struct Case {
        const char* label;
        std::vector<int> rowsHolding;
        int row;
    };
    // In "twice" rows 2 and 3 both match and 3 must win. In "absent" no row matches and the result
    // is 0.
    const Case cases[] = {{"once", {3}, 3}, {"twice", {2, 3}, 3}, {"absent", {}, 0}};
    // A game of its own over the same folder: the window's game is only to be looked at.
    testsupport::NullPorts ports;
    game::Game reader(ports, random, folder->settings(), folder->highScores);
    // The file written below is the one for a single column. The check ties the extra game to the
    // column count of the window's game.
    ASSERT_EQ(reader.columnCount(), game().columnCount());
    for (const Case& c : cases) {
        highscores::HighScoreTable table;
        for (int i = 1; i <= 10; ++i) table[i] = highscores::ClearedEntry();
        for (int i : c.rowsHolding) table[i] = entry;
        folder->dir.Write("hi1.dat", highscores::FormatHighScoreFile(table));
        ui::HighScoreWindow scores(reader, window.get());
        // The entry has to be set before the paint handler runs, because the highlight is worked
        // out there. The handler is called directly, so the window need not be shown.
        scores.setNewEntry(entry);
        scores.OnHighScoreWindowPaint();
        EXPECT_EQ(scores.highlightedRow(), c.row) << c.label;
    }
}

// ---- long names ------------------------------------------------------------------------

TEST(PanelElide, ALongCaptionEndsInAnEllipsisAndAShortOneIsUntouched) {
    ui::Panel3D panel;
    panel.resize(96, 16);
    const QFontMetrics metrics(panel.font());
    // One pixel of bevel on each side is not available to text, which leaves 94 of the 96.
    const int room = panel.width() - 2;
    auto render = [&](const QString& caption) {
        panel.setCaption(caption);
        return panel.grab().toImage();
    };
    const QString longName = QStringLiteral("Bartholomew Fitzwilliam-Smythe");
    // Checks the premise first: if the font made the long name fit, nothing would be cut and the
    // comparison below would prove nothing.
    ASSERT_GT(metrics.horizontalAdvance(longName), room);
    const QString elided = metrics.elidedText(longName, Qt::ElideRight, room);
    ASSERT_TRUE(elided.endsWith(QChar(0x2026)));
    ASSERT_TRUE(elided.startsWith(QStringLiteral("Bar")));
    // The shortened text fits and is drawn unchanged, so it serves as the expected picture for the
    // long name in the same panel, with no stored image needed.
    EXPECT_EQ(render(longName), render(elided)) << "the start of the name shows, then …";
    panel.setCaption(longName);
    EXPECT_EQ(panel.caption(), longName) << "the caption itself keeps the whole name";

    // A name that fits is drawn as it is, with no ellipsis.
    const QImage shortImage = render(QStringLiteral("Ann"));
    // If the short name were given an ellipsis too, it would look like this second picture.
    EXPECT_NE(shortImage, render(QStringLiteral("Ann") + QChar(0x2026)));
}

}  // namespace
