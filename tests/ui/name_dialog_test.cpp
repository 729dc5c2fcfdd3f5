#include "ui/name_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "game/game.h"
#include "settings/settings.h"
#include "support/null_ports.h"
#include "window_test_support.h"

namespace {

using uitest::Find;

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

    QTest::keyClick(text(dialog), Qt::Key_Return);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(game.dealPhase(), 2);
    EXPECT_TRUE(uitest::HasLine(Settings(), "name=Ann")) << Settings();
}

TEST_F(NameDialogTest, OkAcceptsAnyTextButTheEmptyOne) {
    const struct {
        const char* typed;
        bool closes;
        const char* playerName;
        const char* stored;
    } cases[] = {
        {"", false, "Ann", "name=Ann"},
        {" ", true, " ", "name= "},
        {"  Zoë Ü ", true, "  Zoë Ü ", "name=  Zoë Ü "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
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
        EXPECT_TRUE(ports.messages.calls.empty()) << "refused silently";
    }
}

TEST_F(NameDialogTest, ClosingWithoutOkChangesNothing) {
    LoadAndDeal();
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
