/*
 * Builds the dialog's labels and panels once, in the constructor, and afterwards only changes
 * their captions, fonts and colours. The constructor ends by loading the tables and filling the
 * rows, so the panels must exist by then. Later refreshes, from the paint hook or from the window
 * becoming active, both go through OnHighScoreWindowPaint, which reloads the tables, refills the
 * rows and then updates the title. The game's column count picks the table shown, and newEntry_
 * decides whether a row is highlighted.
 */
#include "ui/high_score_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "game/game.h"
#include "highscores/high_score_tables.h"
#include "highscores/highscores.h"
#include "settings/settings.h"
#include "ui/layout.h"
#include "ui/paint_on_expose.h"
#include "ui/panel3d.h"
#include "ui/window_support.h"

namespace ui {

using layout::kLabelRed;
using layout::kTitleRed;
using layout::Place;
using layout::Px;
using layout::SetTextColour;

namespace {

// These are layout units, not pixels; Px converts them for the screen. A pitch of 300 with a
// height of 240 leaves 60 units between rows, and the tenth row ends at 975 + 9 * 300 + 240 =
// 3915, just above the OK button at 4050.
constexpr int kLeft = 900, kTop = 1185, kWidth = 5325, kHeight = 4605;
constexpr int kFirstRowTop = 975, kRowPitch = 300, kRowHeight = 240;

// What a cleared table holds, as the player reads it.
[[maybe_unused]] const char* const kClearedTexts[] = {
    QT_TRANSLATE_NOOP("HighScoreWindow", "Nobody"),
    QT_TRANSLATE_NOOP("HighScoreWindow", "dd/mm/yy"),
    QT_TRANSLATE_NOOP("HighScoreWindow", "hh:mm:ss"),
};

// The new high score's row: the palette's yellow behind the black text.
const QColor kNewEntryBack(0xFF, 0xFF, 0x00);

}  // namespace

HighScoreWindow::HighScoreWindow(game::Game& game, QWidget* parent)
    : QDialog(parent, layout::kDialogFlags), game_(game) {
    setObjectName(QStringLiteral("hiscore"));
    layout::SetUpDialog(this, QSize(Px(this, kWidth), Px(this, kHeight)));

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("title"));
    title_->setFont(layout::ArialFont(18, true, true));
    title_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(title_, kTitleRed);
    Place(title_, 960, 90, 3825, 465);

    const QFont headingFont = layout::SansFont(9.75, true);
    struct Heading {
        int index;
        const char* text;
        int left, width;
    };
    // Listed from left to right; index only forms the object name, so Score becomes Label3_3. The
    // macro merely marks a text for translation, and the loop below looks it up at run time.
    constexpr Heading kHeadings[] = {{3, QT_TRANSLATE_NOOP("HighScoreWindow", "Score"), 450, 765},
                                     {0, QT_TRANSLATE_NOOP("HighScoreWindow", "Name"), 1425, 765},
                                     {1, QT_TRANSLATE_NOOP("HighScoreWindow", "Date"), 3075, 615},
                                     {2, QT_TRANSLATE_NOOP("HighScoreWindow", "Time"), 4350, 615}};
    for (const Heading& h : kHeadings) {
        auto* label = new QLabel(QCoreApplication::translate("HighScoreWindow", h.text), this);
        label->setObjectName(QStringLiteral("Label3_%1").arg(h.index));
        label->setFont(headingFont);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        SetTextColour(label, kLabelRed);
        Place(label, h.left, 675, h.width, 240);
        layout::FitToWidth(label);
    }

    // Ranks count from 0 while the panels count from 1: Label2_0 reads "1" and stands beside hs_1,
    // both at top 975.
    for (int k = 0; k <= 9; ++k) {
        auto* rank = new QLabel(QString::number(k + 1), this);
        rank->setObjectName(QStringLiteral("Label2_%1").arg(k));
        rank->setFont(headingFont);
        rank->setAlignment(Qt::AlignRight | Qt::AlignTop);
        SetTextColour(rank, kLabelRed);
        Place(rank, 75, kFirstRowTop + kRowPitch * k, 315, kRowHeight);
    }

