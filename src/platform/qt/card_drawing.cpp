/*
 * Paints the faces and back frame of a card with QPainter, every measure a fraction of the card or
 * box so that one set of numbers serves all sizes. DrawFace lays down the white card, then the
 * corner indices, then either pips or a court panel, each layer over the one before. The symbols
 * all come from SuitPath as outlines already placed in their box. DrawBack and BackDesignHeight
 * share one margin rule, so the shape measured is the shape drawn. The public drawing functions
 * save and restore the painter, which lets the helpers between leave pen, brush and font changed.
 */
#include "platform/qt/card_drawing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>
#include <array>

namespace platform::drawing {
namespace {

const QColor kRed(0xc4, 0x12, 0x2a);
const QColor kBlack(0x16, 0x16, 0x1c);
const QColor kEdge(0x80, 0x80, 0x80);

// The shapes below are laid out in a unit square and mapped onto the box.
QPointF At(const QRectF& box, qreal x, qreal y) {
    // Values outside 0..1 are allowed and land outside the box; the heart uses control points at
    // -0.08 and 1.08 to round its sides.
    return {box.left() + x * box.width(), box.top() + y * box.height()};
}

// The radius is scaled by width and height separately, so a box that is not square gives an
// ellipse.
void AddCircle(QPainterPath& path, const QRectF& box, qreal x, qreal y, qreal r) {
    path.addEllipse(At(box, x, y), r * box.width(), r * box.height());
}

QPainterPath Stem(const QRectF& box) {
    QPainterPath stem;
    stem.moveTo(At(box, 0.47, 0.62));
    stem.quadTo(At(box, 0.45, 0.88), At(box, 0.28, 1.0));
    stem.lineTo(At(box, 0.72, 1.0));
    stem.quadTo(At(box, 0.55, 0.88), At(box, 0.53, 0.62));
    stem.closeSubpath();
    return stem;
}

// For ranks 1 to 13 only 10 gives two characters, which is what DrawIndex tests the length for.
QString RankText(int rank) {
    switch (rank) {
        case 1:
            return QStringLiteral("A");
        case 11:
            return QStringLiteral("J");
        case 12:
            return QStringLiteral("Q");
        case 13:
            return QStringLiteral("K");
        default:
            return QString::number(rank);
    }
}

QFont BoldFont(qreal pixelHeight, bool serif = false) {
    QFont font(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    font.setBold(true);
    // Sized in the painter's own units, so text grows with the card; the floor of 1 is there
    // because Qt rejects a pixel size of zero.
    font.setPixelSize(qMax(1, qRound(pixelHeight)));
    return font;
}

// Draws `path` upside down about the centre of `box` when `flip` is set.
void FillMaybeFlipped(QPainter& p, const QPainterPath& path, const QRectF& box, bool flip,
                      const QColor& color) {
    // Without the save and restore, each turned pip would also turn the ones drawn after it.
    p.save();
    if (flip) {
        // Painter transforms reach the points last one first: the centre moves to the origin, the
        // turn happens there, and the first translate moves it back.
        p.translate(box.center());
        p.rotate(180);
        p.translate(-box.center());
    }
    p.fillPath(path, color);
    p.restore();
}

void DrawIndex(QPainter& p, const QRectF& card, int suit, int rank, const QColor& color) {
    const qreal w = card.width();
    const qreal h = card.height();
    const QString text = RankText(rank);
    QFont font = BoldFont(h * 0.15);
    if (text.size() > 1) {
        // "10" in the width of one letter.
        font.setStretch(QFont::Condensed);
        font.setLetterSpacing(QFont::PercentageSpacing, 80);
        font.setPixelSize(qMax(1, qRound(h * 0.13)));
    }
    p.setFont(font);
    p.setPen(color);
    const QRectF textBox(card.left() + w * 0.02, card.top() + h * 0.025, w * 0.2, h * 0.16);
    // Centred under the text: 0.055 + 0.13 / 2 and 0.02 + 0.2 / 2 both give 0.12 of the width.
    // Both sides use the width, to keep the pip square.
    const QRectF pipBox(card.left() + w * 0.055, textBox.bottom() + h * 0.005, w * 0.13, w * 0.13);
    // The second pass turns the whole card half round its centre, so the same two boxes land in
    // the bottom right corner, upside down.
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        if (corner == 1) {
            p.translate(card.center());
            p.rotate(180);
            p.translate(-card.center());
        }
        p.drawText(textBox, Qt::AlignHCenter | Qt::AlignVCenter, text);
        p.fillPath(SuitPath(suit, pipBox), color);
        p.restore();
    }
}

void DrawPips(QPainter& p, const QRectF& card, int suit, int rank, const QColor& color) {
    const qreal w = card.width();
    const qreal h = card.height();
    if (rank == 1) {
        const qreal size = w * 0.46;
        const QRectF box(card.center().x() - size / 2, card.center().y() - size / 2, size, size);
        p.fillPath(SuitPath(suit, box), color);
        return;
    }
    struct Pip {
        qreal x, y;  // x: 0 left, 1 middle, 2 right column; y: 0 top .. 1 bottom row
    };
    // Indexed by rank. Slots 0 and 1 are empty fillers, as the ace has returned above, and
    // DrawFace sends ranks from 11 up to DrawCourt, so 10 is the last slot needed.
    static const std::array<std::vector<Pip>, 11> layouts = {{
        {},
        {},
        {{1, 0}, {1, 1}},
        {{1, 0}, {1, 0.5}, {1, 1}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}},
        {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}},
        {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}},
        {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}},
        {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}},
        {{0, 0},
         {2, 0},
         {0, 1.0 / 3},
         {2, 1.0 / 3},
         {1, 0.5},
         {0, 2.0 / 3},
         {2, 2.0 / 3},
         {0, 1},
         {2, 1}},
        {{0, 0},
         {2, 0},
         {1, 1.0 / 6},
         {0, 1.0 / 3},
         {2, 1.0 / 3},
         {0, 2.0 / 3},
         {2, 2.0 / 3},
         {1, 5.0 / 6},
         {0, 1},
         {2, 1}},
    }};
    const qreal size = w * 0.19;
    const qreal left = card.left() + w * 0.32;
    const qreal right = card.left() + w * 0.68;
    const qreal top = card.top() + h * 0.17;
    const qreal bottom = card.top() + h * 0.83;
    for (const Pip& pip : layouts[rank]) {
        // Columns count 0 to 2, hence the halving: column 1 gives 0.32 + 0.36 / 2 = 0.5, the
        // middle of the card.
        const qreal cx = left + (right - left) * pip.x / 2;
        const qreal cy = top + (bottom - top) * pip.y;
        const QRectF box(cx - size / 2, cy - size / 2, size, size);
        // Strictly greater, so pips in the exact middle row stay upright.
        FillMaybeFlipped(p, SuitPath(suit, box), box, pip.y > 0.5, color);
    }
}

