/*
 * Calls ui::ShowHelpWindow with different paths and checks what ui::CurrentHelpWindow then holds:
 * nothing, the built-in text, the file's text or a short refusal. The current help window is state
 * that outlives a test, so a test that left it open would hand it to the next one. The fixture
 * therefore closes it after each test, and each test has its own scratch folder.
 */
#include "ui/help_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

#include "support/temp_dir.h"

namespace {

QString ShippedHelp() { return QStringLiteral(FIVELET_FIXTURES_DIR "/../../data/fivelet.hlp"); }

class HelpWindowTest : public ::testing::Test {
  protected:
    // Closing may only queue the deletion, and no event loop runs between tests to carry it out,
    // so the DeferredDelete events are delivered by hand.
    void TearDown() override {
        if (QWidget* help = ui::CurrentHelpWindow()) help->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Counts hidden windows too, so it notices a second help window that CurrentHelpWindow() would
    // not reveal.
    int helpWindows() const {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("helpWindow")) ++count;
        }
        return count;
    }
    QString helpPath() const { return QString::fromStdString(dir.file("fivelet.hlp")); }

    testsupport::TempDir dir;
};

// A path that exists but is a folder must not fall back to the built-in text, as a missing file
// does in the next test.
TEST_F(HelpWindowTest, AFolderInPlaceOfTheFileOpensNothing) {
    ui::ShowHelpWindow(QString::fromStdString(dir.path().string()), nullptr);
    EXPECT_EQ(ui::CurrentHelpWindow(), nullptr);
    EXPECT_EQ(helpWindows(), 0);
}

// No game folder, or its copy gone: Help still explains the game.
TEST_F(HelpWindowTest, AMissingFileShowsTheTextBuiltIntoTheProgram) {
    QFile builtIn(QStringLiteral(":/shipped/fivelet.hlp"));
    ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly));
    ui::ShowHelpWindow(helpPath(), nullptr);
    auto* help = qobject_cast<QTextBrowser*>(ui::CurrentHelpWindow());
    ASSERT_NE(help, nullptr);
    // The window holds rendered text, so the Markdown source goes through the same rendering
    // before the two are compared.
    QTextDocument expected;
    expected.setMarkdown(QString::fromUtf8(builtIn.readAll()));
    EXPECT_EQ(help->toPlainText(), expected.toPlainText());
}

TEST_F(HelpWindowTest, SecondHelpBringsTheSameWindowForward) {
    const QString path = helpPath();
    dir.Write("fivelet.hlp", "# Fivelet\n\nDeal five cards.\n");
    QWidget owner;
    ui::ShowHelpWindow(path, &owner);
    QWidget* first = ui::CurrentHelpWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->isWindow());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Fivelet Help"));
    EXPECT_TRUE(qobject_cast<QTextBrowser*>(first)->toPlainText().contains("Deal five cards."));

    // Hidden but not closed: the next call must show this very object again, not build another.
    first->hide();
    ui::ShowHelpWindow(path, &owner);
    EXPECT_EQ(ui::CurrentHelpWindow(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(helpWindows(), 1);

    // Once closed, Help opens a fresh window.
    first->close();
    // After this `first` dangles. The last check asks only for a window, since a new one could
    // reuse the old address.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::CurrentHelpWindow(), nullptr);
    ui::ShowHelpWindow(path, &owner);
    EXPECT_NE(ui::CurrentHelpWindow(), nullptr);
}

TEST_F(HelpWindowTest, EveryLinkOfTheShippedHelpFindsItsHeading) {
    ui::ShowHelpWindow(ShippedHelp(), nullptr);
    auto* help = qobject_cast<QTextBrowser*>(ui::CurrentHelpWindow());
    ASSERT_NE(help, nullptr);

    // Anchors are gathered from the whole document first, because a link may point forward to a
    // later heading.
    QSet<QString> anchors;
    QStringList links;
    for (QTextBlock b = help->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            for (const QString& name : f.anchorNames()) anchors.insert(name);
            if (!f.anchorHref().isEmpty()) links << f.anchorHref();
        }
    }
    // Without links the loop below would pass without checking anything.
    ASSERT_FALSE(links.isEmpty());
    for (const QString& link : links) {
        ASSERT_TRUE(link.startsWith(u'#')) << link.toStdString();  // nothing outside the file
        EXPECT_TRUE(anchors.contains(link.mid(1))) << link.toStdString();
    }
}

// A file that would take the layout engine ages gets a short message instead.
TEST_F(HelpWindowTest, AHostileFileShowsAShortMessageInsteadOfFreezing) {
    // Header, separator and one body row of 3000 cells: 3 * 6002 = 18,006 bytes, far below the
    // 307,200 of `huge`, so the two inputs test cell count and plain size apart.
    QByteArray wideTable;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3000; ++column) wideTable += row == 1 ? "|-" : "|x";
        wideTable += "|\n";
    }
    const QByteArray huge(300 * 1024, 'a');
    for (const QByteArray& bytes : {wideTable, huge}) {
        dir.Write("fivelet.hlp", bytes.toStdString());
        ui::ShowHelpWindow(helpPath(), nullptr);
        auto* help = qobject_cast<QTextBrowser*>(ui::CurrentHelpWindow());
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->toPlainText(), QStringLiteral("The help file is too large to show."));
        // Removes the window so that the second input is judged by a fresh one.
        help->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
