/*
 * Builds the dialog's controls from a table of entries and then keeps them equal to the model. A
 * keystroke goes through onBoxChanged() to the model, and mirrorModel() brings back all texts,
 * enabled states and the message, so a change in one field may alter others. Since writing to a
 * field raises the same signal as typing, mirroring_ marks the writes that must not go back. The
 * constructor creates every control before its first mirrorModel(), which uses them without null
 * checks.
 */
#include "ui/values_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "game/game.h"
#include "platform/qt/translation.h"
#include "settings/values_dialog_model.h"
#include "ui/layout.h"

namespace ui {

using layout::FitToWidth;
using layout::Place;
using layout::SansFont;
using layout::SetTextColour;

namespace {

// Window geometry in twips; the client area is what is left inside a
// dialog frame and caption bar of the classic size.
constexpr int kLeft = 720, kTop = 960, kWidth = 5895, kHeight = 5535;
constexpr int kFrameTwips = 60, kCaptionTwips = 300;
constexpr int kBoxWidth = 465, kBoxHeight = 285;
constexpr int kGap = 75;  // between a label's right edge and its box

// The hands are named as on the sheet; the cards and the rest are the dialog's own.
struct Entry {
    // The number ties everything together: it is the index in valbox_ and in the model, and part
    // of the object names. It must be unique and from 1 to 23, and each number up to
    // settings::kValueCount needs an entry.
    int box;
    const char* label;
    int labelLeft;
    int boxLeft;
    int top;
};

// In keyboard order: down the first column, the second, the third, then the
// bonus rule and the draws.
constexpr Entry kEntries[] = {
    {2, QT_TRANSLATE_NOOP("ValuesDialog", "Two"), 225, 1275, 1050},
    {3, QT_TRANSLATE_NOOP("ValuesDialog", "Three"), 225, 1275, 1350},
    {4, QT_TRANSLATE_NOOP("ValuesDialog", "Four"), 225, 1275, 1650},
    {5, QT_TRANSLATE_NOOP("ValuesDialog", "Five"), 225, 1275, 1950},
    {6, QT_TRANSLATE_NOOP("ValuesDialog", "Six"), 225, 1275, 2250},
    {7, QT_TRANSLATE_NOOP("ValuesDialog", "Seven"), 225, 1275, 2550},
    {8, QT_TRANSLATE_NOOP("ValuesDialog", "Eight"), 1875, 2925, 1050},
    {9, QT_TRANSLATE_NOOP("ValuesDialog", "Nine"), 1875, 2925, 1350},
    {10, QT_TRANSLATE_NOOP("ValuesDialog", "Ten"), 1875, 2925, 1650},
    {11, QT_TRANSLATE_NOOP("ValuesDialog", "Jack"), 1875, 2925, 1950},
    {12, QT_TRANSLATE_NOOP("ValuesDialog", "Queen"), 1875, 2925, 2250},
    {13, QT_TRANSLATE_NOOP("ValuesDialog", "King"), 1875, 2925, 2550},
    {1, QT_TRANSLATE_NOOP("ValuesDialog", "Ace"), 1875, 2925, 2850},
    {14, QT_TRANSLATE_NOOP("Sheet", "One Pair"), 3525, 4950, 1050},
    {15, QT_TRANSLATE_NOOP("Sheet", "Two Pairs"), 3525, 4950, 1350},
    {16, QT_TRANSLATE_NOOP("Sheet", "Prial"), 3525, 4950, 1650},
    {17, QT_TRANSLATE_NOOP("Sheet", "Full House"), 3525, 4950, 1950},
    {18, QT_TRANSLATE_NOOP("Sheet", "Run"), 3525, 4950, 2250},
    {19, QT_TRANSLATE_NOOP("Sheet", "Flush"), 3525, 4950, 2550},
    {20, QT_TRANSLATE_NOOP("Sheet", "Fivelet"), 3525, 4950, 2850},
    {21, QT_TRANSLATE_NOOP("ValuesDialog", "Bonus Requirement"), 225, 2925, 3150},
    {22, QT_TRANSLATE_NOOP("ValuesDialog", "Bonus Value"), 225, 2925, 3450},
    {23, QT_TRANSLATE_NOOP("ValuesDialog", "Number of Draws per Deal"), 225, 2925, 3975},
};

}  // namespace

ValuesDialog::ValuesDialog(game::Game& game, platform::MessageBoxPort& messages, QWidget* parent)
    : QDialog(parent, layout::kDialogFlags),
      model_(std::make_unique<settings::ValuesDialogModel>(game.ValuesDialog(messages))) {
    setObjectName(QStringLiteral("values"));
    setFont(SansFont(8.25, true));
    // The frame is taken off both sides and the caption bar off the height: 5895 - 120 = 5775 by
    // 5535 - 120 - 300 = 5115 twips remain for the controls.
    layout::SetUpDialog(this, QSize(layout::Px(this, kWidth - 2 * kFrameTwips),
                                    layout::Px(this, kHeight - 2 * kFrameTwips - kCaptionTwips)));

    const struct {
        const char* text;
        int left, top, width, height;
    } headings[] = {
        {QT_TRANSLATE_NOOP("ValuesDialog", "Configuration "), 2025, 225, 1740, 390},
        {QT_TRANSLATE_NOOP("ValuesDialog", "Card"), 525, 675, 690, 315},
        {QT_TRANSLATE_NOOP("ValuesDialog", "Hand"), 4200, 675, 690, 315},
    };
    // The bound must match the number of headings. Their texts are also the translation keys, so
    // the space at the end of "Configuration " belongs to the key.
    for (int k = 0; k < 3; ++k) {
        auto* label =
            new QLabel(QCoreApplication::translate("ValuesDialog", headings[k].text), this);
        label->setObjectName(QStringLiteral("Label2_%1").arg(k));
        label->setFont(SansFont(12, true));
        SetTextColour(label, layout::kTitleRed);
        Place(label, headings[k].left, headings[k].top, headings[k].width, headings[k].height);
        FitToWidth(label);
    }

    QWidget* previous = nullptr;
    for (const Entry& e : kEntries) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("valbox_%1").arg(e.box));
        box->setFont(SansFont(8.25, true));
        Place(box, e.boxLeft, e.top, kBoxWidth, kBoxHeight);
        // Stored by box number, not by position in the table: the Ace comes thirteenth but goes to
        // slot 1.
        valbox_[e.box] = box;

