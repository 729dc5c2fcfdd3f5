#include "ui/panel3d.h"

#include <QMetaMethod>
#include <QPainter>

#include "ui/layout.h"

namespace ui {
namespace {
const QColor kLight(255, 255, 255);
const QColor kShadow(128, 128, 128);
// A preview is dark grey and italic: told from an entered score, which is
// black and upright, and still 8:1 on white, so thin italic strokes at the
// classic size keep 4.5:1 after smoothing.
const QColor kPreviewGrey(0x4D, 0x4D, 0x4D);
// The keyboard cursor: the classic selection blue.
const QColor kCursorBlue(0x00, 0x00, 0x80);
}  // namespace

Panel3D::Panel3D(QWidget* parent) : ClickArea(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void Panel3D::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
}

void Panel3D::setBackColor(const QColor& color) {
    if (color == backColor_) return;
    backColor_ = color;
    update();
}

void Panel3D::setTextColor(const QColor& color) {
    if (color == textColor_) return;
    textColor_ = color;
    update();
}

bool Panel3D::hasClickHandler() const {
    return isSignalConnected(QMetaMethod::fromSignal(&Panel3D::clicked));
}

void Panel3D::setPreview(const QString& preview) {
    if (preview == preview_) return;
    preview_ = preview;
    update();
}

void Panel3D::setCursorShown(bool shown) {
    if (shown == cursorShown_) return;
    cursorShown_ = shown;
    update();
}

QSize Panel3D::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(caption_) + 8, metrics.height() + 4};
}

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, backColor_);
    // One pixel of bevel (more when zoomed): light along the top and left,
    // shadow along the bottom and right.
    const int w = layout::LineWidth();
    painter.fillRect(QRect(area.left(), area.top(), area.width(), w), kLight);
    painter.fillRect(QRect(area.left(), area.top(), w, area.height()), kLight);
    painter.fillRect(QRect(area.left(), area.bottom() + 1 - w, area.width(), w), kShadow);
    painter.fillRect(QRect(area.right() + 1 - w, area.top(), w, area.height()), kShadow);
    const QRect inside = area.adjusted(w, w, -w, -w);
    const QString& text = caption_.isEmpty() ? preview_ : caption_;
    if (!text.isEmpty()) {
        painter.setPen(caption_.isEmpty() ? kPreviewGrey : textColor_);
        if (caption_.isEmpty()) {
            QFont italic = font();
            italic.setItalic(true);
            painter.setFont(italic);
        }
        const QString shown =
            painter.fontMetrics().elidedText(text, Qt::ElideRight, inside.width());
        painter.drawText(inside, Qt::AlignCenter, shown);
    }
    if (cursorShown_) {
        // Two bevels thick, so it is found at a glance at every zoom step.
        const int c = 2 * w;
        painter.fillRect(inside.left(), inside.top(), inside.width(), c, kCursorBlue);
        painter.fillRect(inside.left(), inside.bottom() - c + 1, inside.width(), c, kCursorBlue);
        painter.fillRect(inside.left(), inside.top(), c, inside.height(), kCursorBlue);
        painter.fillRect(inside.right() - c + 1, inside.top(), c, inside.height(), kCursorBlue);
    }
}

}  // namespace ui
