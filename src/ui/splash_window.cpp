#include "ui/splash_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QTransform>
#include <algorithm>

#include "platform/qt/card_images.h"
#include "settings/settings.h"
#include "ui/layout.h"

namespace ui {

namespace {

// Window and pictures, in twips.
constexpr int kLeft = 2115, kTop = 2310, kWidth = 2895, kHeight = 2790;
constexpr int kCardsLeft = 360, kCardsTop = 735, kCardsWidth = 2175, kCardsHeight = 1560;
constexpr int kCapStart = -2355, kCapTop = 2340, kCapWidth = 2460, kCapHeight = 405;
constexpr int kTitleStart = 2790, kTitleTop = 120, kTitleWidth = 2685, kTitleHeight = 600;
// Artwork sizes in pixels at 96 dpi; they grow with the screen's dpi.
constexpr QSize kCardsArt(146, 104), kCapArt(163, 23), kTitleArt(174, 34);
// Thickness of the drawn dialog frame, in twips.
constexpr int kFrame = 45;

constexpr int kStep = 50;
constexpr int kRest = 150;
constexpr int kPauseTicks = 50;

// Bold italic Times New Roman, or the serif face standing in for it.
QFont LetteringFont() {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setItalic(true);
    font.setBold(true);
    return font;
}

// `font` at the largest pixel size whose lettering of `text` fits `box`.
QFont LargestFontInBox(QFont font, const QString& text, QSize box) {
    for (int size = box.height(); size > 4; --size) {
        font.setPixelSize(size);
        QFontMetricsF metrics(font);
        QRectF bounds = metrics.tightBoundingRect(text);
        if (bounds.width() <= box.width() - 3 &&
            metrics.ascent() + metrics.descent() <= box.height() + 2)
            break;
    }
    return font;
}

QPixmap NewArt(QSize logical, qreal dpr) {
    QPixmap art(logical * dpr);
    art.setDevicePixelRatio(dpr);
    art.fill(Qt::transparent);
    return art;
}

// King of diamonds under the four aces, fanned from a point below the hand.
QPixmap DrawHand(platform::CardImages& images, QSize size, qreal dpr) {
    QPixmap art = NewArt(size, dpr);
    const int cards[] = {26, 1, 14, 27, 40};
    const qreal angles[] = {-24, -12, 0, 12, 24};
    const QSizeF card(54, 76);
    const qreal radius = 130;  // from the pivot to a card's top edge
    const QRectF local(-card.width() / 2, -radius, card.width(), card.height());

    // Fit the whole fan into the picture, whatever the card shape.
    QRectF bounds;
    for (qreal angle : angles) bounds |= QTransform().rotate(angle).mapRect(local);
    qreal scale =
        std::min((size.width() - 2) / bounds.width(), (size.height() - 2) / bounds.height());
    QTransform fit;
    fit.translate(size.width() / 2.0, size.height() / 2.0);
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());

    QPainter p(&art);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    qreal renderDpr = dpr * 2;  // rotated pictures stay sharp when drawn from a finer image
    QSize faceSize = (card * scale).toSize();
    for (int i = 0; i < 5; ++i) {
        QTransform t = QTransform().rotate(angles[i]) * fit;
        p.setTransform(t);
        QRectF target(local.topLeft(), card);
        QPixmap face = images.drawFace(cards[i], faceSize, renderDpr);
        if (face.isNull()) {
            p.setPen(Qt::black);
            p.setBrush(Qt::white);
            p.drawRoundedRect(target, 4, 4);
        } else {
            p.drawPixmap(target, face, QRectF(QPointF(0, 0), QSizeF(face.size())));
        }
    }
    // The hand is all the start shows of the deck; the table reads it again
    // for its own size.
    images.releaseDeck();
    return art;
}

QPixmap DrawCaption(QSize size, qreal dpr) {
    QPixmap art = NewArt(size, dpr);
    const QString text = QCoreApplication::translate("Splash", "A game of cards and chance");
    // The picture starts with its last few pixels inside the window; the
    // lettering keeps clear of them so nothing shows before the slide.
    const QSize lettering(size.width() * 150 / 163, size.height());
    const QFont font = LargestFontInBox(LetteringFont(), text, lettering);
    QPainter p(&art);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0xC0));
    p.drawText(QRect(QPoint(0, 0), lettering), Qt::AlignCenter, text);
    return art;
}

