/*
 * Opens the high score dialog on a real game::Game whose files lie in a scratch folder, then reads
 * its labels by object name. A test usually writes the score files, picks a column count with
 * OnColumnsClick and shows the window. The order matters, because the title and the table are
 * filled in when the window paints, not when it is built. Other tests check the layout, the title
 * font and the OK button.
 */
#include "ui/high_score_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "game/game.h"
#include "highscores/highscores.h"
#include "support/null_ports.h"
#include "window_test_support.h"

namespace {

using uitest::CaptionOf;
using uitest::Find;

class HighScoreWindowTest : public ::testing::Test {
  protected:
    HighScoreWindowTest() : game(ports, random, folder.settings(), folder.highScores) {}

    // A table whose best entry is `name` with `score`, the rest cleared.
    void WriteTable(int columns, const std::string& score, const std::string& name) {
        // Ranks run from 1 to 10, and the column count picks the file. Rows 2 to 10 stay cleared,
        // so the window shows "Nobody" there.
        highscores::HighScoreTable table;
        for (int i = 1; i <= 10; ++i) table[i] = highscores::ClearedEntry();
        table[1] = {score, name, "02/06/24", "09:15"};
        folder.dir.Write(highscores::HighScoreFileName(columns),
                         highscores::FormatHighScoreFile(table));
    }
    // Waiting for exposure lets the first paint happen, which the label checks depend on. A failed
    // ASSERT here leaves only this helper, and the calling test carries on.
    void Show(QDialog& window) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    std::string Title(QDialog& window) {
        return Find<QLabel>(window, QStringLiteral("title"))->text().toStdString();
    }

    // Members are built in this order, and `game` is constructed from the three above it, so it
    // must stay last.
    uitest::GameFolder folder;
    testsupport::NullPorts ports;
    uitest::SeededRandom random;
    game::Game game;
};

TEST_F(HighScoreWindowTest, ClearedFilesShowDefaultRowsBesideTheRanks) {
    highscores::HighScoreTables cleared;
    ASSERT_TRUE(highscores::ClearHighScoreFiles(cleared, ports.messages));
    game.OnColumnsClick(1);
    ui::HighScoreWindow window(game);
    EXPECT_EQ(window.objectName(), QStringLiteral("hiscore"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Fivelet"));
    EXPECT_EQ(Title(window), "") << "no title until the first paint";

    Show(window);
    EXPECT_EQ(Title(window), "HIGH SCORES (x 1)");
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(CaptionOf(window, QStringLiteral("hs_%1").arg(i)), "0");
        EXPECT_EQ(CaptionOf(window, QStringLiteral("nam_%1").arg(i)), "Nobody");
        EXPECT_EQ(CaptionOf(window, QStringLiteral("dat_%1").arg(i)), "dd/mm/yy");
        EXPECT_EQ(CaptionOf(window, QStringLiteral("tim_%1").arg(i)), "hh:mm:ss");
        // The rank labels count from 0 while the row labels count from 1: rank 1 is Label2_0
        // beside hs_1.
        auto* rank = Find<QLabel>(window, QStringLiteral("Label2_%1").arg(i - 1));
        ASSERT_NE(rank, nullptr);
        EXPECT_EQ(rank->text(), QString::number(i));
    }
    // The index order is not the order on screen: Label3_3, "Score", stands leftmost, above the
    // hs_ labels.
    const char* headings[] = {"Name", "Date", "Time", "Score"};  // Label3(0..3)
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Find<QLabel>(window, QStringLiteral("Label3_%1").arg(k))->text(),
                  QString::fromLatin1(headings[k]));
    }
}

