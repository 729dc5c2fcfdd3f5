/*
 * Builds the playing window and joins it to the game in both directions. Clicks and menu choices
 * about the game run through handle(), which calls the game and, when the outermost handler is
 * done, copies the game's view into the controls with mirror(). The game calls back through
 * game::Ports to show cards, play sounds and open dialogs. Repaints asked for while a handler runs
 * are held back and delivered once after it. What mirror() shows is shownGame(), which the coach
 * may make a different game from the player's own.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QWindow>

#include "game/clock_random.h"
#include "game/game.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/sound_player.h"
#include "ui/about_box.h"
#include "ui/accessibility.h"
#include "ui/card_picture.h"
#include "ui/coach_ui.h"
#include "ui/deal_pacing.h"
#include "ui/focus_return.h"
#include "ui/help_window.h"
#include "ui/high_score_window.h"
#include "ui/layout.h"
#include "ui/name_dialog.h"
#include "ui/paint_on_expose.h"
#include "ui/panel3d.h"
#include "ui/play_aids.h"
#include "ui/table.h"
#include "ui/table_description.h"
#include "ui/values_dialog.h"
#include "ui/window_support.h"
#include "ui/zoom.h"

namespace ui {

using layout::Place;
using layout::Px;
using layout::SansFont;

namespace {

// Geometry in twips, from the top left of the client area (below the menus).
constexpr int kLeft = 675, kTop = 1320;
// Room for every control with the same margin on the right and at the
// bottom as on the left: the sheet frame ends at x 6240 and y 5640.
constexpr int kClientWidth = 6315, kClientHeight = 5715;

// All in twips. A box of 540 in a column pitch of 600, and of 240 in a row pitch of 300, leaves
// gaps of 60, which is 4 pixels at 96 dpi and 100 %.
constexpr int kCardTop = 750, kCardWidth = 1070, kCardHeight = 1440;
constexpr int kBoxWidth = 540, kBoxHeight = 240;
constexpr int kRowPitch = 300, kFirstRowTop = 2775;
constexpr int kUpperBoxLeft = 1275, kLowerBoxLeft = 4350, kColumnPitch = 600;

// QColor::fromRgb() ignores the top byte, so the colour is opaque whatever that byte holds.
QColor FromRgb(uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

struct LabelSpec {
    const char* text;
    int left, top, width, height;
    Qt::Alignment align;
};

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment kLeftTop = Qt::AlignLeft | Qt::AlignTop;

// Row labels end at x 1215 (upper) and 4290 (lower); their left edges are
// ours, wide enough for the longest text.
constexpr int kUpperLabelLeft = 120, kLowerLabelLeft = 3045;

// Fixed texts: no pointer to these labels is kept and mirror() never changes them. Their tops must
// match the rows that buildTable() works out for the boxes, for instance 3075 for the second row
// of either block.
constexpr LabelSpec kLabels[] = {
    {"Player Name", 75, 30, 1590, 240, kRight},
    {"GRAND TOTAL", 4050, 75, 915, 465, kLeftTop},
    {"x1", 1275, 2520, 465, 240, kRight},
    {"x2", 1875, 2520, 465, 240, kRight},
    {"x3", 2475, 2520, 465, 240, kRight},
    {"x1", 4350, 2520, 465, 240, kRight},
    {"x2", 4950, 2520, 465, 240, kRight},
    {"x3", 5550, 2520, 465, 240, kRight},
    {"Tens", kUpperLabelLeft, 2775, 1215 - kUpperLabelLeft, 240, kRight},
    {"Jacks", kUpperLabelLeft, 3075, 1215 - kUpperLabelLeft, 240, kRight},
    {"Queens", kUpperLabelLeft, 3375, 1215 - kUpperLabelLeft, 240, kRight},
    {"Kings", kUpperLabelLeft, 3675, 1215 - kUpperLabelLeft, 240, kRight},
    {"Aces", kUpperLabelLeft, 3975, 1215 - kUpperLabelLeft, 240, kRight},
    {"Subtotal", kUpperLabelLeft, 4350, 1215 - kUpperLabelLeft, 240, kRight},
    {"Needed", kUpperLabelLeft, 4650, 1215 - kUpperLabelLeft, 240, kRight},
    {"Bonus", kUpperLabelLeft, 4950, 1215 - kUpperLabelLeft, 240, kRight},
    {"Total", kUpperLabelLeft, 5325, 1215 - kUpperLabelLeft, 240, kRight},
    {"One Pair", kLowerLabelLeft, 2775, 4290 - kLowerLabelLeft, 240, kRight},
    {"Two Pairs", kLowerLabelLeft, 3075, 4290 - kLowerLabelLeft, 240, kRight},
    {"Prial", kLowerLabelLeft, 3375, 4290 - kLowerLabelLeft, 240, kRight},
    {"Full House", kLowerLabelLeft, 3675, 4290 - kLowerLabelLeft, 240, kRight},
    {"Run", kLowerLabelLeft, 3975, 4290 - kLowerLabelLeft, 240, kRight},
    {"Flush", kLowerLabelLeft, 4275, 4290 - kLowerLabelLeft, 240, kRight},
    {"Fivelet", kLowerLabelLeft, 4575, 4290 - kLowerLabelLeft, 240, kRight},
    {"Chance", kLowerLabelLeft, 4875, 4290 - kLowerLabelLeft, 240, kRight},
    {"Total", kLowerLabelLeft, 5325, 4290 - kLowerLabelLeft, 240, kRight},
};

// The order is part of the meaning: an entry's index plus one is the number handed to the game, so
// "Grey" at index 5 is choice 6. The lengths must also agree with the action arrays and with the
// loops in mirror().
const char* const kBackCaptions[] = {"&Crown",  "&Butterfly", "&Monroe", "&Fractal",
                                     "&Smiley", "&Grey",      "D&ull"};
const char* const kSpeedCaptions[] = {"&Sluggish", "S&low", "&Medium", "&Quick", "&Flying"};
const char* const kColumnCaptions[] = {"One", "Two", "Three"};

}  // namespace

MainWindow::MainWindow(settings::SettingsStore& settings, highscores::HighScores& highScores,
                       platform::CardImages& images, platform::MessageBoxPort* messages,
                       game::RandomSource* random, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      sound_(std::make_unique<platform::SoundPlayer>()) {
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral(" Fivelet V2.2"));
    // A message port passed in stays the caller's and is used for as long as this window lives;
    // with null, the window makes and owns one. The random source below follows the same pattern.
    if (messages == nullptr) {
        ownMessages_ = std::make_unique<platform::QtMessageBox>(
            this, [] { return layout::ZoomPercent() / 100.0; });
        messages = ownMessages_.get();
    }
    messages_ = messages;
    if (random == nullptr) {
        ownRandom_ = std::make_unique<game::ClockRandom>();
        random = ownRandom_.get();
    }
    game_ = std::make_unique<game::Game>(static_cast<game::Ports&>(*this), *random, settings,
                                         highScores);

    // Before any control exists: the first event about one fixes its interface.
    accessibility::Install();
    images_ = &images;
    // The order matters: buildCoach() hands out the cards and boxes made by buildTable(), and
    // buildMenus() connects two actions to the coach, which must exist by then.
    buildTable(images);
    buildCoach(settings);
    buildMenus();
    zoom::FitToScreen(this);
    // Comes after the fitting because it converts twips at the zoom in force and reads the
    // window's size hint.
    placeWindow();
    new PaintOnExpose(this, [this] { refreshOnPaint(); });
    description_ = std::make_unique<accessibility::TableDescription>(centralWidget());
    new zoom::ZoomKeys(this, settings, *messages_);
    new FocusReturn(this);
    // PlayAids receives handle() itself, so what it runs that way ends with the same repaint and
    // mirroring as a click.
    aids_ = std::make_unique<PlayAids>(PlayAids::Controls{this, deal_, player_, boxes_}, *game_,
                                       [this](const std::function<void()>& h) { handle(h); });

    // Last, since the game may show cards or open dialogs from here, and the mirror() that follows
    // touches every control built above.
    handle([this] { game_->OnMainWindowLoad(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::buildTable(platform::CardImages& images) {
    auto* table = new Table(this);
    table->setObjectName(QStringLiteral("table"));
    layout::FixSize(table, kClientWidth, kClientHeight);
    setCentralWidget(table);
    // The window follows the fixed size of the table, also when FixSize() gives it a new one after
    // a zoom step. Here layout() is the window's QLayout; in front of :: the same word names the
    // namespace.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const QFont labelFont = SansFont(9.75, true, true);
    for (const LabelSpec& spec : kLabels) {
        auto* label = new QLabel(QString::fromLatin1(spec.text), table);
        label->setFont(labelFont);
        layout::SetTextColour(label, layout::kLabelRed);
        label->setAlignment(spec.align);
        // Placed before it is fitted, because FitToWidth() measures the text against the label's
        // width in pixels.
        Place(label, spec.left, spec.top, spec.width, spec.height);
        // Only the two-line "GRAND TOTAL" wraps; the others stay on one line.
        if (spec.height > kBoxHeight) {
            label->setWordWrap(true);
        } else {
            layout::FitToWidth(label);
        }
    }

    // The score panels use the classic small dialog font, which fits the
    // 240-twip boxes at every scale.
    const QFont panelFont = SansFont(8.25, false, false);
    auto newPanel = [&](const QString& name, int left, int top, int width, int height) {
        auto* panel = new Panel3D(table);
        panel->setObjectName(name);
        panel->setFont(panelFont);
        Place(panel, left, top, width, height);
        return panel;
    };

    player_ = newPanel(QStringLiteral("player_0"), 225, 285, 1440, 240);

    deal_ = new QPushButton(QStringLiteral("Deal"), table);
    deal_->setObjectName(QStringLiteral("deal"));
    deal_->setFont(SansFont(12, true, false));
    deal_->setEnabled(false);
    deal_->setAutoDefault(false);
    Place(deal_, 1875, 60, 2040, 480);
    connect(deal_, &QPushButton::clicked, this, [this] {
        handle([this] {
            // The flag is up only while OnDealClick() runs, so ShowCardFace() holds the picture
            // after each card of a deal but not when a face is shown at other times.
            dealing_ = true;
            game_->OnDealClick();
            dealing_ = false;
            DropInputGivenDuringTheDeal();
        });
    });

    grandtot_ = newPanel(QStringLiteral("grandtot"), 5025, 75, 1140, 465);
    grandtot_->setFont(SansFont(12, true, false));
    grandtot_->setCaption(QStringLiteral("0"));

    // Positions count from 1, as the game's do, and slot 0 stays unused. The pitch of 1200 leaves
    // 130 between cards, and the fifth one runs from 5025 to 6095.
    for (int p = 1; p <= 5; ++p) {
        auto* picture = new CardPicture(images, table);
        picture->setObjectName(QStringLiteral("card_%1").arg(p));
        Place(picture, 225 + 1200 * (p - 1), kCardTop, kCardWidth, kCardHeight);
        picture->setEnabled(false);
        connect(picture, &CardPicture::clicked, this,
                [this, p] { handle([this, p] { game_->OnCardClick(p); }); });
        cards_[p] = picture;
    }

    // Boxes are numbered down each column in turn. With 13 rows to a column, box 20 is in column
    // 19 / 13 + 1 = 2 and row 20 - 13 = 7, the second row of the lower block: left 4350 + 600 =
    // 4950, top 2775 + 300 = 3075, which is "Two Pairs" under "x2".
    for (int b = 1; b <= game::kBoxCount; ++b) {
        const int column = (b - 1) / game::kRowsPerColumn + 1;
        const int row = b - game::kRowsPerColumn * (column - 1);
        const bool upper = row <= 5;
        const int left = (upper ? kUpperBoxLeft : kLowerBoxLeft) + kColumnPitch * (column - 1);
        const int top = kFirstRowTop + kRowPitch * (upper ? row - 1 : row - 6);
        Panel3D* box = newPanel(QStringLiteral("box_%1").arg(b), left, top, kBoxWidth, kBoxHeight);
        box->setEnabled(false);
        connect(box, &Panel3D::clicked, this,
                [this, b] { handle([this, b] { game_->OnBoxClick(b); }); });
        boxes_[b] = box;
    }

    // The upper block has four result rows in each column and the lower block only its total. The
    // tops repeat those of the row labels, so the two must be moved together.
    for (int c = 1; c <= 3; ++c) {
        const int upperLeft = kUpperBoxLeft + kColumnPitch * (c - 1);
        const int lowerLeft = kLowerBoxLeft + kColumnPitch * (c - 1);
        subtotal_[c] =
            newPanel(QStringLiteral("subtotal_%1").arg(c), upperLeft, 4350, kBoxWidth, kBoxHeight);
        needed_[c] =
            newPanel(QStringLiteral("needed_%1").arg(c), upperLeft, 4650, kBoxWidth, kBoxHeight);
        bonus_[c] =
            newPanel(QStringLiteral("bonus_%1").arg(c), upperLeft, 4950, kBoxWidth, kBoxHeight);
        total1_[c] =
            newPanel(QStringLiteral("total1_%1").arg(c), upperLeft, 5325, kBoxWidth, kBoxHeight);
        total2_[c] =
            newPanel(QStringLiteral("total2_%1").arg(c), lowerLeft, 5325, kBoxWidth, kBoxHeight);
        for (Panel3D* panel : {subtotal_[c], bonus_[c], total1_[c], total2_[c]}) {
            panel->setCaption(QStringLiteral("0"));
        }
    }
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();

    auto addItem = [this](QMenu* menu, const QString& name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        return action;
    };
    auto addSeparator = [](QMenu* menu, const QString& name) {
        menu->addSeparator()->setObjectName(name);
    };

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File"));
    connect(addItem(file, QStringLiteral("newgame"), QStringLiteral("&New Game")),
            &QAction::triggered, this, [this] { handle([this] { game_->OnNewGameClick(); }); });
    addSeparator(file, QStringLiteral("sep"));
    connect(addItem(file, QStringLiteral("highscores"), QStringLiteral("&High Scores...")),
            &QAction::triggered, this, [this] { handle([this] { game_->OnHighScoresClick(); }); });
    addSeparator(file, QStringLiteral("sep2"));
    // More than the classic version line: the licence, the files, the card faces.
    connect(addItem(file, QStringLiteral("about"), QStringLiteral("&About...")),
            &QAction::triggered, this, [this] {
                handle([this] {
                    MessageBox(AboutText(*images_).toStdString(), "About",
                               platform::kStyleInformation);
                });
            });
    addSeparator(file, QStringLiteral("sep3"));
    // Does not go through handle(): the program is ending, so there is nothing to repaint or
    // mirror afterwards.
    connect(addItem(file, QStringLiteral("Quit"), QStringLiteral("&Quit")), &QAction::triggered,
            this, [this] { quitProgram(); });

    QMenu* config = bar->addMenu(QStringLiteral("&Configure"));
    config->setObjectName(QStringLiteral("config"));
    connect(addItem(config, QStringLiteral("pts"), QStringLiteral("&Values...")),
            &QAction::triggered, this, [this] { handle([this] { game_->OnValuesClick(); }); });

    // A submenu of checkable choices 1..N; each hands its number to `choose`.
    auto addChoices = [this, config, &addItem]<size_t N>(
                          const QString& title, const QString& name, const QString& itemName,
                          const char* const(&captions)[N], void (game::Game::*choose)(int),
                          std::array<QAction*, N + 1>& actions) {
        // N comes from the caption array, and the action array must have N + 1 slots: slot 0 stays
        // empty so that the index equals the choice's number.
        QMenu* menu = config->addMenu(title);
        menu->setObjectName(name);
        for (int i = 1; i <= static_cast<int>(N); ++i) {
            QAction* action = addItem(menu, itemName.arg(i), QString::fromLatin1(captions[i - 1]));
            // Qt flips a checkable action's mark on a click, even when the choice was already in
            // force. The mirror() after the handler sets all the marks from the game's view, so
            // they follow the game and not the clicks.
            action->setCheckable(true);
            connect(action, &QAction::triggered, this, [this, i, choose] {
                handle([this, i, choose] { (game_.get()->*choose)(i); });
            });
            actions[i] = action;
        }
    };
    addChoices(QStringLiteral("&Columns"), QStringLiteral("columns"),
               QStringLiteral("numcolumns_%1"), kColumnCaptions, &game::Game::OnColumnsClick,
               numcolumns_);
    addChoices(QStringLiteral("Card&Backs"), QStringLiteral("cardback"), QStringLiteral("cback_%1"),
               kBackCaptions, &game::Game::OnCardBackClick, cback_);
    addChoices(QStringLiteral("&Dealspeed"), QStringLiteral("dlspeed"), QStringLiteral("dspeed_%1"),
               kSpeedCaptions, &game::Game::OnDealSpeedClick, dspeed_);

    soundAction_ = addItem(config, QStringLiteral("sound"), QStringLiteral("&Sound"));
    soundAction_->setCheckable(true);
    connect(soundAction_, &QAction::triggered, this,
            [this] { handle([this] { game_->OnSoundClick(); }); });

    // On the bar, like Help: H marks the coach's choice, Shift+H opens the coach.
    QAction* hint = bar->addAction(QStringLiteral("H&int"));
    hint->setObjectName(QStringLiteral("hint"));
    hint->setShortcut(QKeySequence(Qt::Key_H));
    connect(hint, &QAction::triggered, coach_, &CoachUi::hint);
    auto* coachWindow = new QAction(this);
    coachWindow->setObjectName(QStringLiteral("coachwindow"));
    coachWindow->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_H));
    // This action is in no menu, so it must be added to the window itself or its shortcut would
    // never fire.
    addAction(coachWindow);
    connect(coachWindow, &QAction::triggered, coach_, &CoachUi::showCoachWindow);

    // On the bar itself: it acts at once instead of opening a menu.
    QAction* help = bar->addAction(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("help"));
    connect(help, &QAction::triggered, this, [this] { handle([this] { game_->OnHelpClick(); }); });
}

void MainWindow::buildCoach(settings::SettingsStore& settings) {
    // Both arrays count from 1 like the window's own; slot 0 remains null, and the code given them
    // must not use it.
    std::array<QWidget*, 6> cards{};
    std::array<QWidget*, 40> boxes{};
    for (int p = 1; p <= 5; ++p) cards[p] = cards_[p];
    for (int b = 1; b <= game::kBoxCount; ++b) boxes[b] = boxes_[b];
    coach_ = new CoachUi(this, *game_, static_cast<game::Ports&>(*this), cards, boxes, settings,
                         *messages_);
    // When the coach switches to another game or back, no handler of this window need be running,
    // so the controls are refreshed from here.
    connect(coach_, &CoachUi::shownGameChanged, this, [this] { mirror(); });
}

// Without a coach the player's own game is the one shown.
const game::Game& MainWindow::shownGame() const { return coach_ ? coach_->shownGame() : *game_; }

bool MainWindow::demoRunning() const { return coach_ && coach_->demoRunning(); }

void MainWindow::placeWindow() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    // At 96 dpi and 100 %, 675 and 1320 twips put the window 45 pixels right of and 88 below the
    // corner of the usable screen area.
    QPoint topLeft = area.topLeft() + QPoint(Px(this, kLeft), Px(this, kTop));
    // Keep the whole window on a small screen.
    const QSize size = sizeHint();
    // The outer max() wins: when the window is larger than the screen its left and top edges stay
    // visible and the overlap goes off the right and bottom.
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() - size.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() - size.height())));
    move(topLeft);
}

// Runs one piece of game code and brings the window up to date after it. Handlers can nest,
// because a dialog opened by one has its own event loop that delivers further clicks; only the
// outermost call, back at depth 0, repaints and mirrors.
void MainWindow::handle(const std::function<void()>& handler) {
    // Taken once, before the outermost handler starts, so that ShowHighScoreWindow() can tell an
    // entry made during this handler from one the game already had.
    if (handlerDepth_ == 0) hadNewHighScore_ = game_->newHighScore().has_value();
    ++handlerDepth_;
    handler();
    --handlerDepth_;
    if (handlerDepth_ > 0) return;
    // A dialog or message box closed during the handler uncovered the window:
    // that is a repaint, taken once the handler has finished.
    if (paintPending_) {
        // Cleared before the call, so that a repaint asked for during OnMainWindowPaint() is kept
        // for the next handler and not wiped out.
        paintPending_ = false;
        game_->OnMainWindowPaint();
    }
    mirror();
}

// The game's paint code must not run in the middle of another of its handlers, where its state may
// be half changed. The request is noted instead, and several of them become a single paint.
void MainWindow::refreshOnPaint() {
    if (handlerDepth_ > 0) {
        paintPending_ = true;
        return;
    }
    game_->OnMainWindowPaint();
    mirror();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Both events also arrive for the opposite change, so the new state is tested: losing the
    // activation or being minimised uncovers nothing.
    if ((event->type() == QEvent::ActivationChange && isActiveWindow()) ||
        (event->type() == QEvent::WindowStateChange && !isMinimized())) {
        refreshOnPaint();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the window ends the game like Quit, even with the help open.
    event->accept();
    QCoreApplication::quit();
}

void MainWindow::quitProgram() {
    // quit() only asks the event loop to end, so hiding first makes the window disappear at once.
    // A hidden window also asks for no repaint when a dialog closes, since MessageBox() and
    // runModal() test isVisible().
    hide();
    QCoreApplication::quit();
}

void MainWindow::mirrorPanel(Panel3D* panel, const game::PanelState& state) {
    panel->setCaption(ToQString(state.caption));
    panel->setBackColor(FromRgb(state.backColour));
    panel->setTextColor(FromRgb(state.textColour));
    panel->setEnabled(state.enabled);
}

// Copies state one way, from the game to the controls, and can be repeated at any time. For the
// cards it sets only whether they can be clicked; their pictures change through ShowCardFace() and
// ShowCardBack().
void MainWindow::mirror() {
    const game::GameView& g = shownGame().view();
    deal_->setText(ToQString(g.deal.caption));
    deal_->setEnabled(g.deal.enabled);
    player_->setCaption(ToQString(g.playerCaption));
    for (int p = 1; p <= 5; ++p) cards_[p]->setEnabled(g.card[p].enabled);
    for (int b = 1; b <= game::kBoxCount; ++b) mirrorPanel(boxes_[b], g.box[b]);
    for (int c = 1; c <= 3; ++c) {
        mirrorPanel(subtotal_[c], g.subtotal[c]);
        mirrorPanel(needed_[c], g.needed[c]);
        mirrorPanel(bonus_[c], g.bonus[c]);
        mirrorPanel(total1_[c], g.total1[c]);
        mirrorPanel(total2_[c], g.total2[c]);
    }
    mirrorPanel(grandtot_, g.grandtot);
    // setChecked() emits toggled but not triggered, so setting the marks here does not call the
    // game's menu handlers again.
    for (int i = 1; i <= 3; ++i) numcolumns_[i]->setChecked(g.numcolumnsChecked[i]);
    for (int i = 1; i <= 7; ++i) cback_[i]->setChecked(g.cbackChecked[i]);
    for (int i = 1; i <= 5; ++i) dspeed_[i]->setChecked(g.dspeedChecked[i]);
    soundAction_->setChecked(g.soundChecked);
    // These helpers may not exist yet while the constructor is still at work, hence the tests.
    // They come after the controls so that they find them in their new state.
    if (description_) description_->update(shownGame());
    if (aids_ != nullptr) aids_->refresh();
    if (coach_) coach_->gameChanged();
}

// ---- game::Ports ------------------------------------------------------------

int MainWindow::MessageBox(const std::string& text, const std::string& title, int style) {
    // The demo answers its own questions.
    if (demoRunning()) return platform::kAnswerYes;
    // The player must see what the question is about (a "?" in the box).
    mirror();
    const int answer = messages_->MessageBox(text, title, style);
    // A flag and not a direct call, because the game is normally inside a handler here; handle()
    // delivers the paint once that has finished.
    if (isVisible()) paintPending_ = true;
    return answer;
}

void MainWindow::ShowCardFace(int position, int card) {
    // Any other position is ignored; slot 0 holds no picture.
    if (position < 1 || position > 5) return;
    cards_[position]->showFace(card);
    if (dealing_) HoldDealFrame();
}

void MainWindow::ShowCardBack(int position, int design) {
    if (position >= 1 && position <= 5) cards_[position]->showBack(design);
}

void MainWindow::PlaySound(const std::string& fileName) { sound_->play(ToQString(fileName)); }

int MainWindow::runModal(QDialog& dialog) {
    // The handler that opened the dialog is not done, so its own mirror() is still to come;
    // without this one the table behind the dialog would show the state from before the click.
    mirror();
    const int result = dialog.exec();
    if (isVisible()) paintPending_ = true;
    return result;
}

void MainWindow::ShowHighScoreWindow() {
    if (demoRunning()) return;
    HighScoreWindow window(*game_, this);
    const auto& made = game_->newHighScore();
    // Highlights the entry only if the running handler produced it. When a game ends and the table
    // opens, the row is marked; when the player later opens it from the menu, the game had the
    // entry before the handler began and no row is.
    if (made && !hadNewHighScore_) window.setNewEntry(*made);
    runModal(window);
}

void MainWindow::ShowNameDialog() {
    if (demoRunning()) return;
    NameDialog dialog(*game_, this);
    runModal(dialog);
}

void MainWindow::ShowValuesDialog() {
    ValuesDialog dialog(*game_, static_cast<game::Ports&>(*this), this);
    runModal(dialog);
}

void MainWindow::ShowHelp(const std::string& path) { ShowHelpWindow(ToQString(path), this); }

std::string MainWindow::CurrentDate() { return ShortDateText(QDate::currentDate()).toStdString(); }

std::string MainWindow::CurrentTime() { return ShortTimeText(QTime::currentTime()).toStdString(); }

}  // namespace ui
