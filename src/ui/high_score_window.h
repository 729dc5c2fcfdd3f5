#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "highscores/highscores.h"

class QLabel;
class QPushButton;

namespace game {
class Game;
}

namespace ui {

class Panel3D;

// The top-ten table of the column count in force. It reads the three files
// again when it opens and every time it is shown or uncovered, so a table
// changed on disk shows its new content at once.
class HighScoreWindow : public QDialog {
    Q_OBJECT

  public:
    HighScoreWindow(game::Game& game, QWidget* parent = nullptr);

    // The Paint event: tables re-read, rows filled, the title set.
    void OnHighScoreWindowPaint();
    void FillHighScoreWindow();

    // The entry the game just made: its row is highlighted while it is in
    // the table shown.
    void setNewEntry(const highscores::HighScoreEntry& entry) { newEntry_ = entry; }
    // The highlighted row 1..10, or 0.
    int highlightedRow() const { return highlighted_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void loadTables();

    game::Game& game_;
    QLabel* title_ = nullptr;
    std::array<Panel3D*, 11> hs_{}, nam_{}, dat_{}, tim_{};  // [0] unused
    QPushButton* ok_ = nullptr;
    std::optional<highscores::HighScoreEntry> newEntry_;
    int highlighted_ = 0;
};

}  // namespace ui
