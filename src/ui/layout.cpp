/*
 * Turns twip layouts and point sizes into pixels and fonts at one zoom shared by all windows.
 * Place, FixSize and the fitting functions leave their unscaled input on the widget as dynamic
 * properties, and Rezoom replays those at a new zoom. To change the zoom, call SetZoomPercent
 * first and then Rezoom with the old percentage, since Rezoom scales to the value in force.
 */
#include "ui/layout.h"

#include <QDialog>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace ui::layout {

namespace {

int g_zoomPercent = 100;

// What Rezoom lays out again, kept on each widget: its twip rectangle or
// size, its font's size at 100 % and whether its text is fitted.
constexpr char kTwipGeometry[] = "fiveletTwipGeometry";
// These names are the only link between the functions that store a value and Rezoom, which reads
// it back; a widget without the property is left alone.
constexpr char kTwipSize[] = "fiveletTwipSize";
constexpr char kBasePoints[] = "fiveletBasePoints";
constexpr char kFitted[] = "fiveletFitted";
constexpr char kButtonPoints[] = "fiveletButtonPoints";

qreal Zoom() { return g_zoomPercent / 100.0; }

QFont Font(const QStringList& families, qreal points, bool bold, bool italic) {
    QFont font;
    font.setFamilies(families);
    // The hint counts only when none of the families is installed: Qt then picks some sans serif
    // face.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points * Zoom());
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
    // A child widget does not paint its own palette background unless this is set, so the colour
    // alone would not show.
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

int ZoomPercent() { return g_zoomPercent; }

void SetZoomPercent(int percent) { g_zoomPercent = percent; }

// At 150 % the zoom of 1.5 rounds to 2 pixels; below 50 % it would round to 0 and the line would
// vanish, hence the floor of 1.
int LineWidth() { return std::max(1, static_cast<int>(std::lround(Zoom()))); }

qreal DotsPerInch(const QWidget* widget) { return widget->logicalDpiX() * Zoom(); }

// At 96 dpi, 540 twips give 540 * 96 / 1440 = 36 pixels at 100 % and 54 at 150 %.
int Px(const QWidget* widget, int twips) {
    return static_cast<int>(std::lround(twips * DotsPerInch(widget) / 1440.0));
}

qreal ArtScale(const QWidget* widget) { return DotsPerInch(widget) / 96.0; }

void Place(QWidget* widget, int left, int top, int width, int height) {
    // The twips are stored, not the pixels, so repeated zooming starts from exact values and
    // rounding errors do not add up.
    widget->setProperty(kTwipGeometry, QRect(left, top, width, height));
    widget->setGeometry(Px(widget, left), Px(widget, top), Px(widget, width), Px(widget, height));
}

void FixSize(QWidget* widget, int width, int height) {
    widget->setProperty(kTwipSize, QSize(width, height));
    widget->setFixedSize(Px(widget, width), Px(widget, height));
}

void Rezoom(QWidget* root, int fromPercent) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren() leaves out the root, which may have a font and a size of its own.
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        // Widgets without a font of their own inherit their parent's and must not be given one
        // here.
        if (widget->testAttribute(Qt::WA_SetFont)) {
            QVariant base = widget->property(kBasePoints);
            if (!base.isValid()) {
                // The first time round, the base is worked back from the current font: 14.625
                // points at 150 % give 9.75. Later calls use the stored base and ignore
                // fromPercent.
                base = widget->font().pointSizeF() * 100.0 / fromPercent;
                widget->setProperty(kBasePoints, base);
            }
            QFont font = widget->font();
            font.setPointSizeF(base.toReal() * Zoom());
            widget->setFont(font);
        }
        const QVariant size = widget->property(kTwipSize);
        if (size.isValid()) FixSize(widget, size.toSize().width(), size.toSize().height());
        const QVariant rect = widget->property(kTwipGeometry);
        if (rect.isValid()) {
            const QRect r = rect.toRect();
            Place(widget, r.left(), r.top(), r.width(), r.height());
        }
    }
    // Fitting reads the new sizes, so it comes once every widget has them.
    for (QWidget* widget : widgets) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (label != nullptr && label->property(kFitted).toBool()) FitToWidth(label);
        auto* button = qobject_cast<QPushButton*>(widget);
        if (button != nullptr && button->property(kButtonPoints).isValid()) FitButtonText(button);
    }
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

// Shrinks in steps of a quarter point, scaled by the zoom, and returns the last size allowed even
// if the text is still too wide. From 9.75 points at 100 % there are 15 steps down to the floor of
// 6. The limit of 40 steps means a font loses at most 10 points.
QFont FittedFont(QFont font, const QString& text, int width, qreal floorPoints) {
    // Italic glyphs lean out past their advance; leave them a pixel or two.
    const qreal slack = font.italic() ? 2 * Zoom() : 0;
    for (int step = 0; step < 40; ++step) {
        if (QFontMetricsF(font).horizontalAdvance(text) + slack <= width) break;
        const qreal points = font.pointSizeF() - 0.25 * Zoom();
        if (points < floorPoints * Zoom()) break;
        font.setPointSizeF(points);
    }
    return font;
}

void FitToWidth(QLabel* label) {
    label->setProperty(kFitted, true);
    if (!label->wordWrap()) {
        label->setFont(FittedFont(label->font(), label->text(), label->width()));
        return;
    }
    // Far taller than a label, so that the measured height covers all the wrapped lines.
    const QRect unbounded(0, 0, label->width(), 10000);
    auto fits = [&](const QFont& font) {
        const QRect needed =
            QFontMetrics(font).boundingRect(unbounded, Qt::TextWordWrap, label->text());
        // A word longer than the line runs past the right edge.
        return needed.height() <= label->height() && needed.width() <= label->width();
    };
    QFont font = label->font();
    while (font.pointSizeF() > 6 * Zoom() && !fits(font)) {
        font.setPointSizeF(font.pointSizeF() - 0.25 * Zoom());
    }
    label->setFont(font);
}

// Margin and frame count on both sides: a button 100 wide with a margin of 6 and a frame of 2
// leaves 84.
int ButtonTextRoom(const QPushButton* button) {
    const QStyle* style = button->style();
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return button->width() - 2 * (margin + frame);
}

void FitButtonText(QPushButton* button) {
    QVariant base = button->property(kButtonPoints);
    if (!base.isValid()) {
        // The first call must come while the font still has its full size at the zoom in force,
        // because that size becomes the base for every later fit.
        base = button->font().pointSizeF() / Zoom();
        button->setProperty(kButtonPoints, base);
    }
    QFont font = button->font();
    font.setPointSizeF(base.toReal() * Zoom());
    // The mnemonic's marker takes no room; a doubled one stands for itself.
    QString text = button->text();
    // "Save && E&xit" is measured as "Save & Exit": the doubled marker is parked as a control
    // character while the single ones are removed, then put back as one ampersand.
    text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'));
    text.replace(QLatin1String("\x01"), QLatin1String("&"));
    font = FittedFont(font, text, ButtonTextRoom(button));
    // Setting an equal font again would cost a needless style and layout pass.
    if (font != button->font()) button->setFont(font);
}

}  // namespace ui::layout
