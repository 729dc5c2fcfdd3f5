#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/ports.h"
#include "highscores/highscores.h"

class QAction;
class QDialog;
class QMenu;
class QPushButton;

namespace game {
class Game;
class RandomSource;
struct PanelState;
}  // namespace game

namespace settings {
class SettingsStore;
}

namespace highscores {
class HighScores;
}

namespace platform {
class CardImages;
class SoundPlayer;
}  // namespace platform

namespace ui {

class CardPicture;
class CoachUi;
class Panel3D;
class PlayAids;
namespace accessibility {
class TableDescription;
}

// The window the whole game is played in. It owns the game, forwards every
// click and menu choice to its handler and then shows what the game holds;
// it is also the game's link to the screen, the speaker and the dialogs.
class MainWindow : public QMainWindow, private game::Ports {
    Q_OBJECT

  public:
    // Runs the window's Load: options, check marks, the sheet, the name.
    // The cards are drawn from `images`, which must outlive the window.
    // `messages` and `random` replace the real message boxes and the clock-seeded
    // generator (tests); the window does not take them over.
    // Settings and high scores are kept in `settings` and `highScores`, which
    // outlive the window.
    MainWindow(settings::SettingsStore& settings, highscores::HighScores& highScores,
               platform::CardImages& images, platform::MessageBoxPort* messages = nullptr,
               game::RandomSource* random = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    const game::Game& game() const { return *game_; }
    // The hint, the Coach window and the demo.
    CoachUi& coach() { return *coach_; }

    // The repaint steps: the name and the Deal button once a player is named,
    // and the needed figures. Runs whenever the window is shown or uncovered.
    void refreshOnPaint();

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // game::Ports
    int MessageBox(const std::string& text, const std::string& title, int style) override;
    void ShowCardFace(int position, int card) override;
    void ShowCardBack(int position, int design) override;
    void PlaySound(const std::string& fileName) override;
    void ShowHighScoreWindow() override;
    void ShowNameDialog() override;
    void ShowValuesDialog() override;
    void ShowHelp(const std::string& path) override;
    std::string CurrentDate() override;
    std::string CurrentTime() override;

    void buildTable(platform::CardImages& images);
    void buildMenus();
    void buildCoach(settings::SettingsStore& settings);
    void placeWindow();

    // Runs a game handler, then shows the state it left behind.
    void handle(const std::function<void()>& handler);
    int runModal(QDialog& dialog);
    void mirror();
    static void mirrorPanel(Panel3D* panel, const game::PanelState& state);
    void quitProgram();

    std::unique_ptr<platform::MessageBoxPort> ownMessages_;
    std::unique_ptr<game::RandomSource> ownRandom_;
    platform::MessageBoxPort* messages_ = nullptr;
    std::unique_ptr<platform::SoundPlayer> sound_;
    std::unique_ptr<game::Game> game_;

    std::unique_ptr<PlayAids> aids_;
    // Set while a press of deal runs, so each of its pictures is held on screen.
    bool dealing_ = false;
    // Whether the game held a new high score when the running handler began:
    // only the handler that made the entry shows it highlighted.
    bool hadNewHighScore_ = false;

    int handlerDepth_ = 0;
    bool paintPending_ = false;

    QPushButton* deal_ = nullptr;
    Panel3D* player_ = nullptr;
    Panel3D* grandtot_ = nullptr;
    std::array<CardPicture*, 6> cards_{};  // [0] unused
    std::array<Panel3D*, 40> boxes_{};     // [0] unused
    std::array<Panel3D*, 4> subtotal_{}, needed_{}, bonus_{}, total1_{}, total2_{};

    std::array<QAction*, 4> numcolumns_{};
    std::array<QAction*, 8> cback_{};
    std::array<QAction*, 6> dspeed_{};
    QAction* soundAction_ = nullptr;

    std::unique_ptr<accessibility::TableDescription> description_;
    platform::CardImages* images_ = nullptr;

    // The coach's additions: the player's game, or the demo's while it runs.
    const game::Game& shownGame() const;
    bool demoRunning() const;
    CoachUi* coach_ = nullptr;
};

}  // namespace ui
