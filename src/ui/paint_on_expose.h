#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace ui {

// Runs a window's Paint steps whenever the window is shown or the system
// uncovers it: the classic windows refill their controls on every paint, and
// a Qt widget that is merely uncovered is never asked to paint again.
// Belongs to (is a child of) the window it watches.
class PaintOnExpose : public QObject {
  public:
    PaintOnExpose(QWidget* window, std::function<void()> paint);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    std::function<void()> paint_;
    bool surfaceWatched_ = false;
};

}  // namespace ui
