#pragma once

#include <array>

#include "game/sorted_hand.h"

namespace game {

// The five places on the table through a deal and its draws: which card
// lies where, which are held (face up), the draw number, and the hand as
// the scoring reads it. Positions 1..5.
class Hand {
  public:
    // A new deal: draw 1, every place face up and held, ready for its card.
    void StartDeal();
    // Ready for a draw: the draw number goes up; the released places get new cards.
    void StartDraw() { ++drawNumber_; }
    void Place(int position, int card) { cards_[position] = card; }
    // Every card placed: the sorted view is built again.
    void Sort();
    // After a draw, every place is face up and held again.
    void HoldAll();
    // The player turns the card at `position`: a face-up card goes down and
    // is released, a face-down one comes up and is held.
    void Turn(int position);
    // The pictures are turned down between hands; what is held stays.
    void TurnAllDown() { faceUp_.fill(false); }

    int card(int position) const { return cards_[position]; }
    bool faceUp(int position) const { return faceUp_[position]; }
    bool held(int position) const { return held_[position]; }
    bool allHeld() const;
    int drawNumber() const { return drawNumber_; }
    const SortedHand& sorted() const { return sorted_; }

  private:
    std::array<int, kHandSize + 1> cards_{};
    std::array<bool, kHandSize + 1> faceUp_{};
    std::array<bool, kHandSize + 1> held_{};
    int drawNumber_ = 1;
    SortedHand sorted_;
};

}  // namespace game
