/*
 * Drives the values dialog through simulated keys and clicks, then checks its boxes and status
 * text, the game's value table and the files on disk. Each test gets a fixture with its own
 * scratch folder and loaded game, and builds the dialog on that game. Questions normally go to a
 * scripted port that records calls and gives a preset answer, so a test sets the answer before the
 * key or click that leads to the question. One test uses the real message box instead and answers
 * it from a timer.
 */
#include "ui/values_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "game/game.h"
#include "highscores/highscores.h"
#include "platform/qt/qt_message_box.h"
#include "settings/settings.h"
#include "settings/values_dialog_model.h"
#include "support/file_stores.h"
#include "support/null_ports.h"
#include "support/temp_dir.h"
#include "window_test_support.h"

namespace {

// A game on a freshly defaulted settings file, with its high-score files in
// the same scratch folder.
class ValuesDialogWindowTest : public ::testing::Test {
  protected:
    ValuesDialogWindowTest()
        : ini(dir.file("FIVELET.INI")),
          files(ini, dir.path().string() + "/"),
          game(ports, random, files.settings, files.highScores) {
        // The defaults must be on disk before the load, since the tests count on starting values
        // such as 50 in box 1 and 70 in box 19.
        settings::WriteAllDefaults(ini, ports);
        game.OnMainWindowLoad();
    }

