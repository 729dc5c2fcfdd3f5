/*
 * Runs the coach's review of a played game on a thread of its own and shows the result in a
 * window. The constructor lays out the waiting view and starts the thread, which reports back by
 * queued calls, so widgets are touched only on the window's thread. The last of these calls stores
 * the result in review_ and lets showReview replace the waiting view. cancelRequested_ is how both
 * the Cancel button and the destructor ask the work to stop. After that review_ stays the source
 * for redrawing the cards when the zoom changes.
 */
#include "ui/review_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/qt/card_images.h"
#include "ui/accessibility.h"
#include "ui/box_names.h"
#include "ui/layout.h"
#include "ui/read_only_table.h"
#include "ui/review_text.h"
#include "ui/shipped_coach.h"
#include "ui/statistics_window.h"

namespace ui {

namespace {

// Sizes are written for 100 percent zoom: 36 becomes 54 at 150 percent.
int Scaled(int px) { return qRound(px * layout::ZoomPercent() / 100.0); }

}  // namespace

ReviewWindow::ReviewWindow(const records::GameSummary& summary, const coach::ReviewGame& game,
                           platform::CardImages& images, QWidget* parent)
    : QWidget(parent, Qt::Window), summary_(summary), game_(game), images_(images) {
    setObjectName(QStringLiteral("review"));
    // Closing deletes the window, so it must be created with new. The destructor then stops a
    // review still running.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Review"));
    column_ = new QVBoxLayout(this);
    auto* heading = new QLabel(
        tr("The coach's review of the game of %1 by %2: %3 column(s), game number %4, %5.")
            .arg(DateText(summary.started), QString::fromStdString(summary.player))
            .arg(summary.columns)
            .arg(summary.gameNumber)
            .arg(EndText(summary.state)),
        this);
    heading->setObjectName(QStringLiteral("review_heading"));
    heading->setWordWrap(true);
    column_->addWidget(heading);
    status_ = new QLabel(tr("The coach is going through every decision of the game\u2026"), this);
    status_->setObjectName(QStringLiteral("review_status"));
    status_->setWordWrap(true);
    column_->addWidget(status_);
    auto* row = new QHBoxLayout;
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("review_progress"));
    progress_->setAccessibleName(tr("Review progress"));
    // An empty range shows a busy bar until the first progress report brings a total.
    progress_->setRange(0, 0);
    row->addWidget(progress_, 1);
    cancel_ = new QPushButton(tr("&Cancel"), this);
    cancel_->setObjectName(QStringLiteral("review_cancel"));
    connect(cancel_, &QPushButton::clicked, this, &ReviewWindow::cancel);
    row->addWidget(cancel_);
    column_->addLayout(row);
    // Must stay the last item in the column, because showReview finds it by that position.
    column_->addStretch(1);
    zoom_ = layout::ZoomPercent();
    resize(Scaled(760), Scaled(640));

    // Started last, when the widgets its reports will use exist. The coach is fetched inside the
    // thread too, which keeps that work off the window's thread.
    thread_ = std::thread([this] {
        const auto coach = ShippedCoach();
        auto result = coach::ReviewPlayedGame(
            *coach, game_,
            [this](int done, int total) {
                // Queued to the window's thread, with the window as context, so calls still
                // waiting when it is destroyed are dropped.
                QMetaObject::invokeMethod(
                    this,
                    [this, done, total] {
                        progress_->setRange(0, total);
                        progress_->setValue(done);
                    },
                    Qt::QueuedConnection);
            },
            &cancelRequested_);
        // Posted after the work has returned, so progress calls this thread queued earlier run
        // first. The lambda is mutable so that the result can be moved on into review_.
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result)]() mutable {
                finished_ = true;
                review_ = std::move(result);
                showReview();
                emit finished();
            },
            Qt::QueuedConnection);
    });
}

