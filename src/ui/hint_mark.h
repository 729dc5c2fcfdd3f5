#pragma once

#include <QWidget>

namespace ui {

// A red frame with a down arrow over a card to turn face down, or a frame
// round the box to enter the hand in. It lies over the controls and lets
// every click through.
class HintMark : public QWidget {
    Q_OBJECT

  public:
    HintMark(QWidget* over, bool card);

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Over the control, whatever size a zoom step gives it.
    void follow();

    QWidget* over_;
    bool card_;
};

}  // namespace ui
