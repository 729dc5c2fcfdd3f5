/*
 * Gives callers holding plain numbers a card's suit and rank, with compile-time checks at the
 * first and last cards.
 */
#include "game/card.h"

namespace game {

static_assert(Card(1).suit() == 1 && Card(1).rank() == 1);
static_assert(Card(13).rank() == 13 && Card(14).suit() == 2 && Card(14).rank() == 1);
static_assert(Card(kDeckSize).suit() == kSuitCount && Card(kDeckSize).rank() == kCardsPerSuit);

int SuitOf(int card) { return Card(card).suit(); }

int RankOf(int card) { return Card(card).rank(); }

}  // namespace game