ReviewWindow::~ReviewWindow() {
    // The flag goes up before the wait, so that the work can end early. The join is needed because
    // the thread uses this object, and destroying a std::thread that is still joinable ends the
    // program.
    cancelRequested_ = true;
    if (thread_.joinable()) thread_.join();
}

void ReviewWindow::cancel() {
    // Only a request: the window stays as it is until the thread posts its result. If the review
    // completes all the same, it is shown as usual.
    cancelRequested_ = true;
    cancel_->setEnabled(false);
    status_->setText(tr("Stopping the review\u2026"));
}

void ReviewWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    // The zoom changed: the window, its tables and its cards follow.
    const int zoom = layout::ZoomPercent();
    if (zoom == zoom_) return;
    // Scales the present size, including any change the user made: 760 wide at 100 percent becomes
    // 1140 at 150. zoom_ must still hold the old value here.
    resize(size() * zoom / zoom_);
    zoom_ = zoom;
    for (auto* t : findChildren<QTableWidget*>()) {
        t->resizeColumnsToContents();
        t->horizontalHeader()->setStretchLastSection(true);
        t->resizeRowsToContents();
    }
    // Without a review there are no cards to redraw.
    if (!review_) return;
    const QSize size(Scaled(36), Scaled(48));
    int i = 0;
    // Relies on the labels coming back in the order showReview made them, five to a hand. Label 7,
    // for example, is card 2 of the hand at biggest[1]. Other labels with this object name would
    // upset the count.
    for (auto* card : findChildren<QLabel*>(QStringLiteral("review_card"))) {
        const coach::Decision& d = review_->decisions[review_->biggest[i / 5]];
        card->setPixmap(images_.drawFace(d.hand[i % 5], size, devicePixelRatioF()));
        card->setFixedSize(size);
        ++i;
    }
    images_.releaseDeck();
}

void ReviewWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QWidget* ReviewWindow::handRow(const coach::Decision& d, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    const QSize size(Scaled(36), Scaled(48));
    for (int i = 0; i < 5; ++i) {
        auto* card = new QLabel(box);
        card->setObjectName(QStringLiteral("review_card"));
        card->setPixmap(images_.drawFace(d.hand[i], size, devicePixelRatioF()));
        card->setFixedSize(size);
        // Entering a hand throws nothing, so all five cards count as kept. Otherwise bit i of the
        // mask decides: playerKeep 3 leaves the first two cards bright and the other three faint.
        const bool kept = d.kind == coach::DecisionKind::kEntry || (d.playerKeep >> i & 1);
        card->setAccessibleName(accessibility::CardName(d.hand[i]) +
                                (kept ? QString() : tr(", thrown")));
        // Thrown cards are drawn faint, as they left the table.
        if (!kept) card->setEnabled(false);
        row->addWidget(card);
    }
    auto* words = new QLabel(tr("Hand %1: %2").arg(d.turn).arg(DecisionInWords(d)), box);
    words->setObjectName(QStringLiteral("review_loss"));
    words->setWordWrap(true);
    row->addWidget(words, 1);
    return box;
}