    // Boxes are found by object name and numbered from 1 to 23. An unknown number gives null,
    // which the callers do not check for.
    QLineEdit* box(ui::ValuesDialog& d, int i) {
        return d.findChild<QLineEdit*>(QStringLiteral("valbox_%1").arg(i));
    }
    QString status(ui::ValuesDialog& d) {
        return d.findChild<QLabel*>(QStringLiteral("messbox"))->text();
    }
    // Selecting everything first makes the first key replace the old text. The keys arrive one by
    // one, so the dialog sees each intermediate text as well as the final one.
    void typeOver(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Declaration order matters: ini and files are built from dir, and game takes ports, random
    // and parts of files. Destruction runs in reverse, so the folder outlives its users.
    testsupport::TempDir dir;
    std::string ini;
    testsupport::FileStores files;
    testsupport::NullPorts ports{platform::kAnswerNo};
    uitest::FixedRandom random;
    game::Game game;
};

// Typing 1000 passes through 1, 10 and 100, yet the box returns to 50, the value held before
// typing began, and not to 100. An accepted entry, 999, also empties the status text.
TEST_F(ValuesDialogWindowTest, TypingOutOfRangeRestoresTheConfirmedValue) {
    ui::ValuesDialog dialog(game, ports);
    dialog.show();
    typeOver(box(dialog, 1), QStringLiteral("1000"));
    EXPECT_EQ(box(dialog, 1)->text(), QStringLiteral("50"));
    EXPECT_EQ(status(dialog), QStringLiteral("Invalid value"));

    typeOver(box(dialog, 1), QStringLiteral("999"));
    EXPECT_EQ(box(dialog, 1)->text(), QStringLiteral("999"));
    EXPECT_EQ(status(dialog), QString());

    // Erasing the draws box puts the number straight back.
    box(dialog, 23)->setFocus();
    // Puts the cursor after the single digit with nothing selected, so one Backspace leaves the
    // box empty.
    box(dialog, 23)->end(false);
    QTest::keyClick(box(dialog, 23), Qt::Key_Backspace);
    EXPECT_EQ(box(dialog, 23)->text(), QStringLiteral("3"));
    EXPECT_EQ(status(dialog), QStringLiteral("Invalid value"));
}

TEST_F(ValuesDialogWindowTest, LockedMidgameAndOkAsksNothing) {
    // One hand entered.
    settings::WriteSetting(settings::kConfiguration, ini, "name", "Ann", ports);
    // The fixture has already loaded the game once, so it is loaded again now that the name is in
    // the settings file.
    game.OnMainWindowLoad();
    game.OnMainWindowPaint();
    game.OnDealClick();
    ports.messages.defaultAnswer = platform::kAnswerYes;
    game.OnBoxClick(13);
    ports.messages.defaultAnswer = platform::kAnswerNo;
    // Drops whatever the setup asked, so that the empty list checked at the end speaks for the
    // dialog alone.
    ports.messages.calls.clear();
    ASSERT_EQ(game.sheet().filledCount(), 1);
    ui::ValuesDialog dialog(game, ports);
    dialog.show();
    for (int i = 1; i <= 23; ++i) EXPECT_FALSE(box(dialog, i)->isEnabled()) << i;
    EXPECT_EQ(status(dialog), QStringLiteral("Values cannot be changed midgame!"));

    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(ports.messages.calls.empty());
    EXPECT_EQ(game.valueTable()[1], 50);
}

TEST_F(ValuesDialogWindowTest, CloseBoxSavesNothing) {
    // The whole file is kept as text, so a change to any setting would show, not just one to box
    // 19.
    const std::string before = dir.Read("FIVELET.INI");
    ui::ValuesDialog dialog(game, ports);
    dialog.show();
    typeOver(box(dialog, 19), QStringLiteral("75"));
    dialog.close();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(game.valueTable()[19], 70);
    EXPECT_EQ(dir.Read("FIVELET.INI"), before);
    EXPECT_TRUE(ports.messages.calls.empty());

    // The next opening starts from the table again.
    ui::ValuesDialog again(game, ports);
    EXPECT_EQ(box(again, 19)->text(), QStringLiteral("70"));
}

// Halves go to the even neighbour: 12.5 is stored as 12 and 13.5 as 14. Answering Yes must clear
// the tables both on disk and in the running game.
TEST_F(ValuesDialogWindowTest, EnterStoresRoundedValuesAndYesClearsTheTables) {
    highscores::HighScoreTable table;
    for (int i = 1; i <= 10; ++i) table[i] = highscores::ClearedEntry();
    table[1] = {" 400", "Ann", "01/02/03", "10:11:12"};
    dir.Write("hi1.dat", highscores::FormatHighScoreFile(table));
    game.ReloadHighScoreTables();
    // Makes sure Ann really was loaded; otherwise the cleared entry expected at the end would
    // prove nothing.
    ASSERT_EQ(game.highScoreTables()[1][1].name, "Ann");
    ui::ValuesDialog dialog(game, ports);
    dialog.show();
    typeOver(box(dialog, 1), QStringLiteral("12.5"));
    typeOver(box(dialog, 2), QStringLiteral("13.5"));
    ports.messages.defaultAnswer = platform::kAnswerYes;
    QTest::keyClick(box(dialog, 2), Qt::Key_Return);  // OK is the default button

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(game.valueTable()[1], 12);
    EXPECT_EQ(game.valueTable()[2], 14);
    EXPECT_EQ(settings::ReadIntSetting("values", "aces", ini), 12);
    ASSERT_EQ(ports.messages.calls.size(), 1u);
    EXPECT_EQ(ports.messages.calls[0].style, platform::kStyleYesNo | platform::kStyleDefaultNo);
    // The test itself wrote only hi1.dat, but the one Yes has to leave ten cleared entries in all
    // three files.
    for (const char* name : {"hi1.dat", "hi2.dat", "hi.dat"}) {
        auto table = highscores::ParseHighScoreFile(dir.Read(name));
        for (int i = 1; i <= 10; ++i) EXPECT_EQ(table[i].name, "Nobody") << name << ' ' << i;
    }
    EXPECT_EQ(game.highScoreTables()[1][1], highscores::ClearedEntry());
}

// The real question: Enter there answers No and every table stays.
TEST_F(ValuesDialogWindowTest, AStrayEnterAtTheClearQuestionKeepsTheTables) {
    highscores::HighScoreTable table;
    for (int i = 1; i <= 10; ++i) table[i] = highscores::ClearedEntry();
    table[1] = {" 400", "Ann", "01/02/03", "10:11:12"};
    const std::string kept = highscores::FormatHighScoreFile(table);
    dir.Write("hi1.dat", kept);
    game.ReloadHighScoreTables();
    platform::QtMessageBox questions;
    ui::ValuesDialog dialog(game, questions);
    dialog.show();
    typeOver(box(dialog, 1), QStringLiteral("60"));
    QString asked;
    // The timer is set before Enter is pressed because the modal question holds up that key click
    // until it is answered. The callback runs inside the question's event loop. If no message box
    // is active it returns, asked stays empty and the text check fails.
    QTimer::singleShot(0, [&asked] {
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (question == nullptr) return;
        asked = question->text();
        QTest::keyClick(question, Qt::Key_Return);
    });
    QTest::keyClick(box(dialog, 1), Qt::Key_Return);

    EXPECT_TRUE(asked.endsWith(QStringLiteral("Do you wish to clear all the High Score Tables?")));
    // Answering No spares the tables but does not undo the new value.
    EXPECT_EQ(game.valueTable()[1], 60);
    EXPECT_EQ(dir.Read("hi1.dat"), kept);
    EXPECT_EQ(game.highScoreTables()[1][1].name, "Ann");
}

TEST_F(ValuesDialogWindowTest, TabGoesThroughTheBoxesInReadingOrder) {
    ui::ValuesDialog dialog(game, ports);
    dialog.show();
    // Qt reports a focus widget only for the active window, and the loop below depends on it.
    QApplication::setActiveWindow(&dialog);
    std::vector<QString> expected;
    // Box 1 comes between 13 and 14. Starting from box 2, the 24 Tab presses visit the other 22
    // boxes, then the OK button, and wrap round to box 2.
    for (int i : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23})
        expected.push_back(QStringLiteral("valbox_%1").arg(i));
    expected.push_back(QStringLiteral("ok"));
    expected.push_back(QStringLiteral("valbox_2"));

    box(dialog, 2)->setFocus();
    for (const QString& name : expected) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
    }
}

}  // namespace
