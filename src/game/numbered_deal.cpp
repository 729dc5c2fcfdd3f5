/*
 * Builds repeatable decks from a game number and a hand number, and reads the number a player
 * types. NumberedDeck makes a new generator on each call, so hand 7 can be dealt without dealing
 * the six before it.
 */
#include "game/numbered_deal.h"

#include <cctype>
#include <random>
#include <utility>

#include "game/random.h"

namespace game {

namespace {

// mt19937_64 and seed_seq are fixed by the C++ standard bit for bit, so a
// number deals the same cards with every compiler and library.
class SeededSource : public RandomSource {
  public:
    SeededSource(uint32_t number, int hand) {
        std::seed_seq seq{number, static_cast<uint32_t>(hand), 0x46564cu};
        engine_.seed(seq);
    }
    // Does nothing, since a reseed would break the repeatable sequence.
    void Reseed() override {}
    // The top 53 bits fit a double exactly, so the result stays below 1.0.
    double Next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

  private:
    std::mt19937_64 engine_;
};

}  // namespace

DeckCards NumberedDeck(uint32_t number, int hand) {
    DeckCards cards{};
    for (int m = 1; m <= kDeckSize; ++m) cards[m] = m;
    SeededSource random(number, hand);
    for (int pass = 0; pass < 10; ++pass) {
        for (int m = 1; m <= kDeckSize; ++m) std::swap(cards[m], cards[RandomCardNumber(random)]);
    }
    return cards;
}

std::vector<int> NumberedDeckSource::Deck(uint32_t number, int hand) const {
    const DeckCards cards = NumberedDeck(number, hand);
    return std::vector<int>(cards.begin() + 1, cards.end());
}

bool ParseGameNumber(const char* text, uint32_t& number) {
    if (text == nullptr) return false;
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    uint64_t value = 0;
    int digits = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
        value = value * 10 + static_cast<uint64_t>(*text - '0');
        // Tested at each digit, so even a very long text cannot overflow: 4294967296 is refused at
        // its last digit. `number` is left untouched on failure.
        if (value > kLastGameNumber) return false;
        ++digits;
    }
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    if (*text != '\0' || digits == 0 || value < kFirstGameNumber) return false;
    number = static_cast<uint32_t>(value);
    return true;
}

}  // namespace game