// Jack, queen and king: a framed panel with a large letter between two pips.
void DrawCourt(QPainter& p, const QRectF& card, int suit, int rank, const QColor& color) {
    const qreal w = card.width();
    const qreal h = card.height();
    const QRectF frame(card.left() + w * 0.22, card.top() + h * 0.12, w * 0.56, h * 0.76);
    QLinearGradient tint(frame.topLeft(), frame.bottomRight());
    tint.setColorAt(0, QColor(0xfb, 0xf0, 0xc8));
    tint.setColorAt(1, QColor(0xf1, 0xd9, 0x8a));
    // The line thins with the card but stops at 1 unit, reached at a width of about 67.
    p.setPen(QPen(color, qMax(1.0, w * 0.015)));
    p.setBrush(tint);
    p.drawRoundedRect(frame, w * 0.03, w * 0.03);
    const QRectF inner = frame.adjusted(w * 0.035, w * 0.035, -w * 0.035, -w * 0.035);
    p.setPen(QPen(QColor(0xb8, 0x8a, 0x2a), qMax(0.5, w * 0.008)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(inner);

    const qreal pip = w * 0.15;
    const QRectF top(frame.center().x() - pip / 2, frame.top() + h * 0.05, pip, pip);
    const QRectF bottom(frame.center().x() - pip / 2, frame.bottom() - h * 0.05 - pip, pip, pip);
    p.fillPath(SuitPath(suit, top), color);
    FillMaybeFlipped(p, SuitPath(suit, bottom), bottom, true, color);

    p.setFont(BoldFont(h * 0.3, true));
    p.setPen(color);
    p.drawText(frame, Qt::AlignCenter, RankText(rank));
}

}  // namespace

bool IsRedSuit(int suit) { return suit == 2 || suit == 3; }

QPainterPath SuitPath(int suit, const QRectF& box) {
    QPainterPath path;
    // Under the default odd-even rule, places covered twice, such as where the club's circles
    // overlap, would be left as holes.
    path.setFillRule(Qt::WindingFill);
    switch (suit) {
        case 1: {  // clubs
            AddCircle(path, box, 0.5, 0.25, 0.215);
            AddCircle(path, box, 0.255, 0.56, 0.215);
            AddCircle(path, box, 0.745, 0.56, 0.215);
            // Fills the middle: the side circles stop at 0.47 and 0.53 and the top one at 0.465,
            // which would leave a gap between them.
            AddCircle(path, box, 0.5, 0.5, 0.14);
            path.addPath(Stem(box));
            break;
        }
        case 2: {  // diamonds
            path.moveTo(At(box, 0.5, 0.0));
            path.quadTo(At(box, 0.68, 0.3), At(box, 0.9, 0.5));
            path.quadTo(At(box, 0.68, 0.7), At(box, 0.5, 1.0));
            path.quadTo(At(box, 0.32, 0.7), At(box, 0.1, 0.5));
            path.quadTo(At(box, 0.32, 0.3), At(box, 0.5, 0.0));
            path.closeSubpath();
            break;
        }
        case 3: {  // hearts
            // The right half mirrors the left about x = 0.5 (0.06 with 0.94, -0.08 with 1.08), so
            // a changed x needs its partner changed to 1 - x.
            path.moveTo(At(box, 0.5, 0.24));
            path.cubicTo(At(box, 0.48, 0.04), At(box, 0.18, -0.03), At(box, 0.06, 0.14));
            path.cubicTo(At(box, -0.08, 0.36), At(box, 0.12, 0.62), At(box, 0.5, 0.97));
            path.cubicTo(At(box, 0.88, 0.62), At(box, 1.08, 0.36), At(box, 0.94, 0.14));
            path.cubicTo(At(box, 0.82, -0.03), At(box, 0.52, 0.04), At(box, 0.5, 0.24));
            path.closeSubpath();
            break;
        }
        default: {  // spades
            path.moveTo(At(box, 0.5, 0.0));
            path.cubicTo(At(box, 0.38, 0.2), At(box, 0.0, 0.38), At(box, 0.03, 0.6));
            path.cubicTo(At(box, 0.06, 0.8), At(box, 0.36, 0.82), At(box, 0.49, 0.66));
            path.lineTo(At(box, 0.51, 0.66));
            path.cubicTo(At(box, 0.64, 0.82), At(box, 0.94, 0.8), At(box, 0.97, 0.6));
            path.cubicTo(At(box, 1.0, 0.38), At(box, 0.62, 0.2), At(box, 0.5, 0.0));
            path.closeSubpath();
            // The stem begins at 0.62, above the body's lower edge at 0.66, so the two join
            // without a seam.
            path.addPath(Stem(box));
            break;
        }
    }
    return path;
}

void DrawFace(QPainter& painter, const QRectF& card, int suit, int rank) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal radius = card.width() * 0.07;
    painter.setPen(QPen(kEdge, 1.0));
    painter.setBrush(Qt::white);
    // A pen 1 unit wide spreads half a unit to each side of its line; the inset keeps the whole
    // border inside the card.
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    const QColor color = IsRedSuit(suit) ? kRed : kBlack;
    DrawIndex(painter, card, suit, rank, color);
    if (rank >= 11) {
        DrawCourt(painter, card, suit, rank, color);
    } else {
        DrawPips(painter, card, suit, rank, color);
    }
    painter.restore();
}

