#pragma once

namespace game {

inline constexpr int kCardsPerSuit = 13;
inline constexpr int kSuitCount = 4;
inline constexpr int kDeckSize = kCardsPerSuit * kSuitCount;

// One of the 52 cards, numbered 1..52: clubs, diamonds, hearts, spades, each
// suit ace first. 0 is no card. A plain value, cheap to copy.
class Card {
  public:
    constexpr Card() = default;
    constexpr explicit Card(int number) : number_(number) {}

    constexpr int number() const { return number_; }
    // 1..4 in the order clubs, diamonds, hearts, spades.
    constexpr int suit() const { return (number_ - 1) / kCardsPerSuit + 1; }
    // 1 (ace) .. 13 (king).
    constexpr int rank() const { return number_ - kCardsPerSuit * (suit() - 1); }

    constexpr bool operator==(const Card&) const = default;

  private:
    int number_ = 0;
};

// Card n's suit and rank, for callers that hold plain numbers.
int SuitOf(int card);
int RankOf(int card);

}  // namespace game