QPixmap DrawTitle(QSize size, qreal dpr) {
    QPixmap art = NewArt(size, dpr);
    const QString text = QStringLiteral("FIVELET");
    const int shadow = std::max(2, size.height() / 14);
    const QFont font = LargestFontInBox(LetteringFont(), text, size - QSize(shadow, shadow));
    QPainter p(&art);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QRect box(QPoint(0, 0), size - QSize(shadow, shadow));
    p.setFont(font);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawText(box.translated(shadow, shadow), Qt::AlignCenter, text);
    p.setPen(QColor(0xE0, 0, 0));
    p.drawText(box, Qt::AlignCenter, text);
    return art;
}

QLabel* NewPicture(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout::SetBackground(label, layout::kWindowGrey);
    return label;
}

}  // namespace

SplashWindow::SplashWindow(settings::SettingsStore& settings, platform::MessageBoxPort& messages,
                           platform::CardImages& images, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("splash"));
    setWindowTitle(QStringLiteral(" "));

    // OnSplashLoad: the defaults go in before the main window reads anything.
    pauseCount_ = 0;
    if (settings::IsFirstStart(settings)) settings::WriteAllDefaults(settings, messages);

    layout::SetBackground(this, layout::kWindowGrey);
    setFixedSize(layout::Px(this, kWidth), layout::Px(this, kHeight));

    // The pictures are placed in the area inside the frame, which clips them
    // as they slide in.
    client_ = new QWidget(this);
    client_->setGeometry(layout::Px(this, kFrame), layout::Px(this, kFrame),
                         width() - 2 * layout::Px(this, kFrame),
                         height() - 2 * layout::Px(this, kFrame));
    cards_ = NewPicture(client_, "cards");
    cap_ = NewPicture(client_, "cap");
    title_ = NewPicture(client_, "title");

    const qreal scale = layout::ArtScale(this);
    const qreal dpr = devicePixelRatioF();
    // The hand last: the deck may still be being read.
    cap_->setPixmap(DrawCaption((QSizeF(kCapArt) * scale).toSize(), dpr));
    title_->setPixmap(DrawTitle((QSizeF(kTitleArt) * scale).toSize(), dpr));
    cards_->setPixmap(DrawHand(images, (QSizeF(kCardsArt) * scale).toSize(), dpr));

    capLeft_ = kCapStart;
    titleLeft_ = kTitleStart;
    cards_->setGeometry(layout::Px(this, kCardsLeft), layout::Px(this, kCardsTop),
                        layout::Px(this, kCardsWidth), layout::Px(this, kCardsHeight));
    placePictures();

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(5);
    connect(timer_, &QTimer::timeout, this, &SplashWindow::OnSplashTimer);

    if (QScreen* screen = this->screen()) {
        move(screen->geometry().topLeft() +
             QPoint(layout::Px(this, kLeft), layout::Px(this, kTop)));
    }
}

void SplashWindow::placePictures() {
    cap_->setGeometry(layout::Px(this, capLeft_), layout::Px(this, kCapTop),
                      layout::Px(this, kCapWidth), layout::Px(this, kCapHeight));
    title_->setGeometry(layout::Px(this, titleLeft_), layout::Px(this, kTitleTop),
                        layout::Px(this, kTitleWidth), layout::Px(this, kTitleHeight));
}

void SplashWindow::OnSplashTimer() {
    if (handedOver_) return;
    if (capLeft_ < kRest) capLeft_ += kStep;
    if (capLeft_ >= kRest && titleLeft_ > kRest) titleLeft_ -= kStep;
    if (capLeft_ >= kRest && titleLeft_ <= kRest) ++pauseCount_;
    placePictures();
    if (pauseCount_ >= kPauseTicks) {
        timer_->stop();
        handedOver_ = true;
        close();
        emit handOver();
    }
}

void SplashWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!handedOver_ && !timer_->isActive()) timer_->start();
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    // Only the end of the animation closes the window, so the main window
    // always follows.
    if (handedOver_) {
        event->accept();
    } else {
        event->ignore();
    }
}

void SplashWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // A raised dialog frame: a dark outline, then a light and a shaded edge.
    QPainter p(this);
    const QRect outline = rect().adjusted(0, 0, -1, -1);
    p.setPen(Qt::black);
    p.drawRect(outline);
    const QRect edge = outline.adjusted(1, 1, -1, -1);
    p.setPen(Qt::white);
    p.drawLine(edge.topLeft(), edge.topRight());
    p.drawLine(edge.topLeft(), edge.bottomLeft());
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(edge.bottomLeft(), edge.bottomRight());
    p.drawLine(edge.topRight(), edge.bottomRight());
}

}  // namespace ui
