#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class QKeyEvent;
class QLabel;
class QMenuBar;
class QPushButton;
class QShortcut;
class QWidget;

namespace game {
class Game;
}

namespace ui {

class CardPicture;
class Panel3D;

// The player aids around the classic table, none of which changes what a
// control says or does: the score a box would get (on hover and under the
// keyboard cursor), play from the keyboard, the menu shortcuts, and the
// hints a new player needs before the first deal, and the name asked for
// by itself when nobody is named. With no key pressed and
// the mouse away from the boxes the window looks as it always has.
//
// Keys: 1 to 5 turn the cards; Space presses Deal or Draw; the arrow keys
// move a cursor over the boxes the hand can go in and Enter enters it there
// (Enter presses Deal when there is no cursor); Escape takes the cursor
// away. Focus goes back to Deal after every entry.
class PlayAids : public QObject {
    Q_OBJECT

  public:
    struct Controls {
        QWidget* window = nullptr;  // the main window: keys and menu actions
        QPushButton* deal = nullptr;
        Panel3D* player = nullptr;
        std::array<Panel3D*, 40> boxes{};  // [0] unused
    };
    // Runs a game handler the way the window does, mirroring afterwards.
    using Run = std::function<void(const std::function<void()>&)>;

    PlayAids(const Controls& controls, game::Game& game, Run run, QObject* parent = nullptr);

    // Brings previews, the cursor and the hints in line with the controls;
    // the window calls it every time it has shown the game's state.
    void refresh();

    // "Flush x2": the row and the column of box `box` (1..39).
    static QString BoxName(int box);

    static constexpr const char* kNoPlayerHint =
        "Choose New Game from the File menu and enter your name";
    static constexpr const char* kDrawHint = "Click the cards you want to change, then press Draw";
    static constexpr const char* kWellDoneHint =
        "Game over. To play again choose New Game from the File menu (Ctrl+N); "
        "Enter keeps the name already in the box";

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Direction { Left, Right, Up, Down };

    void addKey(int key, std::function<void()> action);
    void setMenuShortcuts();
    bool open(int box) const;
    void moveCursor(Direction direction);
    void setCursor(int box);
    void pressEnter();
    void pressDeal();
    void afterBoxClick(int box);
    void focusDeal();
    void refreshRowTips();
    void askForAName();
    static bool BarKey(const QKeyEvent& key);
    bool barWalked() const;
    void focusHome();
    bool filterMenuKeys(QObject* watched, QEvent* event);

    Controls controls_;
    game::Game& game_;
    Run run_;
    QMenuBar* bar_ = nullptr;
    bool askedForAName_ = false;
    // The labels of the thirteen rows ([0] unused) and of the bonus.
    std::array<QLabel*, 14> rowLabels_{};
    QLabel* bonusLabel_ = nullptr;
    int hovered_ = 0;
    int cursor_ = 0;
};

}  // namespace ui
