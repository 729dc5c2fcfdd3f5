/*
 * Opens the statistics, review and offer windows and keeps at most one of each. They hang together
 * through guarded pointers, which turn null by themselves when a window is deleted, so a null
 * pointer means there is no such window. A review can start from a row of the statistics or from a
 * Yes to the offer, and both end in showReview().
 */
#include "ui/history_ui.h"

#include <QMessageBox>
#include <QWidget>

#include "platform/message_box.h"
#include "ui/history_source.h"

namespace ui {

HistoryUi::HistoryUi(QWidget* mainWindow, HistorySource& history, platform::CardImages& images,
                     platform::MessageBoxPort& messages, std::function<void(uint32_t)> replay)
    : QObject(mainWindow),
      mainWindow_(mainWindow),
      history_(history),
      images_(images),
      messages_(messages),
      replay_(std::move(replay)) {}

HistoryUi::~HistoryUi() {
    // The windows read the record and the pictures, which may go first.
    delete review_;
    delete statistics_;
    delete offer_;
}

void HistoryUi::showStatistics() {
    // Closing deletes the window, so the next call builds a new one; a window still there is
    // reloaded and brought to the front instead.
    if (!statistics_) {
        StatisticsWindow::Actions actions;
        actions.review = [this](const records::GameSummary& g) { showReview(g); };
        actions.replay = [this](uint32_t number) {
            if (replay_) replay_(number);
        };
        statistics_ = new StatisticsWindow(history_, messages_, std::move(actions), mainWindow_);
        statistics_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        statistics_->reload();
    }
    statistics_->show();
    statistics_->raise();
    statistics_->activateWindow();
}

void HistoryUi::showReview(const records::GameSummary& game) {
    // Looked up before the old review is deleted, so a game that is gone from the record leaves
    // the review already open untouched.
    const std::optional<coach::ReviewGame> review = history_.ReviewOf(game.id);
    if (!review) {
        messages_.MessageBox(tr("This game is no longer in the record.").toStdString(),
                             tr("Review").toStdString(), 48);
        return;
    }
    // One review at a time: a new one stops the one in flight.
    delete review_;
    review_ = new ReviewWindow(game, *review, images_, mainWindow_);
    review_->show();
    review_->raise();
    review_->activateWindow();
}

void HistoryUi::offerReview(const records::GameSummary& game) {
    delete offer_;
    offer_ = new QMessageBox(QMessageBox::Question, tr("Review"),
                             tr("Would you like the coach to go through this game with you?\n"
                                "It shows, hand by hand, where points were lost."),
                             QMessageBox::Yes | QMessageBox::No, mainWindow_);
    offer_->setObjectName(QStringLiteral("review_offer"));
    offer_->setDefaultButton(QMessageBox::No);
    offer_->setAttribute(Qt::WA_DeleteOnClose);
    offer_->setWindowModality(Qt::NonModal);
    // The game is captured by value: the answer comes long after this function has returned, when
    // the caller's reference may no longer be valid.
    connect(offer_, &QMessageBox::finished, this, [this, game](int result) {
        if (result == QMessageBox::Yes) showReview(game);
    });
    offer_->show();
}

std::optional<records::GameSummary> HistoryUi::lastEnded() { return history_.LastEnded(); }

void HistoryUi::recordChanged() {
    // A hidden window can be skipped because showStatistics() reloads it before it is shown again.
    if (statistics_ && statistics_->isVisible()) statistics_->reload();
}

}  // namespace ui
