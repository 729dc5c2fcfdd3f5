#pragma once

#include <QWidget>

namespace ui {

// A widget that is clicked like a button: a left press and a left release
// over it, while it is enabled. Moving off before letting go, or another
// button, is no click.
class ClickArea : public QWidget {
    Q_OBJECT

  public:
    explicit ClickArea(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace ui
