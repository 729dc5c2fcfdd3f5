#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "coach/coach.h"
#include "highscores/high_score_files.h"
#include "settings/memory_settings.h"
#include "settings/settings_store.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTemporaryDir;
class QTimer;

namespace game {
class Game;
class Ports;
class RandomSource;
}  // namespace game

namespace platform {
class MessageBoxPort;
}

namespace ui {

// The game's sheet as the coach reads it.
coach::Sheet SheetOf(const game::Game& game);

// What the coach is asked about a game: the sheet, the hand, the cards
// already gone and the draws left; nullopt while no hand is on the table.
std::optional<coach::Situation> SituationOf(const game::Game& game);

// Works the coach's answers out on a thread of its own. Each request
// cancels the one in flight; answers come back on the window's thread, and
// only for the newest request.
class AdviceRunner : public QObject {
    Q_OBJECT

  public:
    explicit AdviceRunner(const coach::Coach& coach, QObject* parent = nullptr);
    ~AdviceRunner() override;

    void request(const coach::Situation& situation, bool withAimed);
    void cancel();

  signals:
    // `complete` once the aimed values are in as well.
    void ready(const coach::Advice& advice, bool complete);

  private:
    void run();

    const coach::Coach& coach_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::pair<coach::Situation, bool>> pending_;
    std::atomic<bool> cancel_{false};
    std::atomic<uint64_t> generation_{0};
    bool stop_ = false;
    std::thread thread_;
};

// A red frame with a down arrow over a card to turn face down, or a frame
// round the box to enter the hand in. It lies over the controls and lets
// every click through.
class HintMark : public QWidget {
    Q_OBJECT

  public:
    HintMark(QWidget* over, bool card);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool card_;
};

class CoachWindow;

// The coach in the windows: the hint, the Coach window and the demo. The
// main window hands over its card pictures, boxes and ports, and calls
// gameChanged() after every change it shows.
class CoachUi : public QObject {
    Q_OBJECT

  public:
    CoachUi(QWidget* mainWindow, game::Game& game, game::Ports& ports,
            std::array<QWidget*, 6> cards, std::array<QWidget*, 40> boxes,
            settings::SettingsStore& settings, platform::MessageBoxPort& messages);
    ~CoachUi() override;

    void hint();
    void showCoachWindow();
    void gameChanged();

    // The demo plays a game of its own, from a copy of the settings in a
    // folder of its own, so it never touches the player's game, settings or
    // high scores.
    void startDemo();
    void stopDemo();
    bool demoRunning() const { return demoGame_ != nullptr; }
    // The game on show: the demo's while it runs, else the player's.
    const game::Game& shownGame() const;

    // The engine, made on first use.
    const coach::Coach& coach();
    CoachWindow* coachWindow() const { return window_; }

  signals:
    // The game on show changed outside the window's handlers (a demo move,
    // or the demo starting or stopping): the window must show it again.
    void shownGameChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    AdviceRunner& runner();
    void clearMarks();
    void showMarks(const coach::Advice& advice);
    void adviceReady(const coach::Advice& advice, bool complete);
    void demoStep();
    void newDemoGame();

    QWidget* mainWindow_;
    game::Game& game_;
    game::Ports& ports_;
    std::array<QWidget*, 6> cards_;
    std::array<QWidget*, 40> boxes_;
    settings::SettingsStore& settings_;
    platform::MessageBoxPort& messages_;

    std::unique_ptr<coach::Coach> coach_;
    QString tableError_;
    AdviceRunner* runner_ = nullptr;
    QPointer<CoachWindow> window_;
    std::vector<QPointer<HintMark>> marks_;

    std::optional<coach::Situation> asked_;  // what the runner works on
    std::optional<coach::Advice> advice_;    // its answer, once in
    bool hintWanted_ = false;

    std::unique_ptr<QTemporaryDir> demoDir_;
    std::unique_ptr<game::RandomSource> demoRandom_;
    std::unique_ptr<settings::MemorySettings> demoSettings_;
    std::unique_ptr<highscores::HighScoreFiles> demoHighScores_;
    std::unique_ptr<game::Game> demoGame_;
    QTimer* demoTimer_ = nullptr;
    bool demoWaiting_ = false;  // for the coach's answer
};

// The non-modal Coach window: the best holds and, for each open box, the
// hand's score there now and after the best hold aimed at it.
class CoachWindow : public QWidget {
    Q_OBJECT

  public:
    CoachWindow(CoachUi& coach, settings::SettingsStore& settings,
                platform::MessageBoxPort& messages, QWidget* parent);

    void showAdvice(const std::optional<coach::Situation>& situation,
                    const std::optional<coach::Advice>& advice, bool complete);
    void setDemoRunning(bool running);

    QTableWidget* holdsTable() const { return holds_; }
    QTableWidget* boxesTable() const { return boxes_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    CoachUi& coach_;
    settings::SettingsStore& settings_;
    platform::MessageBoxPort& messages_;
    QLabel* status_ = nullptr;
    QTableWidget* holds_ = nullptr;
    QTableWidget* boxes_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* demo_ = nullptr;
    bool placing_ = false;    // moves made by the program, not the player
    QTimer* save_ = nullptr;  // writes the place once a drag has settled
};

// The names the coach uses for cards and boxes ("Q♥", "Aces x1").
QString CardName(int card);
QString BoxName(int box);

}  // namespace ui
