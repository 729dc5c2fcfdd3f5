/*
 * Draws a marker over another control and keeps it there. The mark is a sibling of the control it
 * covers, so both geometries use the parent's coordinates and can be copied across directly. An
 * event filter on the control calls follow() after each move or resize.
 */
#include "ui/hint_mark.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace ui {

HintMark::HintMark(QWidget* over, bool card)
    : QWidget(over->parentWidget()), over_(over), card_(card) {
    setObjectName(QStringLiteral("hint_%1").arg(over->objectName()));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    follow();
    over->installEventFilter(this);
    raise();
    show();
}

// Three pixels larger on each side, so the frame lies round the control: one of 100 by 50 at (10,
// 10) gets a mark of 106 by 56 at (7, 7).
void HintMark::follow() { setGeometry(over_->geometry().adjusted(-3, -3, 3, 3)); }

bool HintMark::eventFilter(QObject* watched, QEvent* event) {
    if (watched == over_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        follow();
    }
    return QWidget::eventFilter(watched, event);
}

void HintMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red(220, 0, 0);
    painter.setPen(QPen(red, 3));
    painter.setBrush(Qt::NoBrush);
    // Inset by half the pen's width of 3, or the widget's edge would cut off the outer half of the
    // stroke.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    if (!card_) return;
    // A down arrow in a white disc at the card's foot: turn this one down.
    const qreal d = std::min(width(), height()) * 0.34;
    const QRectF disc(width() / 2.0 - d / 2, height() - d - 6, d, d);
    painter.setPen(QPen(red, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    const QPointF c = disc.center();
    const qreal a = d * 0.28;
    const QPointF arrow[] = {
        {c.x() - a, c.y() - a * 0.5}, {c.x() + a, c.y() - a * 0.5}, {c.x(), c.y() + a}};
    painter.drawPolygon(arrow, 3);
}

}  // namespace ui
