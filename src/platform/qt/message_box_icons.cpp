/*
 * Paints message-box icons as vector shapes instead of loading bitmaps. DrawMessageBoxIcon makes a
 * transparent pixmap and scales its painter, so the helpers can work in one fixed 32-unit square
 * whatever the final size. A path from one of the shape helpers goes to DrawBody first, and the
 * letter, sign or cross is painted after it, because later painting covers earlier.
 */
#include "platform/qt/message_box_icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace platform {

namespace {

const QColor kShadow(128, 128, 128);
const QColor kInk(0, 0, 255);
// In units of the 32-unit square, so the shadow grows with the icon. The shapes leave room for it:
// the triangle ends at 29.5 on the right, its shadow at 31.
constexpr qreal kShadowOffset = 1.5;

// A round speech bubble with its tail at the bottom left, in a 32-unit square.
QPainterPath Bubble() {
    QPainterPath path;
    path.addEllipse(QRectF(1.5, 1.5, 27, 22));
    QPainterPath tail;
    tail.moveTo(8, 19);
    tail.lineTo(9, 30);
    tail.lineTo(16, 22);
    tail.closeSubpath();
    // United into one path, so the outline runs round bubble and tail without a line where they
    // overlap.
    return path.united(tail);
}

QPainterPath Triangle() {
    QPainterPath path;
    path.moveTo(15.5, 1.5);
    path.lineTo(29.5, 28.5);
    path.lineTo(1.5, 28.5);
    path.closeSubpath();
    return path;
}

QPainterPath Disc() {
    QPainterPath path;
    path.addEllipse(QPointF(15, 15), 13.5, 13.5);
    return path;
}

// A shape with a grey shadow below and to the right, and a black outline.
void DrawBody(QPainter& p, const QPainterPath& shape, const QColor& fill, bool outline) {
    p.setPen(Qt::NoPen);
    p.setBrush(kShadow);
    p.drawPath(shape.translated(kShadowOffset, kShadowOffset));
    p.setBrush(fill);
    p.setPen(outline ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
    p.drawPath(shape);
}

// A glyph of the bold sans serif, centred on `centre`, `height` units high.
void DrawGlyph(QPainter& p, QChar glyph, QPointF centre, qreal height, const QColor& colour) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // This size does not show in the result, since the outline is rescaled to `height`: a glyph
    // box 68 units high drawn 17 high gets a scale of 0.25.
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, QString(glyph));
    const QRectF box = path.boundingRect();
    const qreal scale = height / box.height();
    // The call made last acts first: the glyph's box is centred on the origin, then scaled, then
    // moved to `centre`.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale, scale);
    t.translate(-box.center().x(), -box.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(t.map(path));
}

}  // namespace

QPixmap DrawMessageBoxIcon(QMessageBox::Icon icon, int logicalSize, qreal dpr) {
    if (icon == QMessageBox::NoIcon || logicalSize <= 0 || dpr <= 0) return {};
    const int device = static_cast<int>(std::lround(logicalSize * dpr));
    QPixmap pixmap(device, device);
    pixmap.fill(Qt::transparent);
    // From here the painter counts in logical pixels, so the scale below uses logicalSize and not
    // `device`. At size 48 and dpr 2 the pixmap has 96 pixels, the scale is 1.5 and Qt adds the
    // factor 2.
    pixmap.setDevicePixelRatio(dpr);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(logicalSize / 32.0, logicalSize / 32.0);
    switch (icon) {
        case QMessageBox::Information:
            DrawBody(p, Bubble(), Qt::white, true);
            DrawGlyph(p, u'i', QPointF(15, 12.5), 17, kInk);
            break;
        case QMessageBox::Question:
            DrawBody(p, Bubble(), Qt::white, true);
            DrawGlyph(p, u'?', QPointF(15, 12.5), 16, kInk);
            break;
        case QMessageBox::Warning:
            DrawBody(p, Triangle(), QColor(255, 255, 0), true);
            DrawGlyph(p, u'!', QPointF(15.5, 18), 17, Qt::black);
            break;
        case QMessageBox::Critical: {
            DrawBody(p, Disc(), QColor(255, 0, 0), false);
            p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(9.5, 9.5), QPointF(20.5, 20.5));
            p.drawLine(QPointF(20.5, 9.5), QPointF(9.5, 20.5));
            break;
        }
        default:
            break;
    }
    return pixmap;
}

}  // namespace platform
