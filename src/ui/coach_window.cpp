#include "ui/coach_window.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>

#include "coach/hand_classes.h"
#include "coach/ranks.h"
#include "game/clock_random.h"
#include "game/game.h"
#include "settings/settings.h"
#include "ui/window_support.h"

namespace ui {

namespace {

constexpr const char* kRowNames[] = {"",     "Tens",     "Jacks",     "Queens", "Kings",
                                     "Aces", "One Pair", "Two Pairs", "Prial",  "Full House",
                                     "Run",  "Flush",    "Fivelet",   "Chance"};
constexpr int kShownHolds = 8;
// Where the player last put the Coach window.
constexpr const char* kLeftKey = "coachleft";
constexpr const char* kTopKey = "coachtop";

bool SameSituation(const coach::Situation& a, const coach::Situation& b) {
    return a.hand == b.hand && a.dead == b.dead && a.drawsLeft == b.drawsLeft && a.sheet == b.sheet;
}

// Pause between the demo's moves at each dealing speed, Sluggish to Flying.
int DemoPause(const game::Game& game) {
    constexpr int kPause[] = {1200, 1500, 1000, 600, 300, 120};
    const auto& checked = game.view().dspeedChecked;
    for (int i = 1; i <= 5; ++i)
        if (checked[i]) return kPause[i];
    return kPause[0];
}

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

QString BoxName(int box) {
    const int column = game::BoxColumn(box), row = game::BoxRow(box);
    return QStringLiteral("%1 x%2").arg(QString::fromLatin1(kRowNames[row])).arg(column);
}

coach::Sheet SheetOf(const game::Game& g) {
    coach::Sheet sheet;
    sheet.values = g.valueTable();
    sheet.columnCount = g.columnCount();
    for (int b = 1; b <= game::kBoxCount; ++b) {
        sheet.filled[b] = g.sheet().filled(b);
        sheet.score[b] = g.sheet().score(b);
    }
    return sheet;
}

std::optional<coach::Situation> SituationOf(const game::Game& g) {
    if (g.dealPhase() != 3) return std::nullopt;
    coach::Situation s;
    s.sheet = SheetOf(g);
    for (int p = 1; p <= 5; ++p) s.hand[p - 1] = g.handCard(p);
    for (int pos = 1; pos < g.deck().nextPosition() && pos <= game::kDeckSize; ++pos) {
        const int card = g.deck().card(pos);
        if (std::find(s.hand.begin(), s.hand.end(), card) == s.hand.end()) s.dead.push_back(card);
    }
    s.drawsLeft = std::max(0, g.valueTable()[settings::kDraws] - g.drawNumber() + 1);
    if (!coach::ValidHand(s.hand)) return std::nullopt;
    return s;
}

// ---- AdviceRunner -------------------------------------------------------------

AdviceRunner::AdviceRunner(const coach::Coach& coach, QObject* parent)
    : QObject(parent), coach_(coach), thread_([this] { run(); }) {}

AdviceRunner::~AdviceRunner() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        cancel_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void AdviceRunner::request(const coach::Situation& situation, bool withAimed) {
    {
        std::lock_guard lock(mutex_);
        pending_.emplace(situation, withAimed);
        cancel_ = true;
        ++generation_;
    }
    wake_.notify_all();
}

void AdviceRunner::cancel() {
    std::lock_guard lock(mutex_);
    pending_.reset();
    cancel_ = true;
    ++generation_;
}

void AdviceRunner::run() {
    // The hand tables take a moment to build: build them before the first
    // question rather than while the player waits for it.
    coach::HandClasses::Get();
    coach::MultisetTables::Get();
    while (true) {
        std::pair<coach::Situation, bool> job;
        uint64_t generation = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || pending_.has_value(); });
            if (stop_) return;
            job = std::move(*pending_);
            pending_.reset();
            cancel_ = false;
            generation = generation_;
        }
        auto post = [this, generation](const coach::Advice& advice, bool complete) {
            QMetaObject::invokeMethod(
                this,
                [this, generation, advice, complete] {
                    if (generation == generation_) emit ready(advice, complete);
                },
                Qt::QueuedConnection);
        };
        std::optional<coach::Advice> advice = coach_.Advise(job.first, &cancel_);
        if (!advice) continue;
        post(*advice, !job.second);
        if (job.second && coach_.AddAimedValues(job.first, *advice, &cancel_)) post(*advice, true);
    }
}

// ---- HintMark -------------------------------------------------------------------

HintMark::HintMark(QWidget* over, bool card) : QWidget(over->parentWidget()), card_(card) {
    setObjectName(QStringLiteral("hint_%1").arg(over->objectName()));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(over->geometry().adjusted(-3, -3, 3, 3));
    raise();
    show();
}

void HintMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red(220, 0, 0);
    painter.setPen(QPen(red, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    if (!card_) return;
    // A down arrow in a white disc at the card's foot: turn this one down.
    const qreal d = std::min(width(), height()) * 0.34;
    const QRectF disc(width() / 2.0 - d / 2, height() - d - 6, d, d);
    painter.setPen(QPen(red, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    const QPointF c = disc.center();
    const qreal a = d * 0.28;
    const QPointF arrow[] = {
        {c.x() - a, c.y() - a * 0.5}, {c.x() + a, c.y() - a * 0.5}, {c.x(), c.y() + a}};
    painter.drawPolygon(arrow, 3);
}

// ---- CoachUi ----------------------------------------------------------------------

CoachUi::CoachUi(QWidget* mainWindow, game::Game& game, game::Ports& ports,
                 std::array<QWidget*, 6> cards, std::array<QWidget*, 40> boxes,
                 settings::SettingsStore& settings, platform::MessageBoxPort& messages)
    : QObject(mainWindow),
      mainWindow_(mainWindow),
      game_(game),
      ports_(ports),
      cards_(cards),
      boxes_(boxes),
      settings_(settings),
      messages_(messages) {
    demoTimer_ = new QTimer(this);
    demoTimer_->setSingleShot(true);
    connect(demoTimer_, &QTimer::timeout, this, &CoachUi::demoStep);
}

// The coach's tables and its thread cost tens of megabytes: a player who
// never asks the coach never pays for them.
AdviceRunner& CoachUi::runner() {
    if (runner_) return *runner_;
    QFile file(QStringLiteral(":/coach/coach.table"));
    std::vector<uint8_t> bytes;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray data = file.readAll();
        bytes.assign(data.begin(), data.end());
    }
    std::string error;
    coach_ = coach::Coach::FromTableBytes(bytes, &error);
    tableError_ = QString::fromStdString(error);
    runner_ = new AdviceRunner(*coach_, this);
    connect(runner_, &AdviceRunner::ready, this, &CoachUi::adviceReady);
    return *runner_;
}

const coach::Coach& CoachUi::coach() {
    runner();
    return *coach_;
}

CoachUi::~CoachUi() {
    if (demoRunning()) qApp->removeEventFilter(this);
    delete runner_;  // joins its thread before the coach goes
    runner_ = nullptr;
}

const game::Game& CoachUi::shownGame() const { return demoGame_ ? *demoGame_ : game_; }

void CoachUi::clearMarks() {
    for (auto& mark : marks_) delete mark.data();
    marks_.clear();
}

void CoachUi::showMarks(const coach::Advice& advice) {
    clearMarks();
    if (advice.holds.empty()) return;
    if (advice.bestKeep != 31) {
        for (int i = 0; i < 5; ++i)
            if (!(advice.bestKeep >> i & 1)) marks_.emplace_back(new HintMark(cards_[i + 1], true));
    } else if (advice.bestBox > 0) {
        marks_.emplace_back(new HintMark(boxes_[advice.bestBox], false));
    }
}

void CoachUi::gameChanged() {
    const std::optional<coach::Situation> now = SituationOf(shownGame());
    const bool same =
        asked_.has_value() == now.has_value() && (!now || SameSituation(*asked_, *now));
    if (same) return;
    clearMarks();
    hintWanted_ = false;
    asked_ = now;
    advice_.reset();
    const bool windowShown = window_ && window_->isVisible();
    if (now && (windowShown || demoRunning())) {
        runner().request(*now, windowShown);
    } else if (!now && runner_ && shownGame().dealPhase() == 2) {
        // Between hands: build the next hand's tables now, so the first hint
        // after the deal is there at once.
        coach::Situation next;
        next.sheet = SheetOf(shownGame());
        next.hand = {1, 15, 29, 43, 5};
        next.drawsLeft = next.sheet.values[settings::kDraws];
        runner_->request(next, false);
    } else if (runner_) {
        runner_->cancel();
    }
    if (windowShown) window_->showAdvice(asked_, advice_, false);
}

void CoachUi::hint() {
    if (demoRunning()) return;
    gameChanged();
    if (!asked_) return;  // between hands
    if (advice_) {
        showMarks(*advice_);
        return;
    }
    hintWanted_ = true;
    runner().request(*asked_, window_ && window_->isVisible());
}

void CoachUi::adviceReady(const coach::Advice& advice, bool complete) {
    if (!asked_) return;
    advice_ = advice;
    if (hintWanted_) {
        hintWanted_ = false;
        showMarks(advice);
    }
    if (window_ && window_->isVisible()) window_->showAdvice(asked_, advice_, complete);
    if (demoWaiting_) {
        demoWaiting_ = false;
        demoTimer_->start(DemoPause(shownGame()));
    }
}

void CoachUi::showCoachWindow() {
    if (!window_) window_ = new CoachWindow(*this, settings_, messages_, mainWindow_);
    window_->setDemoRunning(demoRunning());
    window_->show();
    window_->raise();
    window_->activateWindow();
    // Ask again, now with the values aimed at each box.
    asked_.reset();
    advice_.reset();
    asked_ = std::nullopt;
    const std::optional<coach::Situation> now = SituationOf(shownGame());
    asked_ = now;
    if (now) runner().request(*now, true);
    window_->showAdvice(asked_, advice_, false);
}

// ---- the demo ---------------------------------------------------------------

void CoachUi::newDemoGame() {
    demoGame_.reset();
    demoSettings_ = std::make_unique<settings::MemorySettings>();
    settings::CopyGameSettings(settings_, *demoSettings_);
    settings::WriteSetting(settings::kConfiguration, *demoSettings_, "name", "Coach", messages_);
    demoHighScores_ = std::make_unique<highscores::HighScoreFiles>(
        QFile::encodeName(demoDir_->path() + QLatin1Char('/')).toStdString());
    if (!demoRandom_) demoRandom_ = std::make_unique<game::ClockRandom>();
    demoGame_ =
        std::make_unique<game::Game>(ports_, *demoRandom_, *demoSettings_, *demoHighScores_);
    demoGame_->OnMainWindowLoad();
    demoGame_->OnMainWindowPaint();
}

void CoachUi::startDemo() {
    if (demoRunning()) return;
    clearMarks();
    demoDir_ = std::make_unique<QTemporaryDir>();
    if (!demoDir_->isValid()) {
        demoDir_.reset();
        return;
    }
    newDemoGame();
    qApp->installEventFilter(this);
    if (window_) window_->setDemoRunning(true);
    emit shownGameChanged();
    gameChanged();
    demoTimer_->start(DemoPause(shownGame()));
}

void CoachUi::stopDemo() {
    if (!demoRunning()) return;
    qApp->removeEventFilter(this);
    demoTimer_->stop();
    demoWaiting_ = false;
    if (runner_) runner_->cancel();
    demoGame_.reset();
    demoDir_.reset();
    // Put the player's own cards back on the table.
    const game::GameView& view = game_.view();
    for (int p = 1; p <= 5; ++p) {
        if (view.card[p].shownCard > 0) {
            ports_.ShowCardFace(p, view.card[p].shownCard);
        } else {
            ports_.ShowCardBack(p, game_.cardBack());
        }
    }
    if (window_) window_->setDemoRunning(false);
    asked_.reset();
    advice_.reset();
    emit shownGameChanged();
    gameChanged();
}

void CoachUi::demoStep() {
    if (!demoGame_) return;
    game::Game& g = *demoGame_;
    const bool over = g.sheet().filledCount() == game::kRowsPerColumn * g.columnCount();
    if (over) {
        newDemoGame();
    } else if (g.dealPhase() == 2) {
        g.OnDealClick();
    } else if (g.dealPhase() == 3) {
        gameChanged();
        if (!advice_ || advice_->holds.empty()) {
            demoWaiting_ = true;
            if (!advice_) return;
            demoWaiting_ = false;
        }
        const coach::Advice advice = *advice_;
        const int drawsLeft = asked_ ? asked_->drawsLeft : 0;
        if (advice.bestKeep == 31 || drawsLeft == 0) {
            g.OnBoxClick(advice.bestBox);
        } else {
            bool ready = true;
            for (int p = 1; p <= 5; ++p)
                if (g.held(p) != bool(advice.bestKeep >> (p - 1) & 1)) ready = false;
            if (ready) {
                g.OnDealClick();
            } else {
                for (int p = 1; p <= 5; ++p)
                    if (g.held(p) != bool(advice.bestKeep >> (p - 1) & 1)) g.OnCardClick(p);
            }
        }
    }
    emit shownGameChanged();
    gameChanged();
    if (demoGame_ && !demoWaiting_) demoTimer_->start(DemoPause(*demoGame_));
}

bool CoachUi::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (demoRunning() && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
                          type == QEvent::MouseButtonDblClick)) {
        QTimer::singleShot(0, this, &CoachUi::stopDemo);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// ---- CoachWindow ------------------------------------------------------------------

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
        settings::WriteSetting(settings::kConfiguration, settings_, kLeftKey,
                               std::to_string(at.x()), messages_);
        settings::WriteSetting(settings::kConfiguration, settings_, kTopKey, std::to_string(at.y()),
                               messages_);
    });
    resize(420, 640);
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
    if (!advice->futureExact) status += QStringLiteral(" The rest of the game is estimated.");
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
    const std::string left =
        settings::ReadTextSetting(settings::kConfiguration, kLeftKey, "", settings_);
    const std::string top =
        settings::ReadTextSetting(settings::kConfiguration, kTopKey, "", settings_);
    placing_ = true;
    if (!left.empty() && !top.empty()) {
        QPoint at(std::atoi(left.c_str()), std::atoi(top.c_str()));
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
    if (placing_ || !isVisible()) return;
    save_->start(300);
}

}  // namespace ui