namespace {
QRectF BackInside(const QRectF& card) {
    // Taken from the width for all four sides, so the white border is equally thick all round.
    const qreal margin = card.width() * 0.06;
    return card.adjusted(margin, margin, -margin, -margin);
}
}  // namespace

qreal BackDesignHeight(const QRectF& card) {
    const QRectF inner = BackInside(card);
    // A card of 100 x 140 has a margin of 6 and an inside of 88 x 128, giving about 145.5. An
    // inside without width gives 0 instead of dividing by it.
    return inner.width() > 0 ? 100 * inner.height() / inner.width() : 0;
}

void DrawBack(QPainter& painter, const QRectF& card, QSvgRenderer& art, int design) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = card.width() * 0.07;
    painter.setPen(QPen(kEdge, 1.0));
    painter.setBrush(Qt::white);
    const QRectF outline = card.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(outline, radius, radius);

    const QRectF inner = BackInside(card);
    QPainterPath clip;
    clip.addRoundedRect(inner, radius * 0.5, radius * 0.5);
    // Set before the translate and scale below, because the clip is given in card coordinates.
    painter.setClipPath(clip);
    // The designs are drawn 100 units wide in the art's view box, and
    // stretched to the card's own shape.
    const QRectF box = art.viewBoxF();
    painter.translate(inner.topLeft());
    painter.scale(inner.width() / box.width(), inner.height() / box.height());
    QString id = QStringLiteral("back_%1").arg(design);
    if (design == 4) {
        // The fractal goes as deep as the pixels allow: its smallest
        // triangles (74 units a side at depth 0) stay about three device
        // pixels wide.
        const qreal unit = qMax(0.01, painter.deviceTransform().m11());
        int depth = 1;
        while (depth < kFractalDepths && 74.0 / (1 << (depth + 1)) * unit >= 3) ++depth;
        id = QStringLiteral("back_4_depth_%1").arg(depth);
    }
    // Giving the element its own bounds as the target keeps its place and size in art units; the
    // painter's scale does the fitting.
    if (art.elementExists(id)) art.render(&painter, id, art.boundsOnElement(id));
    painter.restore();
}

}  // namespace platform::drawing
