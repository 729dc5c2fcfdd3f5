#pragma once

#include <cstdint>
#include <vector>

#include "game/deck_order.h"
#include "records/folded_log.h"

namespace game {

inline constexpr uint32_t kFirstGameNumber = 1;
inline constexpr uint32_t kLastGameNumber = 4294967295u;

// The deck of hand `hand` (1 for the first deal) of game `number`: the deck
// in order 1..52, then the classic shuffle (ten passes, each position swapped
// with a random one) driven by a generator seeded from both numbers. The same
// two numbers always give the same deck, on every machine.
DeckCards NumberedDeck(uint32_t number, int hand);

// The numbered decks for the record, which then need not keep them.
class NumberedDeckSource : public records::DeckSource {
  public:
    std::vector<int> Deck(uint32_t number, int hand) const override;
};

// A deck order that deals a numbered game: the game sets the number and the
// hand before each shuffle.
class NumberedOrder : public DeckOrder {
  public:
    void Aim(uint32_t number, int hand) {
        number_ = number;
        hand_ = hand;
    }
    void Arrange(DeckCards& cards) override { cards = NumberedDeck(number_, hand_); }

  private:
    uint32_t number_ = kFirstGameNumber;
    int hand_ = 1;
};

// Reads a game number as the player types it: digits only (spaces around
// allowed), 1 to 4294967295. None for anything else.
bool ParseGameNumber(const char* text, uint32_t& number);

}  // namespace game
