#pragma once

#include <QDialog>

class QLabel;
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

    // Under the classic dialog, shown only when there is something to say:
    // what the name is for while none is stored, and that OK needs one.
    static constexpr const char* kNameForNote =
        "Your name goes on the score sheet and into the high-score tables.";
    static constexpr const char* kNameNeededNote = "A name is needed: type one, then press OK.";

  private:
    void setNote(const QString& note);

    game::Game& game_;
    QLineEdit* nametext_ = nullptr;
    QPushButton* ok_ = nullptr;
    QLabel* note_ = nullptr;
};

}  // namespace ui
