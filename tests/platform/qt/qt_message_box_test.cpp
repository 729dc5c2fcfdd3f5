#include "platform/qt/qt_message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

struct Seen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString text;
    QString title;
    Qt::TextFormat format = Qt::AutoText;
};

// Shows a box and, once it is up, notes what it looks like and presses `press`
// (or Escape when `press` is NoButton).
int ShowAndAnswer(int style, QMessageBox::StandardButton press, Seen& seen,
                  const std::string& text = "Line one\nLine two") {
    QTimer::singleShot(0, [&seen, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.defaultButton = box->standardButton(box->defaultButton());
        seen.text = box->text();
        seen.title = box->windowTitle();
        seen.format = box->textFormat();
        if (press == QMessageBox::NoButton) {
            box->reject();
        } else {
            box->button(press)->click();
        }
    });
    platform::QtMessageBox messages;
    return messages.MessageBox(text, "Fivelet", style);
}

TEST(QtMessageBox, StylesGiveTheirIconButtonsAndAnswers) {
    using MB = QMessageBox;
    const struct {
        int style;
        MB::Icon icon;
        MB::StandardButtons buttons;
        MB::StandardButton press;
        int answer;
    } cases[] = {
        {4, MB::NoIcon, MB::Yes | MB::No, MB::Yes, 6},
        {4, MB::NoIcon, MB::Yes | MB::No, MB::No, 7},
        {36, MB::Question, MB::Yes | MB::No, MB::Yes, 6},
        {36, MB::Question, MB::Yes | MB::No, MB::No, 7},
        {36, MB::Question, MB::Yes | MB::No, MB::NoButton, 7},  // Escape is No
        {16, MB::Critical, MB::Ok, MB::Ok, 1},
        {48, MB::Warning, MB::Ok, MB::Ok, 1},
        {64, MB::Information, MB::Ok, MB::Ok, 1},
    };
    for (const auto& c : cases) {
        Seen seen;
        EXPECT_EQ(ShowAndAnswer(c.style, c.press, seen), c.answer) << c.style;
        EXPECT_EQ(seen.icon, c.icon) << c.style;
        EXPECT_EQ(seen.buttons, c.buttons) << c.style;
        if (c.buttons & MB::Yes) {
            EXPECT_EQ(seen.defaultButton, MB::Yes) << c.style;
        }
        EXPECT_EQ(seen.title, QStringLiteral("Fivelet"));
        EXPECT_EQ(seen.text, QStringLiteral("Line one\nLine two"));
    }
}

TEST(QtMessageBox, TextIsShownAsItIs) {
    Seen seen;
    ShowAndAnswer(64, QMessageBox::Ok, seen, "<b>Bob & Co</b>");
    EXPECT_EQ(seen.text, QStringLiteral("<b>Bob & Co</b>"));
    EXPECT_EQ(seen.format, Qt::PlainText);
}

}  // namespace
