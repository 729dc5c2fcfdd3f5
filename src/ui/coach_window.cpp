#include "ui/coach_window.h"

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
#include <string>

#include "game/card.h"
#include "settings/settings.h"
#include "ui/box_names.h"
#include "ui/coach_ui.h"
#include "ui/layout.h"
#include "ui/window_support.h"

namespace ui {

namespace {

constexpr int kShownHolds = 8;
// Where the player last put the Coach window.
constexpr const char* kLeftKey = "coachleft";
constexpr const char* kTopKey = "coachtop";

QString Number(double value, bool exact) {
    return (exact ? QString() : QStringLiteral("\u2248")) + QString::number(value, 'f', 1);
}

QString KeptCards(const coach::Situation& s, int keep) {
    if (keep == 31) return QStringLiteral("all five");
    if (keep == 0) return QStringLiteral("none");
    QStringList names;
    for (int i = 0; i < 5; ++i)
        if (keep >> i & 1) names << CardName(s.hand[i]);
    return names.join(QLatin1Char(' '));
}

}  // namespace

QString CardName(int card) {
    static const char* const kRanks[] = {"",  "A", "2", "3",  "4", "5", "6",
                                         "7", "8", "9", "10", "J", "Q", "K"};
    static const char16_t kSuits[] = {u'?', u'\u2663', u'\u2666', u'\u2665', u'\u2660'};
    if (card < 1 || card > 52) return QString();
    return QString::fromLatin1(kRanks[game::RankOf(card)]) + QChar(kSuits[game::SuitOf(card)]);
}

CoachWindow::CoachWindow(CoachUi& coach, settings::SettingsStore& settings,
                         platform::MessageBoxPort& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), coach_(coach), settings_(settings), messages_(messages) {
    setObjectName(QStringLiteral("coach"));
    setWindowTitle(QStringLiteral("Coach"));
    auto* column = new QVBoxLayout(this);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("coach_status"));
    status_->setWordWrap(true);
    column->addWidget(status_);

    auto table = [this, column](const QString& name, const QStringList& headings) {
        auto* t = new QTableWidget(0, static_cast<int>(headings.size()), this);
        t->setObjectName(name);
        t->setHorizontalHeaderLabels(headings);
        t->verticalHeader()->hide();
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionMode(QAbstractItemView::NoSelection);
        t->setFocusPolicy(Qt::NoFocus);
        t->horizontalHeader()->setStretchLastSection(true);
        t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
        column->addWidget(t);
        return t;
    };
    holds_ = table(QStringLiteral("coach_holds"),
                   {QStringLiteral("Keep"), QStringLiteral("Expected total")});
    holds_->setColumnWidth(0, 170);
    // Room for all eight holds without scrolling.
    holds_->setFixedHeight(holds_->horizontalHeader()->sizeHint().height() +
                           kShownHolds * holds_->verticalHeader()->defaultSectionSize() + 4);
    boxes_ = table(QStringLiteral("coach_boxes"),
                   {QStringLiteral("Box"), QStringLiteral("Now"), QStringLiteral("Aimed"),
                    QStringLiteral("Keep for it")});
    boxes_->setColumnWidth(0, 110);
    boxes_->setColumnWidth(1, 50);
    boxes_->setColumnWidth(2, 70);
    note_ = new QLabel(
        QStringLiteral("Expected total: the grand total the game should end with if you keep "
                       "these cards and the coach plays the rest. Now: what the hand scores in "
                       "the box. Aimed: the score the box should get after the best hold for it. "
                       "\u2248 marks an estimate; plain numbers are exact."),
        this);
    note_->setWordWrap(true);
    column->addWidget(note_);
    demo_ = new QPushButton(QStringLiteral("&Demo"), this);
    demo_->setObjectName(QStringLiteral("coach_demo"));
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
        const QPoint at = frameGeometry().topLeft();
        // One write, so a file that cannot be written says so once.
        settings::WriteSettings({{settings::kConfiguration, kLeftKey, std::to_string(at.x())},
                                 {settings::kConfiguration, kTopKey, std::to_string(at.y())}},
                                settings_, messages_);
    });
    // The table's pixel widths above are not zoomed; the window at least grows.
    resize(qRound(420 * layout::ZoomPercent() / 100.0),
           qRound(640 * layout::ZoomPercent() / 100.0));
}

void CoachWindow::setDemoRunning(bool running) {
    demo_->setText(running ? QStringLiteral("Stop the &demo") : QStringLiteral("&Demo"));
}

void CoachWindow::showAdvice(const std::optional<coach::Situation>& situation,
                             const std::optional<coach::Advice>& advice, bool complete) {
    holds_->setRowCount(0);
    boxes_->setRowCount(0);
    if (!situation) {
        status_->setText(QStringLiteral("No hand on the table."));
        return;
    }
    if (!advice) {
        status_->setText(QStringLiteral("Working out the odds\u2026"));
        return;
    }
    const int32_t total = situation->sheet.GrandTotal();
    QString status = situation->drawsLeft == 1
                         ? QStringLiteral("1 draw left.")
                         : QStringLiteral("%1 draws left.").arg(situation->drawsLeft);
    if (!advice->futureExact) {
        status += QStringLiteral(" The rest of the game is estimated.");
        // Said when the reason is a table that could not be used.
        if (const QString& why = coach_.tableError(); !why.isEmpty())
            status +=
                QStringLiteral(" The built-in table of the coach cannot be used: %1.").arg(why);
    }
    status_->setText(status);
    auto cell = [](QTableWidget* t, int row, int col, const QString& text, bool right) {
        auto* item = new QTableWidgetItem(text);
        if (right) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(row, col, item);
    };
    const int holds = std::min<int>(kShownHolds, static_cast<int>(advice->holds.size()));
    holds_->setRowCount(holds);
    for (int i = 0; i < holds; ++i) {
        const coach::HoldChoice& h = advice->holds[i];
        QString keep = KeptCards(*situation, h.keep);
        if (h.keep == 31 && advice->bestBox > 0)
            keep += QStringLiteral(", enter in ") + BoxName(advice->bestBox);
        cell(holds_, i, 0, keep, false);
        cell(holds_, i, 1, Number(total + h.worth, h.exact), true);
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
            cell(boxes_, i, 2, complete ? QString() : QStringLiteral("\u2026"), true);
        }
    }
}

void CoachWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CoachWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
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
    if (leftRead && topRead) {
        QPoint at(x, y);
        // Back on the screen when it has shrunk since.
        if (const QScreen* screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - 100)));
            at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - 100)));
        }
        move(at);
    } else if (QWidget* main = parentWidget()) {
        move(main->frameGeometry().topRight() + QPoint(8, 0));
    }
    // Moves in the first moments are the window system placing it.
    QTimer::singleShot(400, this, [this] { placing_ = false; });
}

void CoachWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (placing_ || !isVisible() || !WindowsCanBePlaced()) return;
    save_->start(300);
}

}  // namespace ui
