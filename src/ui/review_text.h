#pragma once

#include <QString>
#include <array>

#include "coach/review.h"

namespace ui {

// "the pair of eights", "the queen of hearts alone", "nothing": the cards of
// `hand` that `keep` keeps (bit i keeps hand[i]), in words.
QString KeptInWords(const std::array<int, 5>& hand, int keep);

// "8♣ 8♦ Q♥ 3♠ 5♦"
QString CardsInShort(const std::array<int, 5>& hand);

// "3.1", or "about 3.1" for an estimate.
QString PointsInWords(double points, bool exact);

// One decision in plain words, for a player who has never heard of
// expected values.
QString DecisionInWords(const coach::Decision& decision);

// The whole review as text: the totals, the biggest losses, every decision.
QString ReviewInWords(const coach::Review& review, int columnCount);

}  // namespace ui
