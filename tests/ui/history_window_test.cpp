// The history windows as a player reaches them: Statistics from the File
// menu, the review offered after a game's end, reviews from the game list.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QtCharts/QChartView>
#include <memory>

#include "game/game.h"
#include "records/memory_record.h"
#include "ui/history_source.h"
#include "ui/history_ui.h"
#include "ui/main_window.h"
#include "ui/review_window.h"
#include "ui/statistics_window.h"
#include "window_test_support.h"

namespace {

using uitest::Click;
using uitest::Find;

// Builds a one-line game summary for the tests; by default it is finished and unassisted.
records::GameSummary Game(int64_t id, int columns, int32_t total, bool assisted = false,
                          records::GameState state = records::GameState::kFinished) {
    records::GameSummary g;
    g.id = id;
    // The last digit of the id becomes the minute, so id 5 starts at 18:05 and is newer than id 1.
    // The order holds only for ids up to 9, as 10 wraps round to 18:00.
    g.started = "2026-12-20T18:0" + std::to_string(id % 10) + ":00.000Z";
    g.player = "Ann";
    g.columns = columns;
    g.gameNumber = 1000 + static_cast<uint32_t>(id);
    g.assisted = assisted;
    g.state = state;
    g.total = total;
    // Box 1 gets 0 and every other box 10, for 13, 26 or 39 boxes. `total` is set apart from them:
    // one column adds up to 120 here even when the total says 300.
    for (int b = 1; b <= 13 * columns; ++b) g.boxes[b] = b == 1 ? 0 : 10;
    return g;
}

// item() returns null for a cell that was never filled or lies outside the table; the marker turns
// that into a readable failure instead of a crash.
QString Cell(QTableWidget* t, int row, int column) {
    QTableWidgetItem* item = t->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

// Each test fills a history source, hands it to Open and then works the real main window with
// clicks and keys. Message boxes are answered by `messages`, and modal dialogs by a hook set on
// `dialogs`.
class HistoryWindowTest : public ::testing::Test {
  protected:
    void Open(ui::HistorySource& history) {
        // The folder comes first because the window is built from its settings and high scores.
        folder = std::make_unique<uitest::GameFolder>(
            uitest::Config{{"name", "Ann"}, {"dealspeed", " 5"}});
        window = std::make_unique<ui::MainWindow>(folder->settings(), folder->highScores,
                                                  uitest::Images(), &messages, &random, nullptr,
                                                  &record);
        window->attachHistory(history);
        window->show();
        // Key presses need an exposed window. On failure only Open returns, not the test that
        // called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // File, then Statistics, from the keyboard.
    ui::StatisticsWindow* OpenStatistics() {
        window->activateWindow();
        QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
        auto* file = Find<QMenu>(*window, QStringLiteral("File"));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(file));
        // T is the mnemonic in "S&tatistics...", so renaming the entry can break this step.
        QTest::keyClick(file, Qt::Key_T);
        ui::StatisticsWindow* stats = window->history()->statisticsWindow();
        // ASSERT cannot be used in a function that returns a value, so the failure is only noted
        // here and callers must check for null themselves.
        EXPECT_NE(stats, nullptr);
        if (stats) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(stats));
        }
        return stats;
    }

    // Members are destroyed in reverse order, so the window goes before the record, the message
    // box and the folder it was built with.
    std::unique_ptr<uitest::GameFolder> folder;
    uitest::WatchingMessageBox messages;
    uitest::SeededRandom random;
    records::MemoryRecord record;
    std::unique_ptr<ui::MainWindow> window;
    uitest::ModalDialogs dialogs;
};

