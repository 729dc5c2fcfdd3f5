/*
 * Checks the Qt message box by opening QMessageBox dialogs and answering them from code. Each
 * helper queues a zero-delay timer before it opens the box; the box's own event loop then fires
 * the timer, which copies out what is on show and presses a button, so that the blocked call can
 * return. The tests compare those copies with what the numeric style asks for, at several zoom
 * scales for the icon. The last test opens no box and samples the drawn icons directly.
 */
#include "platform/qt/qt_message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <cmath>

#include "platform/qt/message_box_icons.h"

namespace {

// These defaults are what stays if no message box was up. NoIcon is also the right answer for
// style 4, so it is the title and text, empty until copied, that give such a case away.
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
    // Queued before the box opens, because MessageBox returns only once the box is answered, too
    // late for any press after it. All the reads come before the press, which closes the box.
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
    // The icon is a field of the style, not one bit each: 48 is 16 + 32, yet it gives Warning and
    // neither Critical nor Question. 36 is 32 + 4, a question with Yes and No, and adding 256
    // moves the default to No.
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
        {4 | 256, MB::NoIcon, MB::Yes | MB::No, MB::Yes, 6},
        {4 | 256, MB::NoIcon, MB::Yes | MB::No, MB::NoButton, 7},
    };
    for (const auto& c : cases) {
        Seen seen;
        EXPECT_EQ(ShowAndAnswer(c.style, c.press, seen), c.answer) << c.style;
        EXPECT_EQ(seen.icon, c.icon) << c.style;
        EXPECT_EQ(seen.buttons, c.buttons) << c.style;
        if (c.buttons & MB::Yes) {
            EXPECT_EQ(seen.defaultButton, c.style & 256 ? MB::No : MB::Yes) << c.style;
        }
        EXPECT_EQ(seen.title, QStringLiteral("Fivelet"));
        EXPECT_EQ(seen.text, QStringLiteral("Line one\nLine two"));
    }
}

TEST(QtMessageBox, TextIsShownAsItIs) {
    Seen seen;
    ShowAndAnswer(64, QMessageBox::Ok, seen, "<b>Bob & Co</b>");
    EXPECT_EQ(seen.text, QStringLiteral("<b>Bob & Co</b>"));
    // Under Qt::AutoText, Qt would take these tags for rich text, so the format matters as well as
    // the string.
    EXPECT_EQ(seen.format, Qt::PlainText);
}

// The icon a box shows, taken while it is up, for `scale`.
QPixmap ShownIcon(int style, qreal scale, QMessageBox::Icon* kind) {
    QPixmap shown;
    QTimer::singleShot(0, [&shown, kind] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        *kind = box->icon();
        // Qt's own object name for the label that holds the icon; without a match the returned
        // pixmap stays null.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
            shown = label->pixmap();
        }
        box->button(QMessageBox::Ok)->click();
    });
    platform::QtMessageBox messages(nullptr, [scale] { return scale; });
    messages.MessageBox("Text", "Fivelet", style);
    return shown;
}

TEST(QtMessageBox, ZoomedIconsAreDrawnAtTheirSizeAndTheBoxKeepsItsKind) {
    QMessageBox::Icon classicKind = QMessageBox::NoIcon;
    const QImage classic = ShownIcon(48, 1.0, &classicKind).toImage();
    for (qreal scale : {1.25, 2.0, 3.0}) {
        QMessageBox::Icon kind = QMessageBox::NoIcon;
        const QPixmap icon = ShownIcon(48, scale, &kind);
        EXPECT_EQ(kind, QMessageBox::Warning) << scale;
        // Gives 40, 64 and 96 for the three scales, in layout units; at a device pixel ratio of 2
        // the first must hold 80 by 80 pixels.
        const int size = static_cast<int>(std::lround(32 * scale));
        EXPECT_EQ(icon.deviceIndependentSize().toSize(), QSize(size, size)) << scale;
        EXPECT_EQ(icon.size(), QSize(size, size) * icon.devicePixelRatio()) << scale;
        // Drawn, not the 32-pixel bitmap blown up.
        EXPECT_NE(icon.toImage(), classic.scaled(icon.size())) << scale;
    }
    QMessageBox::Icon kind = QMessageBox::NoIcon;
    EXPECT_EQ(
        ShownIcon(48, 1.0, &kind).toImage(),
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage())
        << "at the classic size the style's own icon";
}

TEST(QtMessageBox, EveryIconKindIsDrawnInItsColours) {
    const struct {
        QMessageBox::Icon icon;
        QColor inside;
        QPoint at;  // in a 32-unit square
    } cases[] = {
        {QMessageBox::Information, Qt::white, {22, 9}},
        {QMessageBox::Question, Qt::white, {22, 9}},
        {QMessageBox::Warning, QColor(255, 255, 0), {10, 24}},
        {QMessageBox::Critical, QColor(255, 0, 0), {15, 4}},
    };
    for (const auto& c : cases) {
        // 96 units at ratio 2 make 192 pixels, so one unit of the 32-unit square is 6 pixels: {22,
        // 9} is read at pixel (132, 54).
        const QImage image = platform::DrawMessageBoxIcon(c.icon, 96, 2.0).toImage();
        EXPECT_EQ(image.size(), QSize(192, 192));
        EXPECT_EQ(image.pixelColor(c.at * 6), c.inside) << c.icon;
        EXPECT_EQ(image.pixelColor(191, 0).alpha(), 0) << "transparent round the shape";
    }
    EXPECT_TRUE(platform::DrawMessageBoxIcon(QMessageBox::NoIcon, 32, 1).isNull());
    EXPECT_TRUE(platform::DrawMessageBoxIcon(QMessageBox::Warning, 0, 1).isNull());
}

}  // namespace
