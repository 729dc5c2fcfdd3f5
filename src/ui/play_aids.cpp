#include "ui/play_aids.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <limits>
#include <utility>

#include "game/game.h"
#include "ui/box_names.h"
#include "ui/panel3d.h"
#include "ui/row_tips.h"

namespace ui {

namespace {

// Where a box stands on the sheet, in box steps: the upper section's three
// columns, then the lower section's three, each column from the top.
struct GridPlace {
    int x, y;
};

GridPlace PlaceOf(int box) {
    const int column = (box - 1) / game::kRowsPerColumn;  // 0..2
    const int row = (box - 1) % game::kRowsPerColumn;     // 0..12
    return row < 5 ? GridPlace{column, row} : GridPlace{3 + column, row - 5};
}

}  // namespace

PlayAids::PlayAids(const Controls& controls, game::Game& game, Run run, QObject* parent)
    : QObject(parent), controls_(controls), game_(game), run_(std::move(run)) {
    for (int b = 1; b <= game::kBoxCount; ++b) {
        Panel3D* box = controls_.boxes[b];
        box->installEventFilter(this);
        // After the window's own handler, which was connected first.
        connect(box, &Panel3D::clicked, this, [this, b] { afterBoxClick(b); });
    }

    // With nobody named, the name is asked for as soon as the table is up.
    controls_.window->installEventFilter(this);

    // An empty name panel is where a new player looks first.
    connect(controls_.player, &Panel3D::clicked, this, [this] {
        if (!controls_.player->caption().isEmpty()) return;
        if (auto* newGame = controls_.window->findChild<QAction*>(QStringLiteral("newgame"))) {
            newGame->trigger();
        }
    });

    for (int p = 1; p <= 5; ++p) {
        addKey(Qt::Key_0 + p, [this, p] { run_([this, p] { game_.OnCardClick(p); }); });
    }
    addKey(Qt::Key_Space, [this] { pressDeal(); });
    addKey(Qt::Key_Return, [this] { pressEnter(); });
    addKey(Qt::Key_Enter, [this] { pressEnter(); });
    addKey(Qt::Key_Left, [this] { moveCursor(Direction::Left); });
    addKey(Qt::Key_Right, [this] { moveCursor(Direction::Right); });
    addKey(Qt::Key_Up, [this] { moveCursor(Direction::Up); });
    addKey(Qt::Key_Down, [this] { moveCursor(Direction::Down); });
    addKey(Qt::Key_Escape, [this] {
        if (cursor_ == 0) return;
        setCursor(0);
        focusDeal();
    });
    setMenuShortcuts();

    if (QWidget* table = controls_.deal->parentWidget()) {
        for (QLabel* label : table->findChildren<QLabel*>()) {
            for (int row = 1; row <= game::kRowsPerColumn; ++row) {
                if (label->text() == RowName(row)) rowLabels_[row] = label;
            }
            if (label->text() == QStringLiteral("Bonus")) bonusLabel_ = label;
        }
    }

    // The bar keeps the focus after its menus close, and keeps it for good
    // when nothing on the table had it before: whose a key is, is decided
    // when it comes, from whether the bar is being walked.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(controls_.window)) {
        bar_ = mainWindow->menuBar();
        bar_->installEventFilter(this);
        for (QAction* action : bar_->actions()) {
            if (QMenu* menu = action->menu()) menu->installEventFilter(this);
        }
    }
}

void PlayAids::addKey(int key, std::function<void()> action) {
    auto* shortcut = new QShortcut(QKeySequence(key), controls_.window);
    // Held down, a key would repeat its action: one press, one action.
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, std::move(action));
}

