#include "ui/name_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>

#include "game/game.h"
#include "ui/layout.h"

namespace ui {

namespace {
constexpr int kLeft = 1965, kTop = 1845, kWidth = 3180, kHeight = 1830;
// The note's room below the classic dialog: two lines of the small font.
constexpr int kNoteLeft = 150, kNoteWidth = kWidth - 2 * 150, kNoteHeight = 510;
}  // namespace

NameDialog::NameDialog(game::Game& game, QWidget* parent)
    : QDialog(parent, layout::kDialogFlags), game_(game) {
    setObjectName(QStringLiteral("Nameinput"));
    layout::SetUpDialog(this, QSize(layout::Px(this, kWidth), layout::Px(this, kHeight)));

    // Created first, so it is first in the tab order and has the focus.
    nametext_ = new QLineEdit(this);
    nametext_->setObjectName(QStringLiteral("nametext"));
    QPalette textPalette = nametext_->palette();
    textPalette.setColor(QPalette::Base, Qt::white);
    nametext_->setPalette(textPalette);
    layout::Place(nametext_, 825, 750, 1515, 315);
    // No longer than the files give back whole; a paste or a composed text is
    // cut at a character, never inside one.
    connect(nametext_, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        if (static_cast<size_t>(utf8.size()) <= game::Game::kMaxNameBytes) return;
        QString cut = text;
        while (static_cast<size_t>(cut.toUtf8().size()) > game::Game::kMaxNameBytes) {
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, cut);
            graphemes.toEnd();
            cut.truncate(graphemes.toPreviousBoundary());
        }
        nametext_->setText(cut);
    });

    auto* label = new QLabel(QStringLiteral("Input Name"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setFont(layout::ArialFont(18, true));
    layout::SetTextColour(label, layout::kTitleRed);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout::Place(label, 600, 150, 2040, 540);
    layout::FitToWidth(label);
    // A screen reader names the box after its label.
    label->setBuddy(nametext_);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("ok"));
    ok_->setDefault(true);
    layout::Place(ok_, 1200, 1335, 765, 390);
    connect(ok_, &QPushButton::clicked, this, &NameDialog::OnNameOkClick);

    if (parent != nullptr && parent->screen() != nullptr) {
        move(parent->screen()->availableGeometry().topLeft() +
             QPoint(layout::Px(this, kLeft), layout::Px(this, kTop)));
    }

    // Load: the current name, ready to be kept with Enter or typed over.
    nametext_->setText(QString::fromStdString(game_.playerName()));
    nametext_->setFocus();
    if (game_.playerName().empty()) setNote(QString::fromLatin1(kNameForNote));
}

void NameDialog::setNote(const QString& note) {
    if (note_ == nullptr) {
        note_ = new QLabel(this);
        note_->setObjectName(QStringLiteral("note"));
        note_->setFont(layout::SansFont(8.25, false));
        note_->setWordWrap(true);
        note_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        layout::Place(note_, kNoteLeft, kHeight - 90, kNoteWidth, kNoteHeight);
        setFixedSize(layout::Px(this, kWidth), layout::Px(this, kHeight - 90 + kNoteHeight));
        note_->show();
    }
    note_->setText(note);
    nametext_->setAccessibleDescription(note);
}

void NameDialog::OnNameOkClick() {
    bool close = false;
    game_.OnNameOkClick(nametext_->text().toStdString(), close);
    if (close) {
        accept();
    } else if (nametext_->text().isEmpty()) {
        setNote(QString::fromLatin1(kNameNeededNote));
        nametext_->setFocus();
    }
}

}  // namespace ui