TEST_F(HistoryWindowTest, StatisticsComeFromTheFileMenuBesideTheHighScores) {
    ui::MemoryHistory history;
    Open(history);
    QMenu* file = Find<QMenu>(*window, QStringLiteral("File"));
    QStringList texts;
    for (QAction* a : file->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    const int at = static_cast<int>(texts.indexOf(QStringLiteral("S&tatistics...")));
    // indexOf gives -1 when the entry is missing, and 0 would make the lookup of the entry before
    // it run off the list.
    ASSERT_GT(at, 0);
    EXPECT_EQ(texts[at - 1], QStringLiteral("&High Scores..."));
}

TEST_F(HistoryWindowTest, FiguresFollowTheColumnsAndAssistedChoices) {
    ui::MemoryHistory history;
    // With one column and no assistance, games 1 and 2 count as finished and game 5 as abandoned.
    // Game 3 is assisted and game 4 has three columns, so each stays out until its choice is made.
    history.games = {Game(1, 1, 300), Game(2, 1, 500), Game(3, 1, 900, true), Game(4, 3, 1200),
                     Game(5, 1, 50, false, records::GameState::kAbandoned)};
    Open(history);
    ui::StatisticsWindow* stats = OpenStatistics();
    ASSERT_NE(stats, nullptr);
    auto* figures = Find<QTableWidget>(*stats, QStringLiteral("stats_figures"));
    auto* rows = Find<QTableWidget>(*stats, QStringLiteral("stats_rows"));
    EXPECT_EQ(Cell(figures, 0, 1), QStringLiteral("2"));      // finished
    EXPECT_EQ(Cell(figures, 1, 1), QStringLiteral("1"));      // abandoned
    // (300 + 500) / 2; the abandoned game's 50 does not enter the average.
    EXPECT_EQ(Cell(figures, 2, 1), QStringLiteral("400.0"));  // average
    EXPECT_EQ(Cell(rows, 0, 2), QStringLiteral("100.0%"));    // Tens always zeroed
    // Looks the label up and reads it afresh on every call, since its text changes with the
    // choices made below.
    auto rowText = [&] {
        return Find<QLabel>(*stats, QStringLiteral("stats_row_chart_text"))->text().toStdString();
    };
    EXPECT_NE(rowText().find("from 1,200 games it played with its solved table"),
              std::string::npos);

    // Three columns, from the keyboard.
    auto* columns = Find<QComboBox>(*stats, QStringLiteral("stats_columns"));
    columns->setFocus();
    // Two steps down lead from one column to three, where only game 4 is left: one game, average
    // 1200.0.
    QTest::keyClick(columns, Qt::Key_Down);
    QTest::keyClick(columns, Qt::Key_Down);
    EXPECT_EQ(Cell(figures, 0, 1), QStringLiteral("1"));
    EXPECT_EQ(Cell(figures, 2, 1), QStringLiteral("1200.0"));
    EXPECT_EQ(figures->rowCount(), 10);  // a bonus line per column
    EXPECT_EQ(rows->columnCount(), 7);
    EXPECT_NE(rowText().find("are estimated"), std::string::npos) << rowText();
    // Assisted games apart.
    QTest::keyClick(columns, Qt::Key_Up);
    // Back at one column, so that the assisted choice below leaves game 3 alone, with its 900.
    QTest::keyClick(columns, Qt::Key_Up);
    auto* kind = Find<QComboBox>(*stats, QStringLiteral("stats_kind"));
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Down);
    EXPECT_EQ(Cell(figures, 0, 1), QStringLiteral("1"));
    EXPECT_EQ(Cell(figures, 4, 1), QStringLiteral("900"));

    // Each chart carries its numbers for a screen reader, and shows them.
    for (const char* name : {"stats_histogram", "stats_recent", "stats_row_chart"}) {
        auto* chart = Find<QWidget>(*stats, QString::fromLatin1(name));
        auto* text = Find<QLabel>(*stats, QString::fromLatin1(name) + QStringLiteral("_text"));
        ASSERT_TRUE(chart && text) << name;
        EXPECT_FALSE(chart->accessibleName().isEmpty()) << name;
        EXPECT_EQ(chart->accessibleDescription(), text->text()) << name;
    }
    // The histogram follows the choices as well: the only game left, with 900, falls in a group
    // ten points wide.
    EXPECT_TRUE(Find<QLabel>(*stats, QStringLiteral("stats_histogram_text"))
                    ->text()
                    .contains(QStringLiteral("900 to 909: 1 game")))
        << Find<QLabel>(*stats, QStringLiteral("stats_histogram_text"))->text().toStdString();

    // The list: every game, newest first.
    auto* list = Find<QTableView>(*stats, QStringLiteral("stats_games"));
    // The list ignores both choices, which still stand at one column and assisted. Row 0 is game
    // 5, started at 18:05, and row 4 is game 1 with its 300.
    ASSERT_EQ(list->model()->rowCount(), 5);
    EXPECT_EQ(list->model()->index(0, 6).data().toString(), QStringLiteral("abandoned"));
    EXPECT_EQ(list->model()->index(4, 3).data().toInt(), 300);
}

