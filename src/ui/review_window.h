#pragma once

#include <QWidget>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "coach/review.h"
#include "records/statistics.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace platform {
class CardImages;
}

namespace ui {

// The coach's review of one game: worked out on a thread of its own behind a
// progress bar that can be cancelled, then shown in plain words, the
// biggest three losses first, with every decision and both sheets below.
class ReviewWindow : public QWidget {
    Q_OBJECT

  public:
    ReviewWindow(const records::GameSummary& summary, const coach::ReviewGame& game,
                 platform::CardImages& images, QWidget* parent);
    ~ReviewWindow() override;

    void cancel();
    bool running() const { return thread_.joinable() && !finished_; }
    // The review once it is in.
    const std::optional<coach::Review>& review() const { return review_; }

  signals:
    void finished();

  protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void showReview();
    QWidget* handRow(const coach::Decision& decision, QWidget* parent);

    records::GameSummary summary_;
    coach::ReviewGame game_;
    platform::CardImages& images_;
    QVBoxLayout* column_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::optional<coach::Review> review_;
    std::atomic<bool> cancelRequested_{false};
    bool finished_ = false;
    int zoom_ = 100;  // the zoom the window's size was made for
    std::thread thread_;
};

}  // namespace ui
