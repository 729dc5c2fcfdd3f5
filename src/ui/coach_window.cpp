/*
 * Shows the coach's advice as a sentence, an expected total and two tables, and remembers where
 * the player put the window. showAdvice() fills in as much as is known, from no hand through a
 * pending answer to the full tables, and may run twice for one hand as the aimed values follow.
 * fitToFont() and keepOnScreen() settle size and place on showing and after a font change. While
 * the program itself does the placing, placing_ is raised so that moveEvent() does not save the
 * result as the player's choice.
 */
#include "ui/coach_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>
#include <string>

#include "game/card.h"
#include "game/game.h"
#include "platform/qt/translation.h"
#include "settings/settings.h"
#include "ui/box_names.h"
#include "ui/coach_ui.h"
#include "ui/layout.h"
#include "ui/window_support.h"

namespace ui {

namespace {

// Limits the rows filled in the holds table and fixes its height.
constexpr int kShownHolds = 8;
// Where the player last put the Coach window.
constexpr const char* kLeftKey = "coachleft";
constexpr const char* kTopKey = "coachtop";
// The window's first size at 100 %, in pixels of the font then in use.
constexpr int kBaseWidth = 420;
constexpr int kBaseHeight = 640;

// One decimal, with the sign for "about" in front of an estimate: 12.34 reads 12.3 when exact.
QString Number(double value, bool exact) {
    return (exact ? QString() : QStringLiteral("\u2248")) + QString::number(value, 'f', 1);
}

QString KeptCards(const coach::Situation& s, int keep) {
    if (keep == 31) return QCoreApplication::translate("CoachWindow", "all five");
    if (keep == 0) return QCoreApplication::translate("CoachWindow", "none");
    // Bit 0 stands for the first card of the hand, so a keep of 5 names the first and third cards,
    // in hand order.
    QStringList names;
    for (int i = 0; i < 5; ++i)
        if (keep >> i & 1) names << CardName(s.hand[i]);
    return names.join(QLatin1Char(' '));
}

}  // namespace

// Gives the short form for the tables, such as Q and the heart sign for card 38; a number outside
// 1..52 gives an empty string. The plain figures pass through translate() too, which returns its
// source text when it has no translation.
QString CardName(int card) {
    //: Short names of the ace and the picture cards, as a card's corner shows them.
    static const char* const kRanks[] = {"",
                                         QT_TRANSLATE_NOOP("CoachWindow", "A"),
                                         "2",
                                         "3",
                                         "4",
                                         "5",
                                         "6",
                                         "7",
                                         "8",
                                         "9",
                                         "10",
                                         QT_TRANSLATE_NOOP("CoachWindow", "J"),
                                         QT_TRANSLATE_NOOP("CoachWindow", "Q"),
                                         QT_TRANSLATE_NOOP("CoachWindow", "K")};
    static const char16_t kSuits[] = {u'?', u'\u2663', u'\u2666', u'\u2665', u'\u2660'};
    if (card < 1 || card > 52) return QString();
    return QCoreApplication::translate("CoachWindow", kRanks[game::RankOf(card)]) +
           QChar(kSuits[game::SuitOf(card)]);
}

CoachWindow::CoachWindow(CoachUi& coach, settings::SettingsStore& settings,
                         platform::MessageBoxPort& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), coach_(coach), settings_(settings), messages_(messages) {
    setObjectName(QStringLiteral("coach"));
    setWindowTitle(QCoreApplication::translate("CoachWindow", "Coach"));
    auto* column = new QVBoxLayout(this);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("coach_status"));
    status_->setWordWrap(true);
    column->addWidget(status_);
    total_ = new QLabel(this);
    total_->setObjectName(QStringLiteral("coach_total"));
    total_->setWordWrap(true);
    column->addWidget(total_);

