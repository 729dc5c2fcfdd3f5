#pragma once

// Our own card pictures: the plain faces used when no deck is installed, and
// the frame the seven back designs (SVG art) are shown in.

#include <QPainterPath>
#include <QRectF>

class QPainter;
class QSvgRenderer;

namespace platform::drawing {

// Suit 1..4: clubs, diamonds, hearts, spades; the symbol fills `box`.
QPainterPath SuitPath(int suit, const QRectF& box);
bool IsRedSuit(int suit);

// A whole face of rank 1..13 (ace first) of `suit`, filling `card`.
void DrawFace(QPainter& painter, const QRectF& card, int suit, int rank);

// How many depths of the fractal back the art holds, as `back_4_depth_<n>`.
inline constexpr int kFractalDepths = 6;

// The height of the inside of `card`'s white margin, where a back design
// goes, for a design 100 units wide.
qreal BackDesignHeight(const QRectF& card);

// Back design 1..7 (Crown, Butterfly, Monroe, Fractal, Smiley, Grey, Dull),
// filling `card`: the white card, and inside its margin the element
// `back_<design>` of `art`. Draws the frame alone when the art lacks it.
void DrawBack(QPainter& painter, const QRectF& card, QSvgRenderer& art, int design);

}  // namespace platform::drawing
