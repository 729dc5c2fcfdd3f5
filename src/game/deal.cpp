/*
 * Plays one hand from the deal to the last draw. A press of Deal either deals five cards or
 * replaces the ones turned down, then rebuilds the sorted hand and updates the button. Between
 * presses nextDeckPos holds the next undealt deck position, drawNumber the coming draw and held
 * the cards to keep. ResetDeck and then ShuffleDeck have to run before DealHand, which takes deck
 * positions 1 to 5.
 */
#include <algorithm>
#include <cmath>

#include "game/game.h"

namespace game {

namespace {

// Random faces flashed before each dealt card, by dealing speed 1..5.
constexpr int kFlickerBySpeed[6] = {0, 80, 50, 30, 15, 1};
constexpr int kDefaultSpeed = 3;

}  // namespace

void Game::ShowCardFace(int position, int cardNumber) {
    ports_.ShowCardFace(position, cardNumber);
    card[position].shownCard = cardNumber;
}

void Game::ShowCardBack(int position) {
    ports_.ShowCardBack(position, cardBack);
    card[position].shownCard = 0;
}

void Game::SetCardBack(int design) {
    // Stored before the loop because ShowCardBack reads it; only cards lying face down are
    // redrawn.
    cardBack = design;
    for (int p = 1; p <= 5; ++p) {
        if (faceUp[p] == 0) ShowCardBack(p);
    }
}

void Game::SetDealSpeed(int speed) {
    if (speed < 1 || speed > 5) speed = kDefaultSpeed;
    flickerCount = kFlickerBySpeed[speed];
}

void Game::PlaySound(const std::string& name) {
    if (soundOn == 1) ports_.PlaySound(appDir + name);
}

void Game::ResetDeck() {
    for (int n = 1; n <= kDeckSize; ++n) deck[n] = n;
    for (int p = 1; p <= 5; ++p) {
        faceUp[p] = 0;
        ShowCardBack(p);
    }
}

int Game::RandomCard() {
    // Clamped so a source that ever returns 1.0 cannot index past the deck.
    const int r = 1 + static_cast<int>(std::floor(random_.Next() * kDeckSize));
    return std::clamp(r, 1, kDeckSize);
}

void Game::ShuffleDeck() {
    random_.Reseed();
    for (int pass = 0; pass < 10; ++pass) {
        // A swap keeps every card in the deck exactly once, whatever position RandomCard picks.
        for (int m = 1; m <= kDeckSize; ++m) std::swap(deck[m], deck[RandomCard()]);
    }
}

void Game::DealOneCard(int position, int deckPosition) {
    for (int i = 0; i < flickerCount; ++i) ShowCardFace(position, RandomCard());
    handCard[position] = deck[deckPosition];
    ShowCardFace(position, deck[deckPosition]);
    cardSuit[position] = SuitOf(deck[deckPosition]);
    // kRowsPerColumn serves here as the 13 cards of a suit: card 27 has suit 3, so its rank is 27
    // - 26 = 1.
    cardRank[position] = deck[deckPosition] - kRowsPerColumn * (cardSuit[position] - 1);
    PlaySound("deal.wav");
}

void Game::RebuildSortedView() {
    for (int i = 1; i <= 5; ++i) {
        handRank[i] = cardRank[i];
        handSuit[i] = cardSuit[i];
    }
    SortHand(handRank, handSuit);
    // A gap of 0 means two equal ranks. Ace, ten, jack, queen, king sorts to 1, 10, 11, 12, 13 and
    // gives 9, 1, 1, 1, which the scoring takes as an ace-high run.
    for (int i = 1; i <= 4; ++i) rankGap[i] = handRank[i + 1] - handRank[i];
}

// A draw is offered while the draw limit allows one and the deck still holds
// five cards, so even a hand-edited limit above 9 never reads past card 52.
bool Game::DrawsLeft() const {
    // At position 48 a draw of five still ends on card 52; at 49 it is refused.
    return drawNumber <= valueTable[settings::kDraws] && nextDeckPos + 4 <= kDeckSize;
}

void Game::EnableEmptyBoxes(bool includeQuestioned) {
    for (int k = 1; k <= kRowsPerColumn * columnCount; ++k) {
        if (box[k].caption.empty() || (includeQuestioned && box[k].caption == "?")) {
            box[k].enabled = true;
        }
    }
}

void Game::DisableBoxesInPlay() {
    for (int k = 1; k <= kRowsPerColumn * columnCount; ++k) box[k].enabled = false;
}

void Game::OnDealClick() {
    if (!deal.enabled) return;
    EnableEmptyBoxes(false);
    if (dealPhase == 2) {
        DealHand();
    } else {
        DrawCards();
    }
    RefreshDealButton();
}

void Game::DealHand() {
    drawNumber = 1;
    for (int p = 1; p <= 5; ++p) {
        card[p].enabled = true;
        faceUp[p] = 1;
    }
    for (int p = 1; p <= 5; ++p) {
        held[p] = 1;
        DealOneCard(p, p);
    }
    RebuildSortedView();
    dealPhase = 3;
    nextDeckPos = 6;
}

void Game::DrawCards() {
    if (!DrawsLeft()) return;
    int toDraw = 0;
    if (dealPhase == 3) {
        int heldCount = 0;
        for (int p = 1; p <= 5; ++p) heldCount += held[p];
        ++drawNumber;
        toDraw = 5 - heldCount;
        int taken = 0;
        for (int p = 1; p <= 5; ++p) {
            if (held[p] == 0) {
                ++taken;
                // With nextDeckPos at 6 and two cards to replace, this takes positions 6 and 7;
                // the addition after the loop then moves nextDeckPos to 8.
                DealOneCard(p, nextDeckPos + taken - 1);
            }
        }
        RebuildSortedView();
    }
    nextDeckPos += toDraw;
    for (int p = 1; p <= 5; ++p) {
        held[p] = 1;
        faceUp[p] = 1;
    }
}

void Game::RefreshDealButton() {
    if (DrawsLeft()) {
        deal.caption = "Draw " + settings::SignedText(drawNumber);
    } else {
        deal.caption = "Input Score";
        for (int p = 1; p <= 5; ++p) card[p].enabled = false;
    }
    // Deal stays off until OnCardClick turns a card down, so a draw has something to replace.
    deal.enabled = false;
}

void Game::OnCardClick(int position) {
    if (position < 1 || position > 5) return;
    if (dealPhase != 3 || !card[position].enabled) return;
    if (faceUp[position] == 0) {
        ShowCardFace(position, handCard[position]);
        held[position] = 1;
    } else {
        ShowCardBack(position);
        held[position] = 0;
    }
    bool allHeld = true;
    for (int p = 1; p <= 5; ++p) allHeld = allHeld && held[p] == 1;
    deal.enabled = !allHeld;
    // Flipped last because the branch above tests the side shown before the click.
    faceUp[position] = 1 - faceUp[position];
}

}  // namespace game