    // Builds both tables alike, read-only and added to the layout in the order of the calls. An
    // empty tip leaves its heading without one.
    auto table = [this, column](const QString& name, const QStringList& headings,
                                const QStringList& tips) {
        auto* t = new QTableWidget(0, static_cast<int>(headings.size()), this);
        t->setObjectName(name);
        t->setHorizontalHeaderLabels(headings);
        for (int i = 0; i < tips.size(); ++i)
            if (!tips[i].isEmpty()) t->horizontalHeaderItem(i)->setToolTip(tips[i]);
        t->verticalHeader()->hide();
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionMode(QAbstractItemView::NoSelection);
        // Without focus the table does not take the keys, and Escape reaches keyPressEvent().
        t->setFocusPolicy(Qt::NoFocus);
        t->setWordWrap(false);
        // Every column as wide as its widest text, the last one taking the rest.
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        t->horizontalHeader()->setStretchLastSection(true);
        column->addWidget(t);
        return t;
    };
    holds_ = table(QStringLiteral("coach_holds"), {tr("Keep"), tr("Against the best")},
                   {tr("The cards to keep before the next draw."),
                    tr("Points this choice is expected to bring over the whole game, against "
                       "the best choice (0.0). \u2248 marks an estimate.")});
    // The cards take the room; the figure is as wide as it needs.
    holds_->horizontalHeader()->setStretchLastSection(false);
    holds_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    boxes_ = table(QStringLiteral("coach_boxes"),
                   {tr("Box"), tr("Now"), tr("If you aim at it"), tr("Cards to keep for it")},
                   {QString(), tr("What the hand scores in this box if you enter it now."),
                    tr("The score this box should get on average if you play the rest of the "
                       "hand for it alone. \u2248 marks an estimate."),
                    tr("The cards to keep when you play the hand for this box.")});
    note_ = new QLabel(
        tr("The coach plays the rest of the game as well as it can reckon. A figure marked "
           "\u2248 is an estimate; a plain figure is exact (with no box left after this "
           "hand, or a score the hand already has)."),
        this);
    note_->setWordWrap(true);
    column->addWidget(note_);
    demo_ = new QPushButton(QCoreApplication::translate("CoachWindow", "&Demo"), this);
    demo_->setObjectName(QStringLiteral("coach_demo"));
    // The state is asked of the coach at each click; setDemoRunning() changes just the label.
    // During the demo, key and mouse presses are caught earlier by CoachUi::eventFilter(), which
    // stops the demo itself.
    connect(demo_, &QPushButton::clicked, this, [this] {
        if (coach_.demoRunning()) {
            coach_.stopDemo();
        } else {
            coach_.startDemo();
        }
    });
    column->addWidget(demo_);
    save_ = new QTimer(this);
    save_->setSingleShot(true);
    connect(save_, &QTimer::timeout, this, [this] {
        // The corner of the frame, not of the contents, because move() in showEvent() places the
        // frame.
        const QPoint at = frameGeometry().topLeft();
        // One write, so a file that cannot be written says so once.
        settings::WriteSettings({{settings::kConfiguration, kLeftKey, std::to_string(at.x())},
                                 {settings::kConfiguration, kTopKey, std::to_string(at.y())}},
                                settings_, messages_);
    });
    // Comes last, as it measures the tables made above.
    fitToFont();
}

void CoachWindow::fitToFont() {
    const QFontMetrics metrics(font());
    for (QTableWidget* t : {holds_, boxes_}) {
        // A third of the font height and 2 pixels are added as room: a height of 15 gives rows of
        // 15 + 5 + 2 = 22.
        t->verticalHeader()->setDefaultSectionSize(metrics.height() + metrics.height() / 3 + 2);
        t->horizontalHeader()->setMinimumSectionSize(metrics.horizontalAdvance(QLatin1Char('0')) *
                                                     5);
    }
    // Room for all eight holds without scrolling.
    holds_->setFixedHeight(holds_->horizontalHeader()->sizeHint().height() +
                           kShownHolds * holds_->verticalHeader()->defaultSectionSize() +
                           2 * holds_->frameWidth());
    // The size at 100 % grows with the font; wider when the headers need it.
    const double scale = layout::ZoomPercent() / 100.0;
    // The sum of the heading texts, each with the width of two digits to spare.
    int headers = 0;
    for (int i = 0; i < boxes_->columnCount(); ++i)
        headers += metrics.horizontalAdvance(boxes_->horizontalHeaderItem(i)->text()) +
                   metrics.horizontalAdvance(QStringLiteral("00"));
    // At a zoom of 150 % the base width of 420 becomes 630, and long translated headings can push
    // it further.
    const int width = std::max(qRound(kBaseWidth * scale), headers + 4 * boxes_->frameWidth() + 24);
    resize(width, qRound(kBaseHeight * scale));
    // A hidden window is left where it is; showEvent() places it when it opens.
    if (isVisible()) keepOnScreen();
}

