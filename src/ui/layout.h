#pragma once

// Geometry, colours and fonts shared by the game's windows: layouts are
// written in twips and the classic font names, and shown with what this
// machine has.

#include <QColor>
#include <QFont>
#include <QSize>
#include <Qt>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace ui::layout {

// The light grey behind every window, and the reds of labels and titles.
inline constexpr QColor kWindowGrey(0xC0, 0xC0, 0xC0);
inline constexpr QColor kLabelRed(0x80, 0x00, 0x00);
inline constexpr QColor kTitleRed(0xFF, 0x00, 0x00);

// A captioned dialog with a close box that cannot be resized.
inline constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                Qt::WindowCloseButtonHint;

// Fills `widget`'s background with `colour`.
void SetBackground(QWidget* widget, const QColor& colour);
// The colour `widget` (a label) draws its text in.
void SetTextColour(QWidget* widget, const QColor& colour);
// The game's dialogs: titled "Fivelet", grey, `size` pixels and no other.
void SetUpDialog(QDialog* dialog, QSize size);

// The zoom in force, in percent; 100 is the classic size. The twip measures,
// the artwork scale and the point sizes of the fonts made below all follow
// it. Windows made afterwards are made at it; Rezoom brings open ones along.
int ZoomPercent();
void SetZoomPercent(int percent);

// How many pixels wide a one-pixel line or bevel of the classic windows is
// drawn at the zoom in force: 1 at 100 and 125 %, 3 at 300 %.
int LineWidth();

// The dots per inch every twip measure of `widget` is shown at: its screen's
// logical DPI. Each conversion from twips or 96-dpi artwork sizes to pixels
// goes through here, so a scale applied here applies to all the windows.
qreal DotsPerInch(const QWidget* widget);

// Twips to pixels at DotsPerInch() (15 twips a pixel at 96 dpi).
int Px(const QWidget* widget, int twips);

// How many pixels one pixel of artwork drawn for 96 dpi takes on `widget`.
qreal ArtScale(const QWidget* widget);

// Puts `widget` at a twip rectangle of its parent.
void Place(QWidget* widget, int left, int top, int width, int height);
// Fixes `widget` to a twip size.
void FixSize(QWidget* widget, int width, int height);

// Lays `root` and its children, made or last laid out at `fromPercent`, out
// again at the zoom in force: what Place and FixSize put, the size of every
// font set on a widget, and the fit of FitToWidth's labels.
void Rezoom(QWidget* root, int fromPercent);

// "MS Sans Serif", or a face of about its widths, or a sans serif.
QFont SansFont(qreal points, bool bold, bool italic = false);
// "Arial", or a face with the same widths when there is one, or a sans serif.
QFont ArialFont(qreal points, bool bold, bool italic = false);

// `font`, made smaller if it must be until `text` fits in `width` pixels, but
// not below `floorPoints` (at 100 %).
QFont FittedFont(QFont font, const QString& text, int width, qreal floorPoints = 6);

// Makes a label's font smaller, if it must be, until its text fits: a
// one-line label's width, or a word-wrapped label's lines its height. A
// wider stand-in font must not cut the text off.
void FitToWidth(QLabel* label);

// The width a push button's caption may take inside its bevel and margins.
int ButtonTextRoom(const QPushButton* button);

// Makes a fixed-size button's font smaller, if it must be, until its caption
// fits; a shorter caption later gets the font back at its own size. Call it
// after every change of the caption; Rezoom fits it again.
void FitButtonText(QPushButton* button);

}  // namespace ui::layout
