#pragma once

// Our own vector drawings of card pictures: the plain faces used when no deck
// is installed, and the seven back designs.

#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace platform::drawing {

// Suit 1..4: clubs, diamonds, hearts, spades; the symbol fills `box`.
QPainterPath SuitPath(int suit, const QRectF& box);
bool IsRedSuit(int suit);

// A whole face of rank 1..13 (ace first) of `suit`, filling `card`.
void DrawFace(QPainter& painter, const QRectF& card, int suit, int rank);

// Back design 1..7 (Crown, Butterfly, Monroe, Fractal, Smiley, Grey, Dull), filling `card`.
void DrawBack(QPainter& painter, const QRectF& card, int design);

}  // namespace platform::drawing
