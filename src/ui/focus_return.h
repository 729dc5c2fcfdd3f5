#pragma once

#include <QObject>

class QWidget;

namespace ui {

// Gives the main window the keys back when a window of the game closes (a
// dialog, a question, the help, the Coach window) and leaves no window of
// the program active. A window manager does that for its own reasons; with
// none, or with one that hands the focus to the desktop, the table would
// stay deaf to the keyboard until clicked.
class FocusReturn : public QObject {
    Q_OBJECT

  public:
    explicit FocusReturn(QWidget* mainWindow);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* mainWindow_;
};

}  // namespace ui
