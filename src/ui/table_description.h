#pragma once

#include <QString>
#include <array>

class QWidget;

namespace game {
class Game;
}

namespace ui {

class CardPicture;
class Panel3D;

namespace accessibility {

// Keeps the accessible names and values of the main window's controls in
// step with the game, and tells the screen reader of each change. Finds the
// controls under `table` by their object names.
class TableDescription {
  public:
    explicit TableDescription(QWidget* table);

    // Call after the window has shown the game's state.
    void update(const game::Game& game);

  private:
    void name(QWidget* widget, const QString& text);
    void value(Panel3D* panel, QString& last, const QString& caption);

    std::array<CardPicture*, 6> cards_{};  // [0] unused
    std::array<Panel3D*, 40> boxes_{};     // [0] unused
    std::array<Panel3D*, 4> subtotal_{}, needed_{}, bonus_{}, total1_{}, total2_{};
    Panel3D* player_ = nullptr;
    Panel3D* grandtot_ = nullptr;

    // Captions as last told, so only real changes are announced.
    std::array<QString, 40> boxCaptions_{};
    std::array<QString, 16> totalCaptions_{};
    QString grandCaption_;
};

}  // namespace accessibility
}  // namespace ui