void PlayAids::setMenuShortcuts() {
    struct Entry {
        const char* action;
        QKeySequence keys;
    };
    const Entry entries[] = {
        {"newgame", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"Quit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"help", QKeySequence(Qt::Key_F1)},
    };
    for (const Entry& e : entries) {
        if (auto* action = controls_.window->findChild<QAction*>(QString::fromLatin1(e.action))) {
            action->setShortcut(e.keys);
        }
    }
}

QString PlayAids::BoxName(int box) { return ui::BoxName(box); }

// Enabled and empty: a hand is on the table and may go in this box.
bool PlayAids::open(int box) const {
    const Panel3D* panel = controls_.boxes[box];
    return panel->isEnabled() && panel->caption().isEmpty();
}

void PlayAids::refresh() {
    // The cursor stays put while the boxes are shut (a question is open, no
    // hand is dealt) and shows again when they open.
    for (int b = 1; b <= game::kBoxCount; ++b) {
        Panel3D* box = controls_.boxes[b];
        const bool preview = (b == hovered_ || b == cursor_) && open(b);
        QString score, tip;
        if (preview) {
            score = QString::number(game_.ScoreForBox(b));
            tip = BoxName(b) + QStringLiteral(": ") + score;
        }
        box->setPreview(score);
        if (box->toolTip() != tip) box->setToolTip(tip);
        box->setCursorShown(b == cursor_ && open(b));
    }

    QPushButton* deal = controls_.deal;
    const bool nobodyNamed = controls_.player->caption().isEmpty();
    QString dealTip;
    if (!deal->isEnabled()) {
        if (nobodyNamed && deal->text() == QStringLiteral("Deal")) {
            dealTip = QString::fromLatin1(kNoPlayerHint);
        } else if (deal->text().startsWith(QStringLiteral("Draw"))) {
            dealTip = QString::fromLatin1(kDrawHint);
        }
    }
    QString dealDescription;
    if (!deal->isEnabled() && deal->text() == QStringLiteral("Well Done")) {
        dealTip = QString::fromLatin1(kWellDoneHint);
        dealDescription = dealTip;
    }
    if (deal->toolTip() != dealTip) deal->setToolTip(dealTip);
    if (deal->accessibleDescription() != dealDescription) {
        deal->setAccessibleDescription(dealDescription);
    }
    refreshRowTips();
    const QString playerTip = nobodyNamed ? QString::fromLatin1(kNoPlayerHint) : QString();
    if (controls_.player->toolTip() != playerTip) controls_.player->setToolTip(playerTip);
}

// The keys a bar walked from the keyboard moves and opens its menus with.
bool PlayAids::BarKey(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Escape:
            return true;
        default:
            return false;
    }
}

bool PlayAids::barWalked() const { return bar_ != nullptr && bar_->activeAction() != nullptr; }

void PlayAids::focusHome() {
    if (controls_.deal->isEnabled()) {
        controls_.deal->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* table = controls_.deal->parentWidget()) {
        table->setFocus(Qt::OtherFocusReason);
    }
}

bool PlayAids::filterMenuKeys(QObject* watched, QEvent* event) {
    if (bar_ == nullptr) return false;
    if (watched == bar_ && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (barWalked()) {
            if (BarKey(*key)) event->accept();
            return false;
        }
        // The bar holds the focus but nobody walks it: the key is the table's.
        if (bar_->hasFocus()) focusHome();
        return false;
    }
    if (event->type() == QEvent::KeyPress && watched != bar_ &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape closes a menu of the bar and leaves the bar too, the way a
        // player who opened it with the mouse expects; the table has the
        // keys again at once.
        QTimer::singleShot(0, this, [this] {
            if (QApplication::activePopupWidget() != nullptr || !barWalked()) return;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(bar_, &escape);
            if (bar_->hasFocus()) focusHome();
        });
    }
    return false;
}

// The values may change between games; the tips follow them.
void PlayAids::refreshRowTips() {
    const settings::ValueTable& values = game_.valueTable();
    for (int row = 1; row <= game::kRowsPerColumn; ++row) {
        if (rowLabels_[row] == nullptr) continue;
        const QString tip = RowScoringText(row, values);
        if (rowLabels_[row]->toolTip() != tip) rowLabels_[row]->setToolTip(tip);
    }
    if (bonusLabel_ != nullptr) {
        const QString tip = BonusScoringText(values);
        if (bonusLabel_->toolTip() != tip) bonusLabel_->setToolTip(tip);
    }
}

