#include "ui/card_picture.h"

#include <QPainter>

#include "platform/qt/card_images.h"
#include "ui/layout.h"

namespace ui {

CardPicture::CardPicture(platform::CardImages& images, QWidget* parent)
    : ClickArea(parent), images_(images) {
    // We fill every pixel ourselves, so the window behind need not be drawn
    // for each of the hundreds of frames of a slow deal.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CardPicture::showFace(int card) {
    face_ = card;
    back_ = 0;
    repaint();
}

void CardPicture::showBack(int design) {
    face_ = 0;
    back_ = design;
    repaint();
}

void CardPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), layout::kWindowGrey);
    const qreal dpr = devicePixelRatioF();
    const QPixmap pixmap =
        face_ != 0 ? images_.face(face_, size(), dpr) : images_.back(back_, size(), dpr);
    if (!pixmap.isNull()) painter.drawPixmap(0, 0, pixmap);
}

}  // namespace ui
