#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

namespace settings {
class SettingsStore;
}

namespace platform {
class CardImages;
class MessageBoxPort;
}  // namespace platform

namespace ui {

// The start-up window: a fanned hand, a caption sliding in from the left and
// the title sliding in from the right, then it hands over to the main window.
// It has no caption bar, so the player cannot close it half way; the
// animation always ends with the hand-over.
class SplashWindow : public QWidget {
    Q_OBJECT

  public:
    // Writes every default to the settings file on a first start; draws its
    // hand from `images`.
    SplashWindow(settings::SettingsStore& settings, platform::MessageBoxPort& messages,
                 platform::CardImages& images, QWidget* parent = nullptr);

    // One tick of the animation; Timer1 calls it every 5 ms.
    void OnSplashTimer();

    // Left edges of the moving pictures, in twips.
    int capLeft() const { return capLeft_; }
    int titleLeft() const { return titleLeft_; }
    int pauseCount() const { return pauseCount_; }

  signals:
    // Emitted once, after the window has closed itself.
    void handOver();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void placePictures();

    QWidget* client_ = nullptr;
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