TEST_F(HistoryWindowTest, ResetAsksFirstAndEmptiesOnlyTheRecord) {
    ui::MemoryHistory history;
    history.games = {Game(1, 1, 300), Game(2, 2, 600)};
    Open(history);
    // Kept from before the reset, to prove at the end that the high score file did not change.
    const std::string highScores = folder->dir.Read("hi1.dat");
    ui::StatisticsWindow* stats = OpenStatistics();
    ASSERT_NE(stats, nullptr);
    auto* reset = Find<QPushButton>(*stats, QStringLiteral("stats_reset"));
    // The answer has to be set before the click, because the question is asked and answered while
    // the click is handled.
    messages.Answer(platform::kAnswerNo);
    Click(reset);
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(messages.calls[0].title, "Reset Statistics");
    EXPECT_EQ(messages.calls[0].style, 36);
    EXPECT_EQ(history.games.size(), 2u);
    // Both the source and the window's own list are checked, so neither may change on a No.
    EXPECT_EQ(stats->listedGames().size(), 2u);

    messages.Answer(platform::kAnswerYes);
    Click(reset);
    EXPECT_TRUE(history.games.empty());
    EXPECT_TRUE(stats->listedGames().empty());
    // The figures must refresh in the window that is already open, without opening it again.
    EXPECT_EQ(Cell(Find<QTableWidget>(*stats, QStringLiteral("stats_figures")), 0, 1),
              QStringLiteral("0"));
    EXPECT_EQ(folder->dir.Read("hi1.dat"), highScores);
}

TEST_F(HistoryWindowTest, ExportWritesTheListNewestFirstWhereThePlayerSays) {
    ui::MemoryHistory history;
    history.games = {Game(1, 1, 300), Game(2, 2, 600)};
    Open(history);
    ui::StatisticsWindow* stats = OpenStatistics();
    ASSERT_NE(stats, nullptr);
    // The hook holds this by reference, so giving it a new path later steers the second export
    // through the same hook.
    std::string target = folder->dir.file("games.csv");
    int dialogs_shown = 0;
    dialogs.setHook([&](QDialog& dialog) {
        ++dialogs_shown;
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        // Fails if the export opens some other kind of dialog; from inside the hook this ends the
        // hook, not the test.
        ASSERT_NE(files, nullptr);
        // Qt's own dialog: the name chosen, then its accept (the Save button's slot).
        files->selectFile(QString::fromStdString(target));
        // accept() is protected in QFileDialog, so it is called by name through the meta-object
        // system.
        QMetaObject::invokeMethod(files, "accept");
    });
    auto* exportButton = Find<QPushButton>(*stats, QStringLiteral("stats_export"));
    Click(exportButton);
    EXPECT_EQ(dialogs_shown, 1);
    // Game 2 started a minute after game 1 and so comes first. The expected text comes from
    // GameListCsv itself, so this checks the choice and order of games, not the CSV format.
    EXPECT_EQ(folder->dir.Read("games.csv"),
              records::GameListCsv({history.games[1], history.games[0]}));
    EXPECT_TRUE(messages.calls.empty());

    // A folder that is not there: a message, and nothing else happens.
    target = folder->dir.file("no such folder/games.csv");
    Click(exportButton);
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(messages.calls[0].title, "Export CSV");
    EXPECT_EQ(messages.calls[0].style, platform::kStyleExclamation);
}

