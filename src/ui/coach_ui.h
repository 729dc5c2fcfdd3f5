#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "coach/coach.h"
#include "highscores/memory_high_scores.h"
#include "settings/memory_settings.h"
#include "settings/settings_store.h"
#include "ui/coach_window.h"
#include "ui/hint_mark.h"

class QTimer;
class QWidget;

namespace game {
class Game;
class Ports;
class RandomSource;
}  // namespace game

namespace platform {
class MessageBoxPort;
}

namespace ui {

class AdviceRunner;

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

    // The demo plays a game of its own, from a copy of the settings and with
    // high scores held in memory, so it never touches the player's game,
    // settings or high scores, nor writes any file.
    void startDemo();
    void stopDemo();
    bool demoRunning() const { return demoGame_ != nullptr; }
    // The game on show: the demo's while it runs, else the player's.
    const game::Game& shownGame() const;

    // The engine, made on first use.
    const coach::Coach& coach();
    // Why the coach estimates every future: its built-in table is missing or
    // damaged (empty when the table is in use).
    const QString& tableError() {
        runner();
        return tableError_;
    }
    // The table the coach reads: the built-in one unless a test points elsewhere.
    static QString& tableFile();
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
    bool askedInFlight_ = false;  // the runner works on asked_ (or has answered it)
    bool coachUsed_ = false;      // the player has asked: the next hands' tables are built ahead

    std::unique_ptr<game::RandomSource> demoRandom_;
    std::unique_ptr<settings::MemorySettings> demoSettings_;
    std::unique_ptr<highscores::MemoryHighScores> demoHighScores_;
    std::unique_ptr<game::Game> demoGame_;
    QTimer* demoTimer_ = nullptr;
    bool demoWaiting_ = false;  // for the coach's answer
};

}  // namespace ui