    // The classic dialog font, small enough for a time to fit its narrow
    // panel inside the bevel.
    const QFont panelFont = layout::FittedFont(layout::SansFont(8.25, false),
                                               QStringLiteral("hh:mm:ss"), Px(this, 840) - 6);
    auto newPanel = [&](const QString& name, int left, int top, int width) {
        auto* panel = new Panel3D(this);
        panel->setObjectName(name);
        panel->setFont(panelFont);
        Place(panel, left, top, width, kRowHeight);
        return panel;
    };
    // Panel i shows table[i], so the arrays have 11 slots and slot 0 is not filled here.
    for (int i = 1; i <= 10; ++i) {
        const int top = kFirstRowTop + kRowPitch * (i - 1);
        hs_[i] = newPanel(QStringLiteral("hs_%1").arg(i), 450, top, 840);
        nam_[i] = newPanel(QStringLiteral("nam_%1").arg(i), 1425, top, 1515);
        dat_[i] = newPanel(QStringLiteral("dat_%1").arg(i), 3075, top, 1140);
        tim_[i] = newPanel(QStringLiteral("tim_%1").arg(i), 4350, top, 840);
    }
    // A cleared row reads "Nobody" and the patterns of a date and a time in
    // the player's language; a longer word there makes its column's font smaller.
    const struct {
        std::array<Panel3D*, 11>& panels;
        const char* cleared;
    } fitted[] = {{nam_, "Nobody"}, {dat_, "dd/mm/yy"}, {tim_, "hh:mm:ss"}};
    for (const auto& column : fitted) {
        // The first panel's width serves the whole column because its ten panels are placed alike.
        // It is already in pixels, so it needs no Px.
        const QFont font = layout::FittedFont(
            panelFont, QCoreApplication::translate("HighScoreWindow", column.cleared),
            column.panels[1]->width() - 6, 4);
        for (int i = 1; i <= 10; ++i) column.panels[i]->setFont(font);
    }

    ok_ = new QPushButton(QCoreApplication::translate("HighScoreWindow", "OK"), this);
    ok_->setObjectName(QStringLiteral("Command1"));
    ok_->setDefault(true);
    Place(ok_, 2250, 4050, 765, 390);
    layout::FitButtonText(ok_);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    // The offset counts from the free area of the parent's screen, which keeps the dialog on the
    // same monitor. Without a parent no position is set here.
    if (parent != nullptr && parent->screen() != nullptr) {
        move(parent->screen()->availableGeometry().topLeft() +
             QPoint(Px(this, kLeft), Px(this, kTop)));
    }

    new PaintOnExpose(this, [this] { OnHighScoreWindowPaint(); });

    // Load: the tables and the rows; the title waits for the first paint.
    loadTables();
    FillHighScoreWindow();
}

void HighScoreWindow::loadTables() { game_.ReloadHighScoreTables(); }

void HighScoreWindow::FillHighScoreWindow() {
    // The clamp keeps the index within tables 1 to 3: a count of 0 reads table 1 and a count of 5
    // reads table 3.
    const int columns = std::clamp(game_.columnCount(), 1, 3);
    const highscores::HighScoreTable& table = game_.highScoreTables()[columns];
    // A new entry ranks below any older one of the same score: the last
    // row that matches is the new one.
    highlighted_ = 0;
    // Without a new entry the loop does not run and highlighted_ stays 0, which matches no row, so
    // every row turns white.
    for (int i = 1; i <= 10 && newEntry_; ++i) {
        if (table[i] == *newEntry_) highlighted_ = i;
    }
    for (int i = 1; i <= 10; ++i) {
        // The file keeps "Nobody" and the date's pattern in English; the
        // player reads them in their language.
        const bool cleared = table[i] == highscores::ClearedEntry();
        auto shown = [cleared](const std::string& text) {
            return cleared ? QCoreApplication::translate("HighScoreWindow", text.c_str())
                           : ToQString(text);
        };
        hs_[i]->setCaption(ToQString(table[i].score));
        nam_[i]->setCaption(shown(table[i].name));
        dat_[i]->setCaption(shown(table[i].date));
        tim_[i]->setCaption(shown(table[i].time));
        // White is set explicitly because the panels are reused: a row highlighted by an earlier
        // fill would otherwise stay yellow.
        const QColor back = i == highlighted_ ? kNewEntryBack : QColor(Qt::white);
        for (Panel3D* panel : {hs_[i], nam_[i], dat_[i], tim_[i]}) panel->setBackColor(back);
    }
}

void HighScoreWindow::OnHighScoreWindowPaint() {
    // The reload must come before the fill, which reads the tables held by the game.
    loadTables();
    FillHighScoreWindow();
    const QString title = QCoreApplication::translate("HighScoreWindow", "HIGH SCORES (x%1)")
                              .arg(ToQString(settings::SignedText(game_.columnCount())));
    // The label starts empty, so the first paint always sets it; later paints skip the work unless
    // the text has changed. The font returns to full size first, so that each fit starts from 18
    // points.
    if (title != title_->text()) {
        title_->setText(title);
        title_->setFont(layout::ArialFont(18, true, true));
        layout::FitToWidth(title_);
    }
}

void HighScoreWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // This event arrives on losing activation as well as on gaining it; the second test keeps only
    // the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) OnHighScoreWindowPaint();
}

}  // namespace ui