// A game played to its end through the window: the classic end comes first,
// untouched, and only then the offer of a review, which runs to its end.
TEST_F(HistoryWindowTest, TheReviewIsOfferedAfterWellDoneAndShowsTheGame) {
    // Reads the same record that Open gives to the main window, so the game played below can be
    // reviewed.
    ui::RecordHistory history(record, "");
    Open(history);
    int highScoreWindows = 0;
    bool offerDuringTheEnd = false;
    // Runs while the high score dialog is up at the game's end. It notes whether the offer came
    // too early, then presses the dialog's button, as the dialog would otherwise wait for a
    // player.
    dialogs.setHook([&](QDialog& dialog) {
        ++highScoreWindows;
        offerDuringTheEnd = window->history()->reviewOffer() != nullptr;
        Click(Find<QPushButton>(dialog, QStringLiteral("Command1")));
    });
    auto* deal = Find<QPushButton>(*window, QStringLiteral("deal"));
    // One column has 13 boxes, so 13 hands fill it. Each hand is dealt and scored at once in the
    // first box that is enabled and still blank, whatever it is worth.
    for (int hand = 1; hand <= 13; ++hand) {
        Click(deal);
        for (int b = 1; b <= 13; ++b) {
            ui::Panel3D* box = uitest::PanelOf(*window, QStringLiteral("box_%1").arg(b));
            if (box->isEnabled() && box->caption().isEmpty()) {
                Click(box);
                break;
            }
        }
    }
    EXPECT_EQ(deal->text(), QStringLiteral("Well Done"));
    EXPECT_EQ(highScoreWindows, 1);
    EXPECT_FALSE(offerDuringTheEnd);
    // The offer may come only after the end has been dealt with, so this waits for it while events
    // run.
    QTRY_VERIFY(window->history()->reviewOffer() != nullptr);
    QMessageBox* offer = window->history()->reviewOffer();
    // The offer must not block the main window, though it belongs to it.
    EXPECT_FALSE(offer->isModal());
    EXPECT_EQ(offer->parentWidget(), window.get());
    Click(offer->button(QMessageBox::Yes));

    ui::ReviewWindow* review = window->history()->reviewWindow();
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->parentWidget(), window.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(review));
    // The review takes time to work out, and its value appears only when it is done; a minute is
    // allowed.
    QTRY_VERIFY_WITH_TIMEOUT(review->review().has_value(), 60000);
    const coach::Review& r = *review->review();
    // The total the review gives the player must agree with the score sheet of the game just
    // played.
    EXPECT_EQ(r.playerSheet.GrandTotal(), window->game().sheet().grandTotal());
    EXPECT_EQ(r.coachHands, 13);
    // At least one decision for each of the 13 hands.
    EXPECT_GE(r.decisions.size(), 13u);
    const QString summary = Find<QLabel>(*review, QStringLiteral("review_summary"))->text();
    EXPECT_TRUE(summary.contains(QString::number(r.coachSheet.GrandTotal())))
        << summary.toStdString();
    auto* decisions = Find<QTableWidget>(*review, QStringLiteral("review_decisions"));
    EXPECT_EQ(decisions->rowCount(), static_cast<int>(r.decisions.size()));
    // The biggest losses come first, each with its five cards.
    EXPECT_EQ(review->findChildren<QLabel*>(QStringLiteral("review_loss")).size(),
              static_cast<qsizetype>(r.biggest.size()));
    EXPECT_EQ(review->findChildren<QLabel*>(QStringLiteral("review_card")).size(),
              static_cast<qsizetype>(5 * r.biggest.size()));
}

TEST_F(HistoryWindowTest, AReviewFromTheListCanBeCancelled) {
    ui::MemoryHistory history;
    history.games = {Game(7, 3, 900)};
    coach::ReviewGame played;
    played.columnCount = 3;
    // 39 hands for the 13 * 3 boxes of a three-column game.
    for (int h = 0; h < 39; ++h) {
        coach::ReviewDeck d;
        // 7 and 52 share no factor, so i * 7 % 52 meets every remainder once and the deck holds
        // each card from 1 to 52 exactly once. Hand 0 starts 1, 8, 15 and hand 1 starts 2, 9, 16.
        for (int i = 0; i < 52; ++i) d[i] = (i * 7 + h) % 52 + 1;
        played.decks.push_back(d);
        // The last value runs from 1 to 39, so no number is used twice in the game.
        played.turns.push_back({{0, 0}, h + 1});
    }
    // The key 7 is the id of the listed game; the two must agree for the list entry to lead to
    // this review.
    history.reviews = {{7, played}};
    Open(history);
    ui::StatisticsWindow* stats = OpenStatistics();
    ASSERT_NE(stats, nullptr);
    auto* list = Find<QTableView>(*stats, QStringLiteral("stats_games"));
    list->setFocus();
    // Puts the list on its first row, so that the Review button has a game to act on.
    QTest::keyClick(list, Qt::Key_Home);
    Click(Find<QPushButton>(*stats, QStringLiteral("stats_review")));
    ui::ReviewWindow* review = window->history()->reviewWindow();
    ASSERT_NE(review, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(review));
    Click(Find<QPushButton>(*review, QStringLiteral("review_cancel")));
    // Cancelling is a request, and the work may take a while to stop. Only after that is it
    // certain that no result will still arrive.
    QTRY_VERIFY_WITH_TIMEOUT(!review->running(), 30000);
    EXPECT_FALSE(review->review().has_value());
    EXPECT_EQ(Find<QLabel>(*review, QStringLiteral("review_status"))->text(),
              QStringLiteral("The review was cancelled."));
}

}  // namespace
