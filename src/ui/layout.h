#pragma once

// Geometry and fonts shared by the game's windows: layouts are written in
// twips and the classic font names, and shown with what this machine has.

#include <QFont>

class QLabel;
class QWidget;

namespace ui::layout {

// Twips to pixels at the widget's logical DPI (15 twips a pixel at 96 dpi).
int Px(const QWidget* widget, int twips);

// Puts `widget` at a twip rectangle of its parent.
void Place(QWidget* widget, int left, int top, int width, int height);

// "MS Sans Serif", or the nearest sans-serif face installed.
QFont SansFont(qreal points, bool bold, bool italic = false);
// "Arial", or a face with the same widths when there is one, or a sans serif.
QFont ArialFont(qreal points, bool bold, bool italic = false);

// `font`, made smaller if it must be until `text` fits in `width` pixels.
QFont FittedFont(QFont font, const QString& text, int width);

// Makes a one-line label's font smaller, if it must be, until its text fits
// the label's width: a wider stand-in font must not cut the text off.
void FitToWidth(QLabel* label);

}  // namespace ui::layout
