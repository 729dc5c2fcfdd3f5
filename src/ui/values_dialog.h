#pragma once

#include <QDialog>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace game {
class Game;
}

namespace settings {
class ValuesDialogModel;
}

namespace platform {
class MessageBoxPort;
}

namespace ui {

// The modal dialog where the player sets the points of every card and row,
// the bonus rule and the draws per deal. The rules live in
// settings::ValuesDialogModel; this window mirrors it. OK is the only way to
// store anything: closing the window keeps the table and the file as they were.
class ValuesDialog : public QDialog {
    Q_OBJECT

  public:
    ValuesDialog(game::Game& game, platform::MessageBoxPort& messages, QWidget* parent = nullptr);
    ~ValuesDialog() override;

  private:
    void onBoxChanged(int index);
    void onOkClicked();
    void mirrorModel();

    std::unique_ptr<settings::ValuesDialogModel> model_;
    std::array<QLineEdit*, 24> valbox_{};  // [0] unused
    QLabel* messbox_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool mirroring_ = false;
};

}  // namespace ui
