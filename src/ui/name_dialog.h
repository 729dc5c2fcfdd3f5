#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace game {
class Game;
}

namespace ui {

// Asks for the player's name, starting from the current one. OK (also the
// Enter key) hands the text to the game, which refuses an empty one; the
// dialog closes only when the game accepts. Closing it any other way changes
// nothing.
class NameDialog : public QDialog {
    Q_OBJECT

  public:
    NameDialog(game::Game& game, QWidget* parent = nullptr);

    void OnNameOkClick();

  private:
    game::Game& game_;
    QLineEdit* nametext_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace ui
