/*
 * Rebuilds a played game from its event list in one pass, keeping a deck and a turn for each hand,
 * where a later event overrides an earlier one. Afterwards the decks are laid out in hand order,
 * with gaps filled from the game number, and the turns are cut after the last hand dealt.
 */
#include "coach/recorded_game.h"

#include <algorithm>

#include "game/numbered_deal.h"

namespace coach {

namespace {

void TakeValues(const records::Event& e, settings::ValueTable& values) {
    // A list of another length changes nothing, so the values already there stand. The record
    // counts from 0, the table from 1.
    if (e.values.size() != static_cast<size_t>(settings::kValueCount)) return;
    for (int i = 1; i <= settings::kValueCount; ++i) values[i] = e.values[i - 1];
}

// The record keeps a deck only as far as the hand can reach; the rest,
// which no draw takes, is filled with the missing cards in order.
std::optional<ReviewDeck> CompletedDeck(const std::vector<int>& cards) {
    if (cards.size() < 5 || cards.size() > 52) return std::nullopt;
    std::array<bool, 53> seen{};
    ReviewDeck deck{};
    size_t at = 0;
    for (int c : cards) {
        if (c < 1 || c > 52 || seen[c]) return std::nullopt;
        seen[c] = true;
        deck[at++] = c;
    }
    // The recorded cards are distinct, so this fills the deck to exactly 52: after 10 recorded
    // cards, places 10 to 51.
    for (int c = 1; c <= 52; ++c)
        if (!seen[c]) deck[at++] = c;
    return deck;
}

}  // namespace

std::optional<ReviewGame> ReviewGameOf(const std::vector<records::Event>& events) {
    if (events.empty() || events.front().kind != records::EventKind::kStart) return std::nullopt;
    const records::Event& start = events.front();
    ReviewGame game;
    TakeValues(start, game.values);
    game.columnCount = std::clamp(start.columns, 1, 3);
    const int hands = 13 * game.columnCount;
    std::vector<std::optional<ReviewDeck>> decks(hands);
    std::vector<ReviewTurn> turns(hands);
    int dealt = 0;
    for (const records::Event& e : events) {
        const bool inRange = e.hand >= 1 && e.hand <= hands;
        switch (e.kind) {
            case records::EventKind::kValues:
                // One table serves the whole game, so the last values event also governs hands
                // dealt before it.
                TakeValues(e, game.values);
                break;
            case records::EventKind::kDeal: {
                if (!inRange) break;
                std::optional<ReviewDeck> deck = CompletedDeck(e.deck);
                // A rejected deck leaves the hand's earlier deck and turn as they were and does
                // not raise dealt.
                if (!deck) break;
                decks[e.hand - 1] = deck;
                // Dealing a hand again drops the holds and box read for it before.
                turns[e.hand - 1] = {};
                dealt = std::max(dealt, e.hand);
                break;
            }
            case records::EventKind::kDraw: {
                if (!inRange) break;
                // Positions name the cards exchanged, and each clears its bit: 2 and 4 turn 31
                // into 21.
                int keep = 31;
                for (int p : e.positions)
                    if (p >= 1 && p <= 5) keep &= ~(1 << (p - 1));
                turns[e.hand - 1].keeps.push_back(keep);
                break;
            }
            case records::EventKind::kEntry:
                if (inRange) turns[e.hand - 1].box = e.box;
                break;
            case records::EventKind::kUndo:
                // The hand taken back is the one whose entry emptied this box.
                for (ReviewTurn& t : turns)
                    if (t.box == e.box) t.box = 0;
                break;
            default:
                break;
        }
    }
    // Decks in order: the dealt ones as recorded, the rest from the number.
    for (int h = 1; h <= hands; ++h) {
        if (decks[h - 1]) {
            game.decks.push_back(*decks[h - 1]);
        } else if (start.gameNumber != 0) {
            const game::DeckCards cards = game::NumberedDeck(start.gameNumber, h);
            ReviewDeck d;
            // Element 0 is skipped, since a ReviewDeck begins with the first card dealt.
            std::copy(cards.begin() + 1, cards.end(), d.begin());
            game.decks.push_back(d);
        } else {
            // Stopping at the first gap keeps decks[h - 1] the deck of hand h.
            break;
        }
    }
    game.turns.assign(turns.begin(), turns.begin() + std::min<int>(dealt, hands));
    return game;
}

}  // namespace coach