void PlayAids::askForAName() {
    if (!controls_.window->isVisible() || !controls_.player->caption().isEmpty()) return;
    if (QApplication::activeModalWidget() != nullptr) return;
    if (auto* newGame = controls_.window->findChild<QAction*>(QStringLiteral("newgame"))) {
        newGame->trigger();
    }
}

bool PlayAids::eventFilter(QObject* watched, QEvent* event) {
    if (filterMenuKeys(watched, event)) return true;
    if (watched == controls_.window && event->type() == QEvent::Show && !askedForAName_) {
        askedForAName_ = true;
        // Once the window is on screen and its first paint has run.
        QTimer::singleShot(0, this, [this] { askForAName(); });
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        for (int b = 1; b <= game::kBoxCount; ++b) {
            if (watched != controls_.boxes[b]) continue;
            if (event->type() == QEvent::Enter) {
                hovered_ = b;
            } else if (hovered_ == b) {
                hovered_ = 0;
            }
            refresh();
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void PlayAids::moveCursor(Direction direction) {
    int best = 0;
    int bestCost = std::numeric_limits<int>::max();
    const bool start = cursor_ == 0 || !open(cursor_);
    const GridPlace from = start ? GridPlace{0, 0} : PlaceOf(cursor_);
    for (int b = 1; b <= game::kBoxCount; ++b) {
        if (!open(b)) continue;
        const GridPlace to = PlaceOf(b);
        int ahead = 0, aside = 0;
        if (start) {
            // The first press puts the cursor on the open box nearest the top left.
            ahead = to.y;
            aside = to.x;
        } else {
            switch (direction) {
                case Direction::Left:
                    ahead = from.x - to.x;
                    aside = to.y - from.y;
                    break;
                case Direction::Right:
                    ahead = to.x - from.x;
                    aside = to.y - from.y;
                    break;
                case Direction::Up:
                    ahead = from.y - to.y;
                    aside = to.x - from.x;
                    break;
                case Direction::Down:
                    ahead = to.y - from.y;
                    aside = to.x - from.x;
                    break;
            }
            // Only boxes that lie more in that direction than aside.
            if (ahead <= 0 || std::abs(aside) > ahead) continue;
        }
        // A step aside counts double, so the cursor keeps to its row or
        // column and jumps over filled boxes rather than wander off.
        const int cost = ahead + 2 * std::abs(aside);
        if (cost < bestCost) {
            bestCost = cost;
            best = b;
        }
    }
    if (best != 0) setCursor(best);
}

void PlayAids::setCursor(int box) {
    cursor_ = box;
    // Real focus, so that a screen reader follows the cursor.
    if (box != 0) controls_.boxes[box]->setFocus(Qt::OtherFocusReason);
    refresh();
}

void PlayAids::pressEnter() {
    if (cursor_ == 0 || !open(cursor_)) {
        pressDeal();
        return;
    }
    const int box = cursor_;
    run_([this, box] { game_.OnBoxClick(box); });
    afterBoxClick(box);
}

void PlayAids::pressDeal() {
    // Through the button, so the key deals exactly as a click does.
    if (controls_.deal->isEnabled()) controls_.deal->click();
}

void PlayAids::afterBoxClick(int box) {
    if (!controls_.boxes[box]->caption().isEmpty()) {
        // Entered: the next thing to press is Deal.
        cursor_ = 0;
        focusDeal();
    } else if (cursor_ == box) {
        // Declined: the cursor stays where the player left it.
        setCursor(box);
    }
    refresh();
}

void PlayAids::focusDeal() {
    if (controls_.deal->isEnabled()) controls_.deal->setFocus(Qt::OtherFocusReason);
}

}  // namespace ui