TEST_F(HighScoreWindowTest, ShowsTheTableOfTheColumnCountInForce) {
    // All three files exist before any window opens, each with its own name and score, so reading
    // the wrong one shows up in the row.
    WriteTable(1, " 900", "One");
    WriteTable(2, " 1800", "Two");
    WriteTable(3, " 2700", "Three");
    const struct {
        int columns;
        const char* title;
        const char* score;
        const char* name;
    } cases[] = {{1, "HIGH SCORES (x 1)", " 900", "One"},
                 {2, "HIGH SCORES (x 2)", " 1800", "Two"},
                 {3, "HIGH SCORES (x 3)", " 2700", "Three"}};
    for (const auto& c : cases) {
        game.OnColumnsClick(c.columns);
        ui::HighScoreWindow window(game);
        Show(window);
        EXPECT_EQ(Title(window), c.title);
        EXPECT_EQ(CaptionOf(window, QStringLiteral("hs_1")), c.score) << "leading blank kept";
        EXPECT_EQ(CaptionOf(window, QStringLiteral("nam_1")), c.name);
        EXPECT_EQ(CaptionOf(window, QStringLiteral("dat_1")), "02/06/24");
        EXPECT_EQ(CaptionOf(window, QStringLiteral("tim_1")), "09:15");
        EXPECT_EQ(CaptionOf(window, QStringLiteral("nam_2")), "Nobody");
    }
}

TEST_F(HighScoreWindowTest, FileChangedOnDiskShowsAtTheNextPaint) {
    WriteTable(1, " 500", "Old");
    game.OnColumnsClick(1);
    ui::HighScoreWindow window(game);
    Show(window);
    ASSERT_EQ(CaptionOf(window, QStringLiteral("nam_1")), "Old");

    WriteTable(1, " 1234", "New");
    // Hiding and showing the same window forces a new paint, and that paint must pick up the
    // changed file.
    window.hide();
    Show(window);
    EXPECT_EQ(CaptionOf(window, QStringLiteral("hs_1")), " 1234");
    EXPECT_EQ(CaptionOf(window, QStringLiteral("nam_1")), "New");
    // First index the column count, second the rank.
    EXPECT_EQ(game.highScoreTables()[1][1].name, "New") << "the game's tables were re-read";
}

TEST_F(HighScoreWindowTest, OkCloses) {
    ui::HighScoreWindow window(game);
    Show(window);
    QTest::mouseClick(Find<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    // Accepted tells the OK button from a plain close, which would leave Rejected.
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(HighScoreWindowTest, ControlsStandAtTheirTwipPositions) {
    ui::HighScoreWindow window(game);
    const double dpi = window.logicalDpiX();
    // There are 1440 twips to the inch, so at 96 dpi one pixel is 15 twips: the title's 960, 90,
    // 3825, 465 become 64, 6, 255, 31.
    auto tw = [dpi](int twips) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); };
    // Samples from every label group. Table rows are 300 twips apart: hs_1 at 975, nam_4 at 975 +
    // 3 * 300 = 1875, tim_10 at 975 + 9 * 300 = 3675.
    const struct {
        const char* name;
        int left, top, width, height;
    } places[] = {
        {"title", 960, 90, 3825, 465},      {"Label3_3", 450, 675, 765, 240},
        {"Label3_1", 3075, 675, 615, 240},  {"Label2_9", 75, 3675, 315, 240},
        {"hs_1", 450, 975, 840, 240},       {"nam_4", 1425, 1875, 1515, 240},
        {"dat_7", 3075, 2775, 1140, 240},   {"tim_10", 4350, 3675, 840, 240},
        {"Command1", 2250, 4050, 765, 390},
    };
    for (const auto& p : places) {
        QWidget* widget = Find(window, QString::fromLatin1(p.name));
        ASSERT_NE(widget, nullptr) << p.name;
        EXPECT_EQ(widget->geometry(), QRect(tw(p.left), tw(p.top), tw(p.width), tw(p.height)))
            << p.name;
    }
    // Equal limits mean that the player cannot resize the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

TEST_F(HighScoreWindowTest, TitleIsLargeBoldItalicAndNeverCutOff) {
    game.OnColumnsClick(3);
    ui::HighScoreWindow window(game);
    // The title is empty until the first paint, so measuring its text before this would prove
    // nothing.
    Show(window);
    auto* title = Find<QLabel>(window, QStringLiteral("title"));
    const QFont font = title->font();
    EXPECT_TRUE(font.bold() && font.italic());
    EXPECT_LE(font.pointSizeF(), 18.0);
    EXPECT_GE(font.pointSizeF(), 14.0) << "a stand-in font is only a little wider";
    // The text must fit the label's real width in the font actually used, whatever point size
    // between 14 and 18 was settled on.
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(title->text()), title->width());
}

}  // namespace