void ReviewWindow::showReview() {
    // Posting the result was the thread's last step, so this wait is short.
    if (thread_.joinable()) thread_.join();
    images_.releaseDeck();
    progress_->hide();
    cancel_->hide();
    // The stretch that held the progress bar up goes: the tables take the room.
    if (QLayoutItem* stretch = column_->takeAt(column_->count() - 1)) {
        // takeAt hands over ownership, so the spacer has to be deleted here; an item of another
        // kind is put back.
        if (stretch->spacerItem() != nullptr) {
            delete stretch;
        } else {
            column_->addItem(stretch);
        }
    }
    // An empty result means the review was stopped, and the window then keeps only its heading and
    // this line.
    if (!review_) {
        status_->setText(tr("The review was cancelled."));
        return;
    }
    const coach::Review& r = *review_;
    const int boxes = 13 * game_.columnCount;
    status_->setText(
        tr("Your total: %1. The coach, playing the same deals from the start: %2.\n"
           "Points lost on average by your choices: %3 over %4 decisions, %5 a decision. "
           "Each loss is what the coach expects the better choice to bring over yours; "
           "“about” marks an estimate.")
            .arg(r.playerSheet.GrandTotal())
            .arg(r.coachSheet.GrandTotal())
            .arg(PointsInWords(r.totalLoss, r.exact))
            .arg(r.decisions.size())
            .arg(PointsInWords(r.averageLoss, r.exact)));
    status_->setObjectName(QStringLiteral("review_summary"));

    auto* biggestTitle = new QLabel(
        r.biggest.empty() ? tr("Every choice was the coach's own.") : tr("The biggest losses:"),
        this);
    biggestTitle->setObjectName(QStringLiteral("review_biggest_title"));
    column_->addWidget(biggestTitle);
    // changeEvent depends on these rows being added in the order of biggest.
    for (int i : r.biggest) column_->addWidget(handRow(r.decisions[i], this));

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("review_tabs"));
    auto* decisions =
        NewReadOnlyTable(QStringLiteral("review_decisions"),
                         {tr("Hand"), tr("Cards"), tr("Points lost"), tr("What happened")}, tabs);
    decisions->setAccessibleName(tr("Every decision"));
    decisions->setRowCount(static_cast<int>(r.decisions.size()));
    for (int i = 0; i < static_cast<int>(r.decisions.size()); ++i) {
        const coach::Decision& d = r.decisions[i];
        SetCell(decisions, i, 0, QString::number(d.turn), true);
        SetCell(decisions, i, 1, CardsInShort(d.hand));
        SetCell(decisions, i, 2, PointsInWords(d.loss, d.exact), true);
        SetCell(decisions, i, 3, DecisionInWords(d));
    }
    decisions->resizeColumnsToContents();
    // Fitting to contents would make this column as wide as its longest sentence. A fixed width
    // lets the text wrap, and the stretch then gives it any room left over.
    decisions->setColumnWidth(3, Scaled(360));
    decisions->horizontalHeader()->setStretchLastSection(true);
    // Every sentence whole: the rows grow with the column's width.
    connect(decisions->horizontalHeader(), &QHeaderView::sectionResized, decisions,
            [decisions] { decisions->resizeRowsToContents(); });
    // The widths above were set before the connection existed, so the first fit of the rows is
    // made by hand.
    decisions->resizeRowsToContents();
    tabs->addTab(decisions, tr("Every decision"));

    auto* sheets = NewReadOnlyTable(QStringLiteral("review_sheets"),
                                    {tr("Box"), tr("You"), tr("The coach")}, tabs);
    sheets->setAccessibleName(tr("Your sheet beside the coach's"));
    // One row for each box in play and one for the total: a single column gives 14. Box b sits in
    // row b - 1, which leaves row `boxes` for the total.
    sheets->setRowCount(boxes + 1);
    // An unfilled box stays blank, which tells it apart from one entered for 0.
    auto text = [](const coach::Sheet& s, int b) {
        return s.filled[b] ? QString::number(s.score[b]) : QString();
    };
    for (int b = 1; b <= boxes; ++b) {
        SetCell(sheets, b - 1, 0, BoxName(b));
        SetCell(sheets, b - 1, 1, text(r.playerSheet, b), true);
        SetCell(sheets, b - 1, 2, text(r.coachSheet, b), true);
    }
    SetCell(sheets, boxes, 0, tr("GRAND TOTAL (with bonus)"));
    SetCell(sheets, boxes, 1, QString::number(r.playerSheet.GrandTotal()), true);
    SetCell(sheets, boxes, 2, QString::number(r.coachSheet.GrandTotal()), true);
    sheets->resizeColumnsToContents();
    tabs->addTab(sheets, tr("Sheets"));
    // The tabs take the spare height that the removed stretch used to fill.
    column_->addWidget(tabs, 1);
}

}  // namespace ui
