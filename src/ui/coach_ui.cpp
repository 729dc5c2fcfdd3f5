/*
 * Runs the hint, the Coach window and the demo from one shared state: the situation last asked
 * about, its advice and whether an answer is on its way. gameChanged() compares the game on show
 * with that situation and, when they differ, drops the old advice and starts or cancels work on
 * the runner. Answers arrive in adviceReady(), which serves a waiting hint, the open window and a
 * waiting demo. The demo plays a second game through the same ports, one step per timer tick, with
 * moves taken from the same advice.
 */
#include "ui/coach_ui.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "game/box_score.h"
#include "game/clock_random.h"
#include "game/game.h"
#include "settings/settings.h"
#include "ui/advice_runner.h"
#include "ui/coach_situation.h"
#include "ui/shipped_coach.h"

namespace ui {

namespace {

bool SameSituation(const coach::Situation& a, const coach::Situation& b) {
    return a.hand == b.hand && a.dead == b.dead && a.drawsLeft == b.drawsLeft && a.sheet == b.sheet;
}

// Pause between the demo's moves at each dealing speed, Sluggish to Flying.
int DemoPause(const game::Game& game) {
    constexpr int kPause[] = {1200, 1500, 1000, 600, 300, 120};
    const auto& checked = game.view().dspeedChecked;
    // Entries 1 to 5 match the speed options, so option 3 waits 600 ms; entry 0 serves when none
    // is checked.
    for (int i = 1; i <= 5; ++i)
        if (checked[i]) return kPause[i];
    return kPause[0];
}

}  // namespace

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
    // Each step has to start the timer again, which lets a step that waits for the coach simply
    // leave it stopped.
    demoTimer_->setSingleShot(true);
    connect(demoTimer_, &QTimer::timeout, this, &CoachUi::demoStep);
}

// The coach's tables and its thread cost tens of megabytes: a player who
// never asks the coach never pays for them.
AdviceRunner& CoachUi::runner() {
    if (runner_) return *runner_;
    std::string error;
    // Made before the runner, which keeps a reference to the coach.
    coach_ = ShippedCoach(tableFile(), &error);
    tableError_ = QString::fromStdString(error);
    runner_ = new AdviceRunner(*coach_, this);
    connect(runner_, &AdviceRunner::ready, this, &CoachUi::adviceReady);
    return *runner_;
}

QString& CoachUi::tableFile() {
    static QString file = QStringLiteral(":/coach/coach.table");
    return file;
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
    // A mark already deleted elsewhere reads as null through its QPointer, and deleting null does
    // nothing.
    for (auto& mark : marks_) delete mark.data();
    marks_.clear();
}

void CoachUi::showMarks(const coach::Advice& advice) {
    clearMarks();
    if (advice.holds.empty()) return;
    // bestKeep has one bit per card, bit 0 for card 1, and 31 keeps all five. The marks go on the
    // cards to throw: 19 (binary 10011) marks cards 3 and 4.
    if (advice.bestKeep != 31) {
        for (int i = 0; i < 5; ++i)
            if (!(advice.bestKeep >> i & 1)) marks_.emplace_back(new HintMark(cards_[i + 1], true));
    } else if (advice.bestBox > 0) {
        marks_.emplace_back(new HintMark(boxes_[advice.bestBox], false));
    }
}

void CoachUi::gameChanged() {
    const std::optional<coach::Situation> now = SituationOf(shownGame());
    // Two missing hands count as the same, so repeated calls between hands do nothing. Holding a
    // card changes nothing here either, as holds are not part of a situation.
    const bool same =
        asked_.has_value() == now.has_value() && (!now || SameSituation(*asked_, *now));
    if (same) return;
    clearMarks();
    hintWanted_ = false;
    asked_ = now;
    advice_.reset();
    askedInFlight_ = false;
    const bool windowShown = window_ && window_->isVisible();
    if (now && (windowShown || demoRunning())) {
        // The aimed values are asked for when the window is there to show them.
        runner().request(*now, windowShown);
        askedInFlight_ = true;
    } else if (now && !runner_) {
        // The first hand of the session: the table is read, and the hand
        // tables and this hand's answer are built on the coach's thread while
        // the player looks at the cards, so the first hint is there at once.
        // Nothing of it weighs on the start.
        runner().request(*now, false);
        askedInFlight_ = true;
    } else if (!now && runner_ && coachUsed_ && shownGame().dealPhase() == 2) {
        // Between hands: build the next hand's tables now, so the first hint
        // after the deal is there at once.
        coach::Situation next;
        next.sheet = SheetOf(shownGame());
        next.hand = {1, 15, 29, 43, 5};
        next.drawsLeft = next.sheet.values[settings::kDraws];
        // asked_ is empty here, so adviceReady() discards this answer; the request is made for the
        // tables built on the way.
        runner_->request(next, false);
    } else if (runner_) {
        runner_->cancel();
    }
    if (windowShown) window_->showAdvice(asked_, advice_, false);
    // The window left open into a new game assists that game too; told once
    // the current handler is over.
    if (windowShown && now && !demoRunning() && !game_.assisted())
        QTimer::singleShot(0, this, [this] { game_.OnCoachWindowUsed(); });
}

