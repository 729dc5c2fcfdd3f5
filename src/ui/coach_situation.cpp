/*
 * Copies the game's state into the coach's own structures, giving a question that no longer refers
 * to the game.
 */
#include "ui/coach_situation.h"

#include <algorithm>

#include "game/game.h"
#include "settings/settings.h"

namespace ui {

coach::Sheet SheetOf(const game::Game& g) {
    coach::Sheet sheet;
    sheet.values = g.valueTable();
    sheet.columnCount = g.columnCount();
    // Boxes count from 1; entry 0 keeps its initial value.
    for (int b = 1; b <= game::kBoxCount; ++b) {
        sheet.filled[b] = g.sheet().filled(b);
        sheet.score[b] = g.sheet().score(b);
    }
    return sheet;
}

std::optional<coach::Situation> SituationOf(const game::Game& g) {
    if (g.dealPhase() != 3) return std::nullopt;
    coach::Situation s;
    s.sheet = SheetOf(g);
    for (int p = 1; p <= 5; ++p) s.hand[p - 1] = g.handCard(p);
    // Positions before nextPosition() have been dealt. With the next at 8, positions 1 to 7 are
    // looked at; five are in the hand and two are dead.
    for (int pos = 1; pos < g.deck().nextPosition() && pos <= game::kDeckSize; ++pos) {
        const int card = g.deck().card(pos);
        if (std::find(s.hand.begin(), s.hand.end(), card) == s.hand.end()) s.dead.push_back(card);
    }
    // A hand-edited limit above 9 can outlast the deck.
    s.drawsLeft =
        g.drawAvailable() ? std::max(0, g.valueTable()[settings::kDraws] - g.drawNumber() + 1) : 0;
    if (!coach::ValidHand(s.hand)) return std::nullopt;
    return s;
}

}  // namespace ui
