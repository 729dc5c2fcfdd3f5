#include "platform/qt/qt_message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

namespace platform {

int QtMessageBox::MessageBox(const std::string& text, const std::string& title, int style) {
    QMessageBox box(parent_);
    box.setWindowTitle(QString::fromStdString(title));
    // A player's name may hold '<' or '&': show every text as it is.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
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
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.exec();
    if (!yesNo) return kAnswerOk;
    return box.clickedButton() == box.button(QMessageBox::Yes) ? kAnswerYes : kAnswerNo;
}

}  // namespace platform