void CoachUi::hint() {
    if (demoRunning()) return;
    coachUsed_ = true;
    // Brings asked_ up to date. On an unchanged hand it leaves a finished answer in place, and the
    // hint below is shown at once.
    gameChanged();
    if (!asked_) {
        // Said in words, so the key does not seem dead.
        const game::Game& g = shownGame();
        const bool over = g.sheet().filledCount() == game::kRowsPerColumn * g.columnCount();
        const QString text =
            over ? tr("The game is over: there is no hand to advise on. Choose New Game to play "
                      "again.")
            : g.dealPhase() == 2 ? tr("There is no hand yet: press Deal, then ask for a hint.")
                                 : tr("There is no hand yet: choose New Game, then press Deal.");
        messages_.MessageBox(text.toStdString(), tr("Hint").toStdString(),
                             platform::kStyleInformation);
        return;
    }
    // Reached with a hand on the table; a hint asked for without one is not reported to the game.
    game_.OnHintUsed();
    if (advice_) {
        showMarks(*advice_);
        return;
    }
    // adviceReady() draws the marks when the answer comes, unless gameChanged() finds another hand
    // first and withdraws the wish.
    hintWanted_ = true;
    // An answer on its way is waited for, not asked again.
    if (!askedInFlight_) runner().request(*asked_, window_ && window_->isVisible());
    askedInFlight_ = true;
}

void CoachUi::adviceReady(const coach::Advice& advice, bool complete) {
    if (!asked_) return;
    // One hand may be answered twice; the second answer adds the aimed values and replaces the
    // first.
    advice_ = advice;
    if (hintWanted_) {
        hintWanted_ = false;
        showMarks(advice);
    }
    if (window_ && window_->isVisible()) window_->showAdvice(asked_, advice_, complete);
    if (demoWaiting_) {
        // The next demoStep() finds advice_ filled and makes its move.
        demoWaiting_ = false;
        demoTimer_->start(DemoPause(shownGame()));
    }
}

void CoachUi::showCoachWindow() {
    coachUsed_ = true;
    if (!demoRunning()) game_.OnCoachWindowUsed();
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
    askedInFlight_ = now.has_value();
    // Asked directly, because gameChanged() would find the situation unchanged and keep to a
    // request made without aimed values.
    if (now) runner().request(*now, true);
    window_->showAdvice(asked_, advice_, false);
}

// ---- the demo ---------------------------------------------------------------

void CoachUi::newDemoGame() {
    // The old game goes before the settings and high scores it was built on are replaced.
    demoGame_.reset();
    demoSettings_ = std::make_unique<settings::MemorySettings>();
    settings::CopyGameSettings(settings_, *demoSettings_);
    settings::WriteSetting(settings::kConfiguration, *demoSettings_, "name", "Coach", messages_);
    demoHighScores_ = std::make_unique<highscores::MemoryHighScores>();
    if (!demoRandom_) demoRandom_ = std::make_unique<game::ClockRandom>();
    demoGame_ =
        std::make_unique<game::Game>(ports_, *demoRandom_, *demoSettings_, *demoHighScores_);
    // The demo game has no window of its own to raise these events, so they are called by hand.
    demoGame_->OnMainWindowLoad();
    demoGame_->OnMainWindowPaint();
}

void CoachUi::startDemo() {
    if (demoRunning()) return;
    game_.OnDemoUsed();
    clearMarks();
    newDemoGame();
    // Installed on the application, so input to any of its windows reaches eventFilter().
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
    // From here demoRunning() is false and shownGame() gives the player's game.
    demoGame_.reset();
    // Put the player's own cards back on the table.
    const game::GameView& view = game_.view();
    // The demo drew its cards through the same ports, over the player's.
    for (int p = 1; p <= 5; ++p) {
        if (view.card[p].shownCard > 0) {
            ports_.ShowCardFace(p, view.card[p].shownCard);
        } else {
            ports_.ShowCardBack(p, game_.cardBack());
        }
    }
    if (window_) window_->setDemoRunning(false);
    // Forgotten because the runner was cancelled: if the player's hand equalled the demo's last
    // one, gameChanged() would otherwise wait for an answer that is not coming.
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
            // The timer stays stopped; adviceReady() sees demoWaiting_ and starts it.
            if (!advice_) return;
            demoWaiting_ = false;
        }
        // A copy, since the clicks below change the game and may lead to advice_ being reset.
        const coach::Advice advice = *advice_;
        const int drawsLeft = asked_ ? asked_->drawsLeft : 0;
        if (advice.bestKeep == 31 || drawsLeft == 0) {
            g.OnBoxClick(advice.bestBox);
        } else {
            // Holding and drawing take separate steps. With bestKeep 5 and nothing held, this step
            // clicks cards 1 and 3; the next finds them held and draws.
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
        // Put off until the event is done with, as stopDemo() destroys the demo's game. Further
        // input before then is swallowed too, and a second stopDemo() returns at its first test.
        QTimer::singleShot(0, this, &CoachUi::stopDemo);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
