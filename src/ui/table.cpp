#include "ui/table.h"

#include <QCoreApplication>
#include <QPainter>

#include "ui/layout.h"

namespace ui {

using layout::Px;

namespace {

struct Rect {
    int left, top, width, height;
};
struct Line {
    int x1, y1, x2, y2;
};

// The black rectangles and lines of the table.
constexpr Rect kFrames[] = {
    {150, 15, 1590, 540},    // round the name
    {4050, 15, 2190, 570},   // round the grand total
    {75, 2400, 6165, 3240},  // the score sheet
};
constexpr Line kLines[] = {
    {75, 675, 6225, 675},  // the card area, four lines
    {6225, 675, 6225, 2250}, {6225, 2250, 75, 2250},
    {75, 2250, 75, 675},     {75, 4275, 3000, 4275},  // under the Aces row
    {75, 5250, 6225, 5250},                           // over the totals row
};

}  // namespace

Table::Table(QWidget* parent) : QWidget(parent) {
    layout::SetBackground(this, layout::kWindowGrey);
    // The one container a screen reader passes through to reach the controls.
    setAccessibleName(QCoreApplication::translate("Accessibility", "Card table"));
}

void Table::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, layout::LineWidth()));
    for (const Rect& r : kFrames) {
        painter.drawRect(Px(this, r.left), Px(this, r.top), Px(this, r.width) - 1,
                         Px(this, r.height) - 1);
    }
    for (const Line& l : kLines) {
        painter.drawLine(Px(this, l.x1), Px(this, l.y1), Px(this, l.x2), Px(this, l.y2));
    }
}

}  // namespace ui
