/*
 * Carries the five places through deal, draw and turn, and rebuilds the sorted view from the cards
 * lying there when Sort runs.
 */
#include "game/hand.h"

namespace game {

void Hand::StartDeal() {
    drawNumber_ = 1;
    HoldAll();
}

void Hand::Sort() {
    std::array<int, kHandSize> cards{};
    for (int p = 1; p <= kHandSize; ++p) cards[p - 1] = cards_[p];
    sorted_ = SortedHand::FromCards(cards);
}

void Hand::HoldAll() {
    for (int p = 1; p <= kHandSize; ++p) {
        held_[p] = true;
        faceUp_[p] = true;
    }
}

void Hand::Turn(int position) {
    faceUp_[position] = !faceUp_[position];
    // Held follows the new face, so a turn after TurnAllDown brings the two back in step.
    held_[position] = faceUp_[position];
}

bool Hand::allHeld() const {
    for (int p = 1; p <= kHandSize; ++p) {
        if (!held_[p]) return false;
    }
    return true;
}

}  // namespace game
