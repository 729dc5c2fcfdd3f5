// The record's additions to the main window, driven as a player drives them.
#include <gtest/gtest.h>

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "game/game.h"
#include "records/memory_record.h"
#include "ui/card_picture.h"
#include "ui/main_window.h"
#include "ui/panel3d.h"
#include "window_test_support.h"

namespace {

using uitest::Click;
using uitest::Find;
using uitest::PanelOf;

// Settings folder, high scores, random source and record belong to the fixture, not to the window,
// so a test can close the window and open another over the same data.
class RecordWindowTest : public ::testing::Test {
  protected:
    void Open() {
        // The old window must be gone first: the assignment below would otherwise build the new
        // one while the old one still used the same record and files.
        window.reset();
        window =
            std::make_unique<ui::MainWindow>(folder.settings(), folder.highScores, uitest::Images(),
                                             &messages, &random, nullptr, &record);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        // Ctrl+Z is sent as a key press, and Qt runs shortcuts only in the active window, so the
        // activation gets a moment of the event loop to arrive.
        QTest::qWait(20);
    }
    QPushButton* deal() { return Find<QPushButton>(*window, QStringLiteral("deal")); }
    ui::Panel3D* box(int b) { return PanelOf(*window, QStringLiteral("box_%1").arg(b)); }
    ui::CardPicture* card(int p) {
        return Find<ui::CardPicture>(*window, QStringLiteral("card_%1").arg(p));
    }
    QAction* action(const char* name) { return window->findChild<QAction*>(name); }
    const game::Game& game() const { return window->game(); }
    // What the table shows, as one text.
    std::string Table() {
        // A plus marks an enabled control and a minus a disabled one, so comparing two of these
        // strings also checks what can be clicked: card 2 turned down but still clickable gives "
        // 0+".
        std::string s = deal()->text().toStdString() + (deal()->isEnabled() ? "+" : "-");
        for (int b = 1; b <= 13; ++b)
            s += " " + box(b)->caption().toStdString() + (box(b)->isEnabled() ? "+" : "-");
        for (int p = 1; p <= 5; ++p)
            s += " " + std::to_string(card(p)->face()) + (card(p)->isEnabled() ? "+" : "-");
        return s + " " + PanelOf(*window, QStringLiteral("grandtot"))->caption().toStdString();
    }

    uitest::GameFolder folder{{{"name", "Ann"}, {"dealspeed", " 5"}, {"columns", "1"}}};
    uitest::WatchingMessageBox messages;
    uitest::SeededRandom random;
    records::MemoryRecord record;
    uitest::ModalDialogs dialogs;
    // Declared last so that it is destroyed first, while the message box, random source and record
    // it points to still exist.
    std::unique_ptr<ui::MainWindow> window;
};

TEST_F(RecordWindowTest, CtrlZTakesBackTheLastEntryUntilTheNextDeal) {
    Open();
    EXPECT_FALSE(action("undo")->isEnabled());
    Click(deal());
    Click(card(2));
    // Taken with card 2 already turned down, so the undo further on has to bring back the choice
    // of cards as well as the empty box.
    const std::string before = Table();
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Table(), before) << "nothing to take back yet";

    Click(box(13));  // Chance, after "draws remaining" answered Yes
    EXPECT_NE(box(13)->caption(), QString());
    EXPECT_TRUE(action("undo")->isEnabled());
    // Counted after the entry, whose own question is already in the list, so the undo must add
    // exactly one message.
    const size_t asked = messages.calls.size();
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(card(2)->face(), 0) << "the card turned down is down again";
    ASSERT_EQ(messages.calls.size(), asked + 1);
    EXPECT_EQ(messages.calls.back().text,
              "This game is now an assisted game.\nAssisted games are not entered in the top-ten "
              "tables.");
    EXPECT_FALSE(action("undo")->isEnabled());

    Click(box(13));
    Click(deal());
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(box(13)->caption(), QString()) << "a new deal ends what undo can reach";
}

TEST_F(RecordWindowTest, PlayNumberedGameAsksUntilANumberIsGiven) {
    Open();
    Click(deal());
    Click(box(1));
    std::vector<QString> labels;
    int shown = 0;
    // Runs for each modal dialog. The first reply is a word, which is refused; the second is 12
    // with spaces around it, which is accepted. A failed assertion leaves only this lambda, hence
    // the check of the count after it.
    dialogs.setHook([&](QDialog& dialog) {
        auto* input = qobject_cast<QInputDialog*>(&dialog);
        ASSERT_NE(input, nullptr);
        labels.push_back(input->labelText());
        auto* edit = dialog.findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, ++shown == 1 ? QStringLiteral("twelve") : QStringLiteral(" 12 "));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    messages.Answer(platform::kAnswerYes);  // the draws question of box 1 came first
    uitest::Trigger(*window, QStringLiteral("numberedgame"));

    ASSERT_EQ(shown, 2);
    EXPECT_TRUE(labels[0].startsWith(
        QStringLiteral("This game is number %1.").arg(record.games[0].front().gameNumber)));
    // The error, then the abandon question (No is the default, Yes was said).
    ASSERT_GE(messages.calls.size(), 2u);
    const auto& error = messages.calls[messages.calls.size() - 2];
    EXPECT_EQ(error.text,
              "\"twelve\" is not a game number.\nType a whole number from 1 to 4294967295.");
    EXPECT_EQ(messages.calls.back().text, "Abandon the game in progress?");
    EXPECT_EQ(game().gameNumber(), 12u);
    EXPECT_TRUE(game().replay());
    EXPECT_EQ(box(1)->caption(), QString());

    // Replay This Game deals number 12 again, card for card.
    Click(deal());
    // Box 1 is filled after this, so the replay has to empty it as well as repeat the cards.
    const std::string first = Table();
    Click(box(1));
    uitest::Trigger(*window, QStringLiteral("replaygame"));
    Click(deal());
    EXPECT_EQ(Table(), first);
}

TEST_F(RecordWindowTest, AnUnfinishedGameIsOnTheTableAtTheNextStart) {
    Open();
    Click(deal());
    Click(box(5));
    Click(deal());
    Click(card(1));
    Click(card(4));
    Click(deal());  // draw
    // Turned down but not yet drawn for, so the half-made choice has to survive the restart too.
    Click(card(3));
    const std::string before = Table();
    window.reset();  // quit

    // The first window asked about the draws left at box 5; clearing that lets the check below
    // speak for the second start alone.
    messages.calls.clear();
    Open();
    EXPECT_EQ(Table(), before);
    EXPECT_TRUE(messages.calls.empty());
    EXPECT_EQ(deal()->text(), QStringLiteral("Draw  2"));
}

}  // namespace
