#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

namespace platform {
class MessageBoxPort;
}

namespace ui {

// The start-up window: a fanned hand, a caption sliding in from the left and
// the title sliding in from the right, then it hands over to the main window.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    // Records the settings file and writes every default on a first start.
    SplashWindow(const QString& settingsFile, platform::MessageBoxPort& messages,
                 QWidget* parent = nullptr);

    // One tick of the animation; the timer calls it every 5 ms.
    void OnSplashTimer();

    // Left edges of the moving pictures, in twips.
    int capLeft() const { return capLeft_; }
    int titleLeft() const { return titleLeft_; }
    int pauseCount() const { return pauseCount_; }
    QTimer* timer() const { return timer_; }

signals:
    // Emitted once, after the window has closed itself.
    void handOver();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placePictures();

    QString settingsFile_;
    QLabel* cards_ = nullptr;
    QLabel* cap_ = nullptr;
    QLabel* title_ = nullptr;
    QTimer* timer_ = nullptr;
    int capLeft_ = 0;
    int titleLeft_ = 0;
    int pauseCount_ = 0;
    bool handedOver_ = false;
};

}  // namespace ui
