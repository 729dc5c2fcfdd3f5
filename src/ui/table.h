#pragma once

#include <QWidget>

namespace ui {

// The client area: draws the frames and lines under the controls.
class Table : public QWidget {
  public:
    explicit Table(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
