#include "platform/qt/card_drawing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>
#include <array>

namespace platform::drawing {
namespace {

const QColor kRed(0xc4, 0x12, 0x2a);
const QColor kBlack(0x16, 0x16, 0x1c);
const QColor kEdge(0x80, 0x80, 0x80);

// The shapes below are laid out in a unit square and mapped onto the box.
QPointF At(const QRectF& box, qreal x, qreal y) {
    return {box.left() + x * box.width(), box.top() + y * box.height()};
}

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
    font.setPixelSize(qMax(1, qRound(pixelHeight)));
    return font;
}

// Draws `path` upside down about the centre of `box` when `flip` is set.
void FillMaybeFlipped(QPainter& p, const QPainterPath& path, const QRectF& box, bool flip,
                      const QColor& color) {
    p.save();
    if (flip) {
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
    const QRectF pipBox(card.left() + w * 0.055, textBox.bottom() + h * 0.005, w * 0.13, w * 0.13);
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
        const qreal cx = left + (right - left) * pip.x / 2;
        const qreal cy = top + (bottom - top) * pip.y;
        const QRectF box(cx - size / 2, cy - size / 2, size, size);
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

// ---- backs ---------------------------------------------------------------
// Each design is drawn in a frame 100 units wide and `H` units high (about 140).

void DrawCrown(QPainter& p, qreal H) {
    QRadialGradient ground(QPointF(50, H / 2), H * 0.75);
    ground.setColorAt(0, QColor(0x8e, 0x12, 0x2e));
    ground.setColorAt(1, QColor(0x3c, 0x04, 0x14));
    p.fillRect(QRectF(0, 0, 100, H), ground);
    // A faint gold lattice.
    p.setPen(QPen(QColor(255, 214, 110, 55), 0.8));
    for (qreal d = -H; d < 100 + H; d += 9) {
        p.drawLine(QPointF(d, 0), QPointF(d + H, H));
        p.drawLine(QPointF(d, H), QPointF(d + H, 0));
    }
    const QColor gold(0xe8, 0xb8, 0x30);
    const QColor goldDark(0x7a, 0x50, 0x00);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 1.6));
    p.drawRoundedRect(QRectF(4, 4, 92, H - 8), 4, 4);
    p.setPen(QPen(gold, 0.7));
    p.drawRoundedRect(QRectF(7, 7, 86, H - 14), 3, 3);

    const qreal y0 = H / 2 - 22;  // top of the crown's points
    QPainterPath body;
    body.moveTo(18, y0 + 44);
    body.lineTo(14, y0 + 6);
    body.lineTo(31, y0 + 26);
    body.lineTo(36, y0 + 2);
    body.lineTo(50, y0 + 20);
    body.lineTo(64, y0 + 2);
    body.lineTo(69, y0 + 26);
    body.lineTo(86, y0 + 6);
    body.lineTo(82, y0 + 44);
    body.closeSubpath();
    // The tall middle point.
    QPainterPath middle;
    middle.moveTo(42, y0 + 30);
    middle.lineTo(50, y0 - 2);
    middle.lineTo(58, y0 + 30);
    middle.closeSubpath();
    body = body.united(middle);
    QLinearGradient metal(QPointF(0, y0), QPointF(0, y0 + 50));
    metal.setColorAt(0, QColor(0xff, 0xf1, 0x9a));
    metal.setColorAt(0.55, gold);
    metal.setColorAt(1, QColor(0xa8, 0x74, 0x10));
    p.setPen(QPen(goldDark, 1.2));
    p.setBrush(metal);
    p.drawPath(body);
    // Band.
    const QRectF band(16, y0 + 38, 68, 12);
    p.drawRoundedRect(band, 2, 2);
    // Pearls on the points.
    p.setBrush(QColor(0xfb, 0xf6, 0xe8));
    p.setPen(QPen(goldDark, 0.8));
    for (const QPointF& tip : {QPointF(14, y0 + 6), QPointF(36, y0 + 2), QPointF(50, y0 - 3),
                               QPointF(64, y0 + 2), QPointF(86, y0 + 6)}) {
        p.drawEllipse(tip, 3.6, 3.6);
    }
    // Jewels on the band.
    p.setPen(QPen(QColor(40, 0, 0), 0.6));
    p.setBrush(QColor(0xd8, 0x10, 0x30));
    p.drawEllipse(QPointF(50, y0 + 44), 5, 4);
    p.setBrush(QColor(0x1a, 0x6c, 0xd8));
    p.drawEllipse(QPointF(31, y0 + 44), 3.4, 3.4);
    p.drawEllipse(QPointF(69, y0 + 44), 3.4, 3.4);
    p.setBrush(QColor(0x18, 0xa0, 0x50));
    p.drawEllipse(QPointF(22, y0 + 44), 2.2, 2.2);
    p.drawEllipse(QPointF(78, y0 + 44), 2.2, 2.2);
    // Small gleams.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(QPointF(48.5, y0 + 42.6), 1.4, 1.0);
}

void DrawButterfly(QPainter& p, qreal H) {
    QLinearGradient sky(QPointF(0, 0), QPointF(0, H));
    sky.setColorAt(0, QColor(0xc8, 0xec, 0xff));
    sky.setColorAt(1, QColor(0x58, 0xa8, 0xe0));
    p.fillRect(QRectF(0, 0, 100, H), sky);
    // A few flowers in the grass along the bottom.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5c, 0xa8, 0x3c));
    p.drawEllipse(QPointF(50, H + 30), 90, 42);
    for (const QPointF& c : {QPointF(15, H - 10), QPointF(82, H - 14), QPointF(62, H - 6)}) {
        p.setBrush(QColor(0xff, 0xff, 0xff));
        for (int i = 0; i < 5; ++i) {
            const qreal a = i * 2 * M_PI / 5;
            p.drawEllipse(c + QPointF(3 * qCos(a), 3 * qSin(a)), 2.2, 2.2);
        }
        p.setBrush(QColor(0xff, 0xd0, 0x20));
        p.drawEllipse(c, 1.8, 1.8);
    }

    const qreal cy = H / 2 - 4;
    const QColor orange(0xf2, 0x84, 0x14);
    const QColor deep(0xc8, 0x3c, 0x0c);
    const QColor vein(0x1c, 0x10, 0x08);
    for (int side = 0; side < 2; ++side) {
        p.save();
        if (side == 1) {
            p.translate(100, 0);
            p.scale(-1, 1);
        }
        QPainterPath upper;
        upper.moveTo(48, cy - 2);
        upper.cubicTo(40, cy - 30, 14, cy - 44, 6, cy - 32);
        upper.cubicTo(0, cy - 20, 10, cy + 2, 48, cy + 3);
        upper.closeSubpath();
        QPainterPath lower;
        lower.moveTo(48, cy + 3);
        lower.cubicTo(22, cy + 2, 10, cy + 20, 18, cy + 34);
        lower.cubicTo(26, cy + 46, 42, cy + 34, 48.5, cy + 12);
        lower.closeSubpath();
        for (const QPainterPath* wing : {&upper, &lower}) {
            QRadialGradient g(QPointF(44, cy), 44);
            g.setColorAt(0, QColor(0xff, 0xc0, 0x40));
            g.setColorAt(0.6, orange);
            g.setColorAt(1, deep);
            p.setBrush(g);
            p.setPen(QPen(vein, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(*wing);
        }
        // Veins.
        p.setPen(QPen(vein, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath veins;
        veins.moveTo(47, cy);
        veins.quadTo(30, cy - 14, 12, cy - 28);
        veins.moveTo(47, cy + 1);
        veins.quadTo(28, cy - 4, 8, cy - 14);
        veins.moveTo(47, cy + 5);
        veins.quadTo(32, cy + 14, 22, cy + 32);
        veins.moveTo(47, cy + 6);
        veins.quadTo(40, cy + 22, 36, cy + 36);
        p.drawPath(veins);
        // White spots along the dark rim.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xff, 0xf4));
        for (const QPointF& s : {QPointF(9, cy - 30), QPointF(6, cy - 22), QPointF(7, cy - 12),
                                 QPointF(17, cy - 37), QPointF(26, cy - 38), QPointF(19, cy + 28),
                                 QPointF(24, cy + 36), QPointF(33, cy + 37)}) {
            p.drawEllipse(s, 1.3, 1.3);
        }
        // Antenna.
        p.setPen(QPen(vein, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath antenna;
        antenna.moveTo(49, cy - 14);
        antenna.quadTo(46, cy - 28, 38, cy - 34);
        p.drawPath(antenna);
        p.setPen(Qt::NoPen);
        p.setBrush(vein);
        p.drawEllipse(QPointF(38, cy - 34), 1.8, 1.8);
        p.restore();
    }
    // Body.
    p.setPen(Qt::NoPen);
    p.setBrush(vein);
    p.drawEllipse(QPointF(50, cy + 6), 3, 20);
    p.drawEllipse(QPointF(50, cy - 14), 3.4, 3.4);
}

void DrawMonroe(QPainter& p, qreal H) {
    // Pop-art ground: flat magenta with a halftone of paler dots.
    p.fillRect(QRectF(0, 0, 100, H), QColor(0xf0, 0x2c, 0x8c));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x7c, 0xc0));
    for (int row = 0; row * 6 < H + 6; ++row) {
        for (int col = 0; col < 18; ++col) {
            const qreal x = col * 6 + (row % 2 ? 3 : 0);
            p.drawEllipse(QPointF(x, row * 6), 1.4, 1.4);
        }
    }
    const QColor ink(0x14, 0x0c, 0x10);
    const QColor skin(0xff, 0xc4, 0x9c);
    const QColor hair(0xff, 0xe4, 0x48);
    const QColor hairShade(0xe8, 0xb4, 0x18);
    const qreal cx = 50;
    const qreal cy = H / 2 - 2;  // centre of the face

    // Neck and bare shoulders.
    QPainterPath shoulders;
    shoulders.moveTo(cx - 8, cy + 18);
    shoulders.cubicTo(cx - 8, cy + 26, cx - 9, cy + 31, cx - 12, cy + 34);
    shoulders.cubicTo(cx - 28, cy + 38, cx - 42, cy + 46, cx - 46, H + 2);
    shoulders.lineTo(cx + 46, H + 2);
    shoulders.cubicTo(cx + 42, cy + 46, cx + 28, cy + 38, cx + 12, cy + 34);
    shoulders.cubicTo(cx + 9, cy + 31, cx + 8, cy + 26, cx + 8, cy + 18);
    shoulders.closeSubpath();
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(skin);
    p.drawPath(shoulders);
    // Shadow under the chin.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xec, 0x98, 0x78));
    QPainterPath chinShadow;
    chinShadow.moveTo(cx - 8.5, cy + 22);
    chinShadow.quadTo(cx, cy + 31, cx + 8.5, cy + 22);
    chinShadow.lineTo(cx + 8.5, cy + 18);
    chinShadow.lineTo(cx - 8.5, cy + 18);
    chinShadow.closeSubpath();
    p.drawPath(chinShadow);

    // Hair behind the face: a cloud of curls.
    p.setPen(QPen(ink, 1.4));
    p.setBrush(hair);
    QPainterPath back;
    for (const auto& c : std::array<std::array<qreal, 3>, 11>{{{-20, -20, 13},
                                                               {-8, -31, 13},
                                                               {7, -32, 13},
                                                               {20, -23, 12},
                                                               {27, -10, 10},
                                                               {-27, -7, 11},
                                                               {27, 3, 9},
                                                               {-27, 6, 10},
                                                               {24, 13, 8},
                                                               {-23, 17, 8},
                                                               {19, 20, 6}}}) {
        back.addEllipse(QPointF(cx + c[0], cy + c[1]), c[2], c[2]);
    }
    back.setFillRule(Qt::WindingFill);
    p.drawPath(back.simplified());

    // Face: wide cheekbones, soft chin.
    QPainterPath face;
    face.moveTo(cx, cy - 23);
    face.cubicTo(cx + 15, cy - 23, cx + 19, cy - 10, cx + 18.5, cy + 1);
    face.cubicTo(cx + 18, cy + 13, cx + 9, cy + 24, cx, cy + 24);
    face.cubicTo(cx - 9, cy + 24, cx - 18, cy + 13, cx - 18.5, cy + 1);
    face.cubicTo(cx - 19, cy - 10, cx - 15, cy - 23, cx, cy - 23);
    p.setPen(QPen(ink, 1.6));
    p.setBrush(skin);
    p.drawPath(face);

    // Short curls over the forehead, heaped to her right.
    p.setPen(QPen(ink, 1.3));
    p.setBrush(hair);
    QPainterPath fringe;
    for (const auto& c : std::array<std::array<qreal, 3>, 5>{
             {{-13, -19, 7.5}, {-3, -24, 7.5}, {7, -24, 6.5}, {15, -18.5, 5.5}, {-18, -11, 5}}}) {
        fringe.addEllipse(QPointF(cx + c[0], cy + c[1]), c[2], c[2]);
    }
    fringe.setFillRule(Qt::WindingFill);
    p.drawPath(fringe.simplified());
    p.setPen(QPen(hairShade, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath waves;
    waves.moveTo(cx - 16, cy - 21);
    waves.quadTo(cx - 12, cy - 25, cx - 8, cy - 21);
    waves.moveTo(cx - 6, cy - 26);
    waves.quadTo(cx - 2, cy - 30, cx + 2, cy - 26);
    waves.moveTo(cx + 5, cy - 26);
    waves.quadTo(cx + 8, cy - 29, cx + 11, cy - 25);
    waves.moveTo(cx - 30, cy - 8);
    waves.quadTo(cx - 32, cy + 2, cx - 28, cy + 10);
    waves.moveTo(cx + 30, cy - 6);
    waves.quadTo(cx + 32, cy + 3, cx + 28, cy + 10);
    waves.moveTo(cx - 14, cy - 36);
    waves.quadTo(cx - 2, cy - 42, cx + 10, cy - 38);
    p.drawPath(waves);

    // Eyes: heavy lids in turquoise, half closed, with lashes.
    for (int side = -1; side <= 1; side += 2) {
        const qreal ex = cx + side * 8;
        const qreal ey = cy - 2;
        QPainterPath lid;
        lid.moveTo(ex - 6, ey + 1);
        lid.cubicTo(ex - 4, ey - 6, ex + 4, ey - 6, ex + 6, ey + 1);
        lid.cubicTo(ex + 3, ey - 1, ex - 3, ey - 1, ex - 6, ey + 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2c, 0xc8, 0xc8));
        p.drawPath(lid);
        // White of the eye below the lid, with the iris.
        QPainterPath eye;
        eye.moveTo(ex - 6, ey + 1);
        eye.cubicTo(ex - 3, ey - 1, ex + 3, ey - 1, ex + 6, ey + 1);
        eye.cubicTo(ex + 3, ey + 3.5, ex - 3, ey + 3.5, ex - 6, ey + 1);
        p.setBrush(Qt::white);
        p.drawPath(eye);
        p.setBrush(QColor(0x30, 0x60, 0x90));
        p.save();
        p.setClipPath(eye);
        p.drawEllipse(QPointF(ex + side * 0.5, ey + 1.6), 2.2, 2.2);
        p.restore();
        // Lash line and lashes.
        p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath lash;
        lash.moveTo(ex - 6.5, ey + 1.4);
        lash.cubicTo(ex - 3, ey - 1, ex + 3, ey - 1, ex + 6.5, ey + 1.4);
        p.drawPath(lash);
        p.setPen(QPen(ink, 0.9, Qt::SolidLine, Qt::RoundCap));
        const qreal outer = ex + side * 6.5;
        p.drawLine(QPointF(outer, ey + 1.4), QPointF(outer + side * 2.0, ey - 0.8));
        p.drawLine(QPointF(ex + side * 4, ey + 0.1), QPointF(ex + side * 5.2, ey - 2.2));
        // Brow, high and arched.
        p.setPen(QPen(QColor(0x6a, 0x4a, 0x20), 1.1, Qt::SolidLine, Qt::RoundCap));
        QPainterPath brow;
        brow.moveTo(ex - side * 5, ey - 6);
        brow.quadTo(ex + side * 1, ey - 11, ex + side * 7, ey - 6.5);
        p.drawPath(brow);
    }
    // Nose.
    p.setPen(QPen(QColor(0xc8, 0x70, 0x50), 1.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath nose;
    nose.moveTo(cx - 1, cy + 0.5);
    nose.quadTo(cx + 2.5, cy + 5.5, cx + 0.5, cy + 7.5);
    nose.moveTo(cx - 2.5, cy + 7.5);
    nose.quadTo(cx - 1, cy + 8.5, cx, cy + 8);
    p.drawPath(nose);
    // Lips, full and red, slightly parted.
    QPainterPath upperLip;
    upperLip.moveTo(cx - 8, cy + 13.5);
    upperLip.cubicTo(cx - 5, cy + 10, cx - 2, cy + 9.5, cx, cy + 11);
    upperLip.cubicTo(cx + 2, cy + 9.5, cx + 5, cy + 10, cx + 8, cy + 13.5);
    upperLip.cubicTo(cx + 4, cy + 13, cx - 4, cy + 13, cx - 8, cy + 13.5);
    QPainterPath lowerLip;
    lowerLip.moveTo(cx - 8, cy + 13.5);
    lowerLip.cubicTo(cx - 4, cy + 14.5, cx + 4, cy + 14.5, cx + 8, cy + 13.5);
    lowerLip.cubicTo(cx + 5, cy + 18, cx - 5, cy + 18, cx - 8, cy + 13.5);
    p.setPen(QPen(QColor(0x70, 0x00, 0x10), 0.8));
    p.setBrush(QColor(0xe0, 0x0c, 0x2c));
    p.drawPath(upperLip);
    p.drawPath(lowerLip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xff, 0xff, 160));
    p.drawEllipse(QPointF(cx + 2, cy + 15.2), 2.0, 0.7);
    // Cheeks.
    p.setBrush(QColor(0xff, 0x70, 0x80, 90));
    p.drawEllipse(QPointF(cx - 12, cy + 6.5), 4, 2.6);
    p.drawEllipse(QPointF(cx + 12, cy + 6.5), 4, 2.6);
    // The beauty mark, above the lip on her left.
    p.setBrush(ink);
    p.drawEllipse(QPointF(cx + 9.5, cy + 8.5), 1.2, 1.2);
}

void Sierpinski(QPainter& p, const QPointF& a, const QPointF& b, const QPointF& c, int depth,
                qreal H) {
    if (depth == 0) {
        const qreal t = qBound(0.0, (a.y() + b.y() + c.y()) / 3 / H, 1.0);
        // Gold at the top through orange to magenta at the bottom.
        qreal hue = 0.15 - 0.27 * t;
        if (hue < 0) hue += 1;
        p.setBrush(QColor::fromHsvF(hue, 0.8, 1.0));
        p.drawPolygon(QPolygonF({a, b, c}));
        return;
    }
    const QPointF ab = (a + b) / 2;
    const QPointF bc = (b + c) / 2;
    const QPointF ca = (c + a) / 2;
    Sierpinski(p, a, ab, ca, depth - 1, H);
    Sierpinski(p, ab, b, bc, depth - 1, H);
    Sierpinski(p, ca, bc, c, depth - 1, H);
}

void DrawFractal(QPainter& p, qreal H) {
    QRadialGradient ground(QPointF(50, H / 2), H * 0.7);
    ground.setColorAt(0, QColor(0x1c, 0x2c, 0x7c));
    ground.setColorAt(1, QColor(0x06, 0x0a, 0x2a));
    p.fillRect(QRectF(0, 0, 100, H), ground);
    p.setPen(Qt::NoPen);
    // Two triangles, point to point. As deep as the pixels allow: the smallest
    // triangles stay about three device pixels wide.
    const qreal side = 74;
    const qreal height = side * qSqrt(3) / 2;
    const qreal unit = qMax(0.01, p.deviceTransform().m11());
    int depth = 1;
    while (depth < 7 && side / (1 << (depth + 1)) * unit >= 3) ++depth;
    const qreal mid = H / 2;
    Sierpinski(p, QPointF(50, mid - height), QPointF(50 + side / 2, mid),
               QPointF(50 - side / 2, mid), depth, H);
    Sierpinski(p, QPointF(50, mid + height), QPointF(50 - side / 2, mid),
               QPointF(50 + side / 2, mid), depth, H);
}

void DrawSmiley(QPainter& p, qreal H) {
    p.fillRect(QRectF(0, 0, 100, H), QColor(0x1f, 0x5c, 0xc8));
    // Rays of lighter blue behind the face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x35, 0x78, 0xe0));
    const QPointF c(50, H / 2);
    for (int i = 0; i < 16; ++i) {
        const qreal a0 = i * 2 * M_PI / 16;
        const qreal a1 = a0 + M_PI / 16;
        p.drawPolygon(QPolygonF({c, c + QPointF(120 * qCos(a0), 120 * qSin(a0)),
                                 c + QPointF(120 * qCos(a1), 120 * qSin(a1))}));
    }
    const qreal r = 38;
    QRadialGradient yellow(c + QPointF(-12, -14), r * 1.4);
    yellow.setColorAt(0, QColor(0xff, 0xf4, 0x80));
    yellow.setColorAt(0.5, QColor(0xff, 0xd8, 0x1c));
    yellow.setColorAt(1, QColor(0xf0, 0xa8, 0x00));
    p.setPen(QPen(QColor(0x2a, 0x1a, 0x00), 2.2));
    p.setBrush(yellow);
    p.drawEllipse(c, r, r);
    const QColor ink(0x20, 0x14, 0x00);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(c + QPointF(-12, -11), 4.6, 8);
    p.drawEllipse(c + QPointF(12, -11), 4.6, 8);
    p.setPen(QPen(ink, 4.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath smile;
    smile.moveTo(c + QPointF(-23, 6));
    smile.cubicTo(c + QPointF(-16, 26), c + QPointF(16, 26), c + QPointF(23, 6));
    p.drawPath(smile);
    p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-26, 3), c + QPointF(-21, 9));
    p.drawLine(c + QPointF(26, 3), c + QPointF(21, 9));
}

void DrawGrey(QPainter& p, qreal H) {
    p.fillRect(QRectF(0, 0, 100, H), QColor(0x88, 0x88, 0x8c));
    p.setPen(QPen(QColor(0xb0, 0xb0, 0xb4), 1.4));
    for (qreal d = -H; d < 100 + H; d += 8) {
        p.drawLine(QPointF(d, 0), QPointF(d + H, H));
        p.drawLine(QPointF(d, H), QPointF(d + H, 0));
    }
    // A darker diamond in every cell of the lattice.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6c, 0x6c, 0x70));
    const qreal step = 8;
    for (int i = -20; i < 40; ++i) {
        for (int j = -20; j < 40; ++j) {
            // Cell centres of the two families of diagonals.
            const qreal x = (i + j) * step / 2 + step / 2;
            const qreal y = (j - i) * step / 2;
            if (x < -4 || x > 104 || y < -4 || y > H + 4) continue;
            p.drawPolygon(QPolygonF({QPointF(x, y - 1.8), QPointF(x + 1.8, y), QPointF(x, y + 1.8),
                                     QPointF(x - 1.8, y)}));
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xd8, 0xd8, 0xdc), 1.6));
    p.drawRect(QRectF(5, 5, 90, H - 10));
    p.setPen(QPen(QColor(0x58, 0x58, 0x5c), 0.8));
    p.drawRect(QRectF(8, 8, 84, H - 16));
}

void DrawDull(QPainter& p, qreal H) {
    p.fillRect(QRectF(0, 0, 100, H), QColor(0x7a, 0x6c, 0x48));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x64, 0x58, 0x3a), 1.2));
    p.drawRect(QRectF(6, 6, 88, H - 12));
}

}  // namespace

bool IsRedSuit(int suit) { return suit == 2 || suit == 3; }

QPainterPath SuitPath(int suit, const QRectF& box) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    switch (suit) {
        case 1: {  // clubs
            AddCircle(path, box, 0.5, 0.25, 0.215);
            AddCircle(path, box, 0.255, 0.56, 0.215);
            AddCircle(path, box, 0.745, 0.56, 0.215);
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

void DrawBack(QPainter& painter, const QRectF& card, int design) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = card.width() * 0.07;
    painter.setPen(QPen(kEdge, 1.0));
    painter.setBrush(Qt::white);
    const QRectF outline = card.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(outline, radius, radius);

    const qreal margin = card.width() * 0.06;
    const QRectF inner = card.adjusted(margin, margin, -margin, -margin);
    QPainterPath clip;
    clip.addRoundedRect(inner, radius * 0.5, radius * 0.5);
    painter.setClipPath(clip);
    const qreal scale = inner.width() / 100.0;
    const qreal H = inner.height() / scale;
    painter.translate(inner.topLeft());
    painter.scale(scale, scale);
    switch (design) {
        case 1:
            DrawCrown(painter, H);
            break;
        case 2:
            DrawButterfly(painter, H);
            break;
        case 3:
            DrawMonroe(painter, H);
            break;
        case 4:
            DrawFractal(painter, H);
            break;
        case 5:
            DrawSmiley(painter, H);
            break;
        case 6:
            DrawGrey(painter, H);
            break;
        default:
            DrawDull(painter, H);
            break;
    }
    painter.restore();
}

}  // namespace platform::drawing