void CoachWindow::keepOnScreen() {
    const QScreen* screen = this->screen();
    // With no screen known there is nothing to fit the window to.
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The window manager's frame; before it has framed the window, room for a
    // title bar is kept all the same.
    QMargins frame(frameGeometry().left() - geometry().left(),
                   frameGeometry().top() - geometry().top(),
                   frameGeometry().right() - geometry().right(),
                   frameGeometry().bottom() - geometry().bottom());
    // The frame lies above and to the left of the contents, so those two differences come out
    // negative and are turned round: a frame at 100 with contents at 130 gives -30, a margin of
    // 30.
    frame = QMargins(-frame.left(), -frame.top(), frame.right(), frame.bottom());
    if (frame.isNull()) {
        const int bar = fontMetrics().height() * 2;
        frame = QMargins(4, bar, 4, 4);
    }
    const QSize room(area.width() - frame.left() - frame.right(),
                     area.height() - frame.top() - frame.bottom());
    // A window taller or wider than the screen is cut down to it first.
    const QSize inner = size().boundedTo(room);
    if (inner != size()) resize(inner);
    // The area the contents may fill once the frame has its room on each side.
    const QRect inside = area.marginsRemoved(frame);
    QPoint at = geometry().topLeft();
    // QRect::right() is the last pixel inside, hence the + 1: with pixels 0 to 999 and a width of
    // 400, x may be at most 600. The inner max keeps the upper limit from falling below the lower
    // one, which std::clamp does not allow, should the window still be larger than the room.
    at.setX(
        std::clamp(at.x(), inside.left(), std::max(inside.left(), inside.right() - width() + 1)));
    at.setY(
        std::clamp(at.y(), inside.top(), std::max(inside.top(), inside.bottom() - height() + 1)));
    // at is the corner of the contents while move() takes that of the frame, so the margins come
    // off. A window already in place is not moved.
    if (at != geometry().topLeft()) move(at - QPoint(frame.left(), frame.top()));
}

void CoachWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && isVisible()) {
        // The flag may already be up from showEvent(), whose delayed corrections are still to
        // come; clearing it here would end that period early.
        const bool wasPlacing = placing_;
        placing_ = true;  // a zoom step's move is not the player's
        fitToFont();
        placing_ = wasPlacing;
    }
}

void CoachWindow::setDemoRunning(bool running) {
    demo_->setText(running ? QCoreApplication::translate("CoachWindow", "Stop the &demo")
                           : QCoreApplication::translate("CoachWindow", "&Demo"));
}

