/*
 * Drives the name dialog as a player would, by keys, clicks and composed text, and checks what it
 * leaves behind in the game, the settings file and a high-score file. The fixture keeps one game
 * over a folder whose settings name Ann; the tests open a dialog on that game, act on it and then
 * compare the player name, the deal phase and the stored text. A phase of 2 after closing means
 * the name was taken, while 3 means the dealt hand was left alone.
 */
#include "ui/name_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "game/game.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/null_ports.h"
#include "window_test_support.h"

namespace {

using uitest::Find;

// The game is built from the other members, so it is declared last: members are constructed in
// order of declaration and destroyed in reverse.
class NameDialogTest : public ::testing::Test {
  protected:
    NameDialogTest()
        : folder(uitest::Config{{"name", "Ann"}}),
          game(ports, random, folder.settings(), folder.highScores) {
        game.OnMainWindowLoad();
    }
    // The stored name loaded and a hand dealt: the phase a refused or
    // cancelled dialog must leave alone.
    void LoadAndDeal() {
        game.OnMainWindowLoad();
        game.OnMainWindowPaint();
        game.OnDealClick();
        // A failed ASSERT here returns from this helper, not from the test that called it.
        ASSERT_EQ(game.dealPhase(), 3);
    }
    QLineEdit* text(QDialog& dialog) { return Find<QLineEdit>(dialog, QStringLiteral("nametext")); }
    void Show(QDialog& dialog) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    std::string Settings() { return folder.dir.Read("FIVELET.INI"); }

    uitest::GameFolder folder;
    testsupport::NullPorts ports;
    uitest::SeededRandom random;
    game::Game game;
};

TEST_F(NameDialogTest, OpensWithTheNameAndEnterKeepsItAndStoresItAgain) {
    // The stored name differs, so the rewrite can be seen.
    settings::WriteSetting(settings::kConfiguration, folder.settingsFile(), "name", "Old",
                           ports.messages);
    ui::NameDialog dialog(game);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Nameinput"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Fivelet"));
    auto* label = Find<QLabel>(dialog, QStringLiteral("Label1"));
    EXPECT_EQ(label->text(), QStringLiteral("Input Name"));
    EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(label->text()), label->width());
    EXPECT_TRUE(Find<QPushButton>(dialog, QStringLiteral("ok"))->isDefault());
    Show(dialog);
    EXPECT_EQ(text(dialog)->text(), QStringLiteral("Ann"));
    EXPECT_EQ(dialog.focusWidget(), text(dialog));

    // Return is sent to the text box and not to the button, so closing depends on the default
    // button picking the key up.
    QTest::keyClick(text(dialog), Qt::Key_Return);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(game.dealPhase(), 2);
    EXPECT_TRUE(uitest::HasLine(Settings(), "name=Ann")) << Settings();
}

TEST_F(NameDialogTest, OkRefusesTheEmptyTextAndBlanksOnly) {
    const struct {
        const char* typed;
        bool closes;
        const char* playerName;
        const char* stored;
        bool told;
    } cases[] = {
        {"", false, "Ann", "name=Ann", false},
        // A name of blanks would come back as no name: refused, with the reason.
        {" ", false, "Ann", "name=Ann", true},
        {" \t ", false, "Ann", "name=Ann", true},
        {"  Zoë Ü ", true, "  Zoë Ü ", "name=  Zoë Ü ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ports.messages.calls.clear();
        // An accepted row leaves its own name in the file. Writing Ann again, and letting
        // LoadAndDeal read it back, gives each row the same start.
        settings::WriteSetting(settings::kConfiguration, folder.settingsFile(), "name", "Ann",
                               ports.messages);
        LoadAndDeal();
        ui::NameDialog dialog(game);
        Show(dialog);
        text(dialog)->setText(QString::fromUtf8(c.typed));
        QTest::mouseClick(Find<QPushButton>(dialog, QStringLiteral("ok")), Qt::LeftButton);

        EXPECT_EQ(dialog.isVisible(), !c.closes);
        EXPECT_EQ(game.playerName(), c.playerName);
        EXPECT_EQ(game.dealPhase(), c.closes ? 2 : 3);
        EXPECT_TRUE(uitest::HasLine(Settings(), c.stored)) << Settings();
        // This has to stop the row on a mismatch, because calls[0] is read next.
        ASSERT_EQ(ports.messages.calls.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(ports.messages.calls[0].text,
                      "A name needs at least one character that is not a blank.");
        }
    }
}

// A name entered longer than the files hold is cut in the box, at a character:
// what is stored reads back whole from the settings file and a high-score file.
TEST_F(NameDialogTest, ALongNameIsCutAtACharacterAndReadsBackAsStored) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x83\x8F");  // four bytes, two UTF-16 units
    // Cut to 254 bytes, these leave 254 times "a", "Zo" with 63 emoji (2 + 63 × 4) and 127 times
    // "é" (127 × 2).
    const QString cases[] = {
        QStringLiteral("a").repeated(300),
        QStringLiteral("Zo") + emoji.repeated(75) + QStringLiteral("!"),  // 301 bytes
        QStringLiteral("é").repeated(200),                                // two bytes each
    };
    for (const QString& entered : cases) {
        ui::NameDialog dialog(game);
        Show(dialog);
        // From the second name on, the box opens with the name accepted before it.
        text(dialog)->clear();
        // As an input method hands over composed text (emoji come that way).
        QInputMethodEvent commit;
        commit.setCommitString(entered);
        QApplication::sendEvent(text(dialog), &commit);
        const QString shown = text(dialog)->text();
        ASSERT_TRUE(entered.startsWith(shown));
        EXPECT_LE(shown.toUtf8().size(), 254);
        // A four-byte character that does not fit can leave up to three bytes unused, so 251 to
        // 254 bytes is the accepted range.
        EXPECT_GT(shown.toUtf8().size(), 250);  // nothing more than one character cut off
        // The first unit of the emoji standing alone at the end would be half a surrogate pair,
        // which has no valid UTF-8 form.
        EXPECT_FALSE(shown.endsWith(emoji.at(0)));
        QTest::keyClick(text(dialog), Qt::Key_Return);
        ASSERT_FALSE(dialog.isVisible());

        const std::string stored = shown.toStdString();
        EXPECT_EQ(game.playerName(), stored);
        settings::SettingsFile again(folder.settingsFile());  // as the next start reads it
        EXPECT_EQ(settings::ReadTextSetting(settings::kConfiguration, "name", "", again), stored);
        ASSERT_EQ(folder.highScores.Insert(1, {" 10", game.playerName(), "d", "t"}, ports.messages),
                  highscores::InsertResult::kSaved);
        // A second reader shows what reached the disk rather than what the first one holds in
        // memory.
        highscores::HighScoreFiles reloaded;
        reloaded.Reload();
        EXPECT_EQ(reloaded.tables()[1][1].name, stored);
        // Emptied so that the next name lands in row 1 again, where the check above looks for it.
        folder.highScores.Clear(ports.messages);
    }
}

TEST_F(NameDialogTest, ClosingWithoutOkChangesNothing) {
    LoadAndDeal();
    // The whole file is compared, so a change to a setting other than the name would show as well.
    const std::string before = Settings();
    ui::NameDialog dialog(game);
    Show(dialog);
    text(dialog)->setText(QStringLiteral("Bob"));
    dialog.close();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(game.playerName(), "Ann");
    EXPECT_EQ(game.dealPhase(), 3);
    EXPECT_EQ(Settings(), before);
}

}  // namespace
