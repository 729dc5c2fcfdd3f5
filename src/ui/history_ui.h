#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "records/statistics.h"
#include "ui/review_window.h"
#include "ui/statistics_window.h"
class QWidget;

namespace platform {
class CardImages;
class MessageBoxPort;
}  // namespace platform

namespace ui {

class HistorySource;

// The history in the windows: the Statistics window, the reviews opened
// from it, and the review offered once a game has ended. Every window is the
// main window's child, and none is modal.
class HistoryUi : public QObject {
    Q_OBJECT

  public:
    HistoryUi(QWidget* mainWindow, HistorySource& history, platform::CardImages& images,
              platform::MessageBoxPort& messages, std::function<void(uint32_t)> replay);
    ~HistoryUi() override;

    void showStatistics();
    void showReview(const records::GameSummary& game);
    // Asks, without waiting for the answer, whether to review the game that
    // has just ended.
    void offerReview(const records::GameSummary& game);
    // The game that ended last in the record.
    std::optional<records::GameSummary> lastEnded();
    // The record changed (a game began or ended): an open window shows it.
    void recordChanged();

    StatisticsWindow* statisticsWindow() const { return statistics_; }
    ReviewWindow* reviewWindow() const { return review_; }
    QMessageBox* reviewOffer() const { return offer_; }

  private:
    QWidget* mainWindow_;
    HistorySource& history_;
    platform::CardImages& images_;
    platform::MessageBoxPort& messages_;
    std::function<void(uint32_t)> replay_;
    QPointer<StatisticsWindow> statistics_;
    QPointer<ReviewWindow> review_;
    QPointer<QMessageBox> offer_;
};

}  // namespace ui
