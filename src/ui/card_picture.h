#pragma once

#include "ui/click_area.h"

namespace platform {
class CardImages;
}

namespace ui {

// One of the five card pictures of the table. It shows a face or a back and
// draws it at the widget's own device pixel ratio, so the card stays sharp on
// any screen scale. Showing a picture paints it at once: a deal's flicker is
// a run of pictures that must each reach the screen, not one coalesced update.
class CardPicture : public ClickArea {
    Q_OBJECT

  public:
    // Draws its pictures from `images`, which must outlive it.
    explicit CardPicture(platform::CardImages& images, QWidget* parent = nullptr);

    void showFace(int card);    // 1..52
    void showBack(int design);  // 1..7

    // What is on show: the card number, or 0 while a back is shown.
    int face() const { return face_; }
    // The back design on show, or 0 while a face is shown.
    int backDesign() const { return back_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    platform::CardImages& images_;
    int face_ = 0;
    int back_ = 0;
};

}  // namespace ui