// Says what to do and by how much it beats the next best choice. The list of holds must not be
// empty, since its first entry is read; showAdvice() checks that before calling.
QString CoachWindow::advicePhrase(const coach::Situation& situation, const coach::Advice& advice) {
    static const char* const kCount[] = {
        QT_TRANSLATE_NOOP("ui::CoachWindow", "no"),   QT_TRANSLATE_NOOP("ui::CoachWindow", "one"),
        QT_TRANSLATE_NOOP("ui::CoachWindow", "two"),  QT_TRANSLATE_NOOP("ui::CoachWindow", "three"),
        QT_TRANSLATE_NOOP("ui::CoachWindow", "four"), QT_TRANSLATE_NOOP("ui::CoachWindow", "five")};
    const coach::HoldChoice& best = advice.holds.front();
    auto about = [](double points, bool exact) {
        const QString figure = QString::number(points, 'f', 1);
        return exact ? tr("%1 points").arg(figure) : tr("about %1 points").arg(figure);
    };
    QString what;
    if (advice.bestKeep == 31) {
        what = tr("Enter the hand in %1").arg(BoxName(advice.bestBox));
    } else {
        // The set bits are the cards kept: a keep of 19 has three, so two are drawn and kCount
        // gives "two".
        const int thrown = 5 - std::popcount(unsigned(advice.bestKeep));
        what = advice.bestKeep == 0
                   ? tr("Throw all five and draw five new cards")
                   : tr("Keep %1 and draw %2")
                         .arg(KeptCards(situation, advice.bestKeep), tr(kCount[thrown]));
    }
    // Against the next best choice: another hold, or with no draw left another box.
    if (situation.drawsLeft > 0) {
        // The first hold other than the best is taken as the runner-up, which relies on the list
        // being in order of worth.
        for (const coach::HoldChoice& h : advice.holds) {
            if (h.keep == advice.bestKeep) continue;
            // Held at zero, so the sentence does not speak of a negative lead. The lead counts as
            // exact only if both worths are, because one estimate makes the difference an
            // estimate.
            const double more = std::max(0.0, best.worth - h.worth);
            const QString other = h.keep == 31 ? tr("entering the hand now")
                                  : h.keep == 0
                                      ? tr("drawing five new cards")
                                      : tr("keeping %1").arg(KeptCards(situation, h.keep));
            return tr("%1: on average %2 more than %3.")
                .arg(what, about(more, best.exact && h.exact), other);
        }
        // There was no other hold to compare with.
        return what + QLatin1Char('.');
    }
    const int nextBox = advice.nextBox;
    // A nextBox of 0 means that there is no second box to compare with.
    if (nextBox == 0) return tr("%1: it is the only box left.").arg(what);
    return tr("%1: on average %2 more than in %3.")
        .arg(what, about(std::max(0.0, advice.boxEdge), advice.futureExact), BoxName(nextBox));
}

void CoachWindow::showAdvice(const std::optional<coach::Situation>& situation,
                             const std::optional<coach::Advice>& advice, bool complete) {
    // Emptied before anything else, so the early returns below leave no figures from the hand
    // before.
    holds_->setRowCount(0);
    boxes_->setRowCount(0);
    total_->clear();
    if (!situation) {
        const game::Game& g = coach_.shownGame();
        // Every box of the columns in play is filled: with 13 rows and two columns that is 26.
        if (g.sheet().filledCount() == game::kRowsPerColumn * g.columnCount()) {
            status_->setText(tr("The game is over: the total is %1. Choose New Game to play again.")
                                 .arg(g.sheet().grandTotal()));
        } else if (g.dealPhase() == 2) {
            status_->setText(tr("No hand on the table yet: press Deal."));
        } else {
            status_->setText(tr("No hand on the table."));
        }
        return;
    }
    if (!advice) {
        status_->setText(tr("Working out the odds\u2026"));
        return;
    }
    if (advice->holds.empty()) {
        status_->setText(tr("No box is open: the game is over."));
        return;
    }
    const int32_t total = situation->sheet.GrandTotal();
    status_->setText(advicePhrase(*situation, *advice));
    // The first hold is the measure for the expected total and for the differences in the table.
    const coach::HoldChoice& best = advice->holds.front();
    const QString draws = situation->drawsLeft == 0 ? tr("No draw left.")
                          : situation->drawsLeft == 1
                              ? tr("1 draw left.")
                              : tr("%1 draws left.").arg(situation->drawsLeft);
    // The points already on the sheet plus the worth of the best choice: 150 and 42.5 make 192.5.
    // The sheet's points are certain, so the sum is an estimate just when the worth is.
    QString expected =
        tr("Expected final total: %1. %2").arg(Number(total + best.worth, best.exact), draws);
    // Said when the reason for the estimates is a table that could not be used.
    if (const QString& why = coach_.tableError(); !why.isEmpty())
        expected += QLatin1Char(' ') +
                    tr("The rest of the game is estimated. The built-in table of the coach "
                       "cannot be used: %1.")
                        .arg(platform::translation::CoreText(why.toStdString()));
    total_->setText(expected);
    auto cell = [](QTableWidget* t, int row, int col, const QString& text, bool right) {
        auto* item = new QTableWidgetItem(text);
        if (right) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the item and deletes it when its row goes.
        t->setItem(row, col, item);
    };
    const int holds = std::min<int>(kShownHolds, static_cast<int>(advice->holds.size()));
    holds_->setRowCount(holds);
    for (int i = 0; i < holds; ++i) {
        const coach::HoldChoice& h = advice->holds[i];
        QString keep = KeptCards(*situation, h.keep);
        // Keeping all five means entering the hand, so the row names the box as well.
        if (h.keep == 31 && advice->bestBox > 0)
            keep = QCoreApplication::translate("CoachWindow", "%1, enter in %2")
                       .arg(keep, BoxName(advice->bestBox));
        cell(holds_, i, 0, keep, false);
        // The best is 0.0; the others what they are expected to cost.
        const double against = std::min(0.0, h.worth - best.worth);
        // A hold worth 40.0 beside a best of 42.5 reads -2.5. One that is equal, or comes out
        // higher, reads 0.0, as the difference is capped at zero.
        cell(holds_, i, 1, Number(against == 0 ? 0.0 : against, h.exact && best.exact), true);
    }
    boxes_->setRowCount(static_cast<int>(advice->boxes.size()));
    for (int i = 0; i < static_cast<int>(advice->boxes.size()); ++i) {
        const coach::BoxChoice& b = advice->boxes[i];
        cell(boxes_, i, 0, BoxName(b.box), false);
        cell(boxes_, i, 1, QString::number(b.enterNow), true);
        if (b.aimedKnown) {
            cell(boxes_, i, 2, Number(b.aimed, b.aimedExact), true);
            cell(boxes_, i, 3, KeptCards(*situation, b.aimedKeep), false);
        } else {
            // Dots stand for values that may still come with the second answer; once the answer is
            // complete, an unknown value leaves the cell blank.
            cell(boxes_, i, 2, complete ? QString() : QStringLiteral("\u2026"), true);
        }
    }
}

void CoachWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Closing hides the window without deleting it, so CoachUi can show the same one again.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CoachWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Raised before fitToFont(), which can already move the window.
    placing_ = true;
    fitToFont();  // the zoom may have changed while it was closed
    // The flag stays up on this return; moveEvent() saves nothing where windows cannot be placed
    // in any case.
    if (!WindowsCanBePlaced()) return;
    const std::string left =
        settings::ReadTextSetting(settings::kConfiguration, kLeftKey, "", settings_);
    const std::string top =
        settings::ReadTextSetting(settings::kConfiguration, kTopKey, "", settings_);
    placing_ = true;
    // A hand-edited position that is no number puts the window where it goes
    // the first time.
    bool leftRead = false, topRead = false;
    const int x = QString::fromStdString(left).trimmed().toInt(&leftRead);
    const int y = QString::fromStdString(top).trimmed().toInt(&topRead);
    // Both numbers are needed; one alone counts as no stored position.
    if (leftRead && topRead) {
        QPoint at(x, y);
        // Back on the screen when it has shrunk since.
        if (const QScreen* screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            // Leaves the corner at least 100 pixels from the right edge: on a screen of pixels 0
            // to 1919, x is at most 1819. keepOnScreen() then brings in the rest of the window.
            at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - 100)));
            at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - 100)));
        }
        move(at);
    } else if (QWidget* main = parentWidget()) {
        // Without a usable stored position the window opens beside the main one, 8 pixels from its
        // frame.
        move(main->frameGeometry().topRight() + QPoint(8, 0));
    }
    // The zoom may have grown the window since it was put there.
    keepOnScreen();
    // Moves in the first moments are the window system placing it; once it
    // has framed the window, the frame's real size is known.
    QTimer::singleShot(300, this, [this] { keepOnScreen(); });
    // Later than the correction at 300 ms, so the move that one makes is not saved either.
    QTimer::singleShot(400, this, [this] { placing_ = false; });
}

void CoachWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (placing_ || !isVisible() || !WindowsCanBePlaced()) return;
    // Every move starts the 300 ms again, so a drag is written once, after it has come to rest.
    save_->start(300);
}

}  // namespace ui