        // Boxes 14 to 20 take their names from the sheet's translations. The range must agree with
        // the context each label is marked with in the table, or the label stays untranslated.
        auto* label =
            new QLabel(QCoreApplication::translate(
                           e.box >= 14 && e.box <= 20 ? "Sheet" : "ValuesDialog", e.label),
                       this);
        // Label numbers start at 0 and box numbers at 1, so valbox_14 belongs to Label1_13.
        label->setObjectName(QStringLiteral("Label1_%1").arg(e.box - 1));
        label->setFont(SansFont(9.75, true, true));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SetTextColour(label, layout::kLabelRed);
        // Ties the label to its field, which also lets a screen reader name the field.
        label->setBuddy(box);
        // The label fills the space up to the gap before its box: for "Two", 1275 - 75 - 225 = 975
        // twips.
        Place(label, e.labelLeft, e.top, e.boxLeft - kGap - e.labelLeft, kBoxHeight);
        FitToWidth(label);

        // Tab follows the table and not the numbers: from the King (13) to the Ace (1), then to
        // One Pair (14).
        if (previous) setTabOrder(previous, box);
        previous = box;
        const int index = e.box;
        // textChanged fires for setText() as well as for typing, hence the guard in
        // onBoxChanged(). The index is captured by value because the handler runs long after this
        // loop.
        connect(box, &QLineEdit::textChanged, this, [this, index] { onBoxChanged(index); });
    }

    auto* note =
        new QLabel(QCoreApplication::translate(
                       "ValuesDialog",
                       "NB. A Value of zero means the hand is scored as the sum of the cards."),
                   this);
    note->setObjectName(QStringLiteral("Label3"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(note, 3675, 3225, 1815, 765);
    FitToWidth(note);

    ok_ = new QPushButton(QCoreApplication::translate("ValuesDialog", "OK"), this);
    ok_->setObjectName(QStringLiteral("ok"));
    ok_->setDefault(true);
    Place(ok_, 4125, 4200, 1440, 540);
    layout::FitButtonText(ok_);
    // `previous` is now the last field of the table, so Tab leads from the draws to OK.
    setTabOrder(previous, ok_);
    connect(ok_, &QPushButton::clicked, this, &ValuesDialog::onOkClicked);

    messbox_ = new QLabel(this);
    messbox_->setObjectName(QStringLiteral("messbox"));
    Place(messbox_, 150, 4500, 3540, 315);

    // Filled once per opening. Refilling at every repaint would throw away
    // what the player has typed whenever another window passes over.
    model_->OnValuesDialogPaint();
    // The signals are already connected here; mirroring_ keeps this first filling from being
    // passed to the model as if the player had typed it.
    mirrorModel();
    // Box 2 is the first entry in keyboard order.
    valbox_[2]->setFocus();

    // The position counts from the screen's own corner: on a second screen that begins at x =
    // 1920, the offset is added to 1920. Without a parent the dialog's own screen serves.
    QScreen* screen = parent ? parent->screen() : this->screen();
    if (screen)
        move(screen->geometry().topLeft() +
             QPoint(layout::Px(this, kLeft), layout::Px(this, kTop)));
}

// Defined here, where the model's type is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
ValuesDialog::~ValuesDialog() = default;

// The model gets the field's whole text at each change, even half typed, and its answer is shown
// at once.
void ValuesDialog::onBoxChanged(int index) {
    if (mirroring_) return;
    model_->SetBoxText(index, valbox_[index]->text().toStdString());
    mirrorModel();
}

// The model must handle the click before accept() closes the dialog; no other way of closing comes
// through here.
void ValuesDialog::onOkClicked() {
    model_->OnValuesOkClick();
    accept();
}

void ValuesDialog::mirrorModel() {
    // Must be cleared again on every way out: left set, it would make onBoxChanged() ignore all
    // further typing.
    mirroring_ = true;
    for (int i = 1; i <= settings::kValueCount; ++i) {
        const QString text = QString::fromStdString(model_->boxText(i));
        // Setting even an equal text would move the cursor to the end, so a player typing in the
        // middle of a number would lose the place.
        if (valbox_[i]->text() != text) valbox_[i]->setText(text);
        valbox_[i]->setEnabled(model_->boxEnabled(i));
    }
    const QString message = platform::translation::CoreText(model_->messbox());
    if (messbox_->text() != message) {
        messbox_->setText(message);
        // Fitted afresh for each message, from the dialog's own font.
        messbox_->setFont(font());
        FitToWidth(messbox_);
    }
    mirroring_ = false;
}

}  // namespace ui
