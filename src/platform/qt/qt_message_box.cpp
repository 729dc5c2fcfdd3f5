/*
 * Shows a modal Qt message box for a numeric style and turns the button pressed into a numeric
 * answer. The style is split into a flag for the default button and a kind, which picks the icon
 * and the set of buttons. The call blocks in exec() until the player answers.
 */
#include "platform/qt/qt_message_box.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <cmath>

#include "platform/qt/message_box_icons.h"

namespace platform {

namespace {
constexpr int kClassicIconSize = 32;
}  // namespace

int QtMessageBox::MessageBox(const std::string& text, const std::string& title, int fullStyle) {
    const bool defaultNo = (fullStyle & kStyleDefaultNo) != 0;
    // The switch and the yesNo test compare whole values, so the flag has to come off first; left
    // in, a question would get neither its icon nor its Yes and No.
    const int style = fullStyle & ~kStyleDefaultNo;
    QMessageBox box(parent_);
    box.setWindowTitle(QString::fromStdString(title));
    // A player's name may hold '<' or '&': show every text as it is.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    // kStyleYesNo has no case in the switch below, so it asks without an icon.
    const bool yesNo = style == kStyleYesNo || style == kStyleQuestion;
    switch (style) {
        case kStyleStop:
            box.setIcon(QMessageBox::Critical);
            break;
        case kStyleQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case kStyleExclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case kStyleInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    // Zoomed, the icon is drawn afresh at its size: the style's is a 32-pixel
    // bitmap. The kind of box stays set, for screen readers and the alert sound.
    const qreal scale = iconScale_ ? iconScale_() : 1.0;
    if (box.icon() != QMessageBox::NoIcon && scale != 1.0) {
        const int size = static_cast<int>(std::lround(kClassicIconSize * scale));
        const QPixmap pixmap = DrawMessageBoxIcon(box.icon(), size, box.devicePixelRatioF());
        // Writing to Qt's own icon label leaves box.icon() as set. setIconPixmap, used when no
        // label has that name, resets it to NoIcon.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
            label->setPixmap(pixmap);
        } else {
            box.setIconPixmap(pixmap);
        }
    }
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(defaultNo ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.exec();
    if (!yesNo) return kAnswerOk;
    // Escape or closing the window counts as the escape button, so a dismissed question answers
    // No.
    return box.clickedButton() == box.button(QMessageBox::Yes) ? kAnswerYes : kAnswerNo;
}

}  // namespace platform
