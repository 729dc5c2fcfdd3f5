#include "ui/layout.h"

#include <QDialog>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPalette>
#include <QStringList>
#include <QWidget>
#include <cmath>

namespace ui::layout {

namespace {

QFont Font(const QStringList& families, qreal points, bool bold, bool italic) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Faces with Arial's widths; most machines have one of them.
const QStringList& ArialLike() {
    static const QStringList families = {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                         QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                                         QStringLiteral("Helvetica")};
    return families;
}

}  // namespace

void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void SetUpDialog(QDialog* dialog, QSize size) {
    dialog->setWindowTitle(QStringLiteral("Fivelet"));
    SetBackground(dialog, kWindowGrey);
    dialog->setFixedSize(size);
}

qreal DotsPerInch(const QWidget* widget) { return widget->logicalDpiX(); }

int Px(const QWidget* widget, int twips) {
    return static_cast<int>(std::lround(twips * DotsPerInch(widget) / 1440.0));
}

qreal ArtScale(const QWidget* widget) { return DotsPerInch(widget) / 96.0; }

void Place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(Px(widget, left), Px(widget, top), Px(widget, width), Px(widget, height));
}

QFont SansFont(qreal points, bool bold, bool italic) {
    // Stand-ins as narrow as the classic face come first: the layouts' label
    // widths were made for it.
    const QStringList families =
        QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")} +
        ArialLike() + QStringList{QStringLiteral("DejaVu Sans")};
    return Font(families, points, bold, italic);
}

QFont ArialFont(qreal points, bool bold, bool italic) {
    return Font(ArialLike(), points, bold, italic);
}

QFont FittedFont(QFont font, const QString& text, int width) {
    // Italic glyphs lean out past their advance; leave them a pixel or two.
    const qreal slack = font.italic() ? 2 : 0;
    for (int step = 0; step < 40; ++step) {
        if (QFontMetricsF(font).horizontalAdvance(text) + slack <= width) break;
        const qreal points = font.pointSizeF() - 0.25;
        if (points < 6) break;
        font.setPointSizeF(points);
    }
    return font;
}

void FitToWidth(QLabel* label) {
    if (!label->wordWrap()) {
        label->setFont(FittedFont(label->font(), label->text(), label->width()));
        return;
    }
    const QRect unbounded(0, 0, label->width(), 10000);
    auto fits = [&](const QFont& font) {
        const QRect needed =
            QFontMetrics(font).boundingRect(unbounded, Qt::TextWordWrap, label->text());
        return needed.height() <= label->height();
    };
    QFont font = label->font();
    while (font.pointSizeF() > 6 && !fits(font)) font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

}  // namespace ui::layout
