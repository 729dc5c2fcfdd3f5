#pragma once

#include <array>

#include "game/card.h"

namespace game {

inline constexpr int kHandSize = 5;

// Five cards as the scoring reads them: ranks in ascending order with their
// suits (cards of equal rank keep their order on the table), and the gaps
// between neighbouring ranks. Built once per hand; 1-based like the table
// ([0] unused). A default-built hand holds no cards (all ranks 0).
class SortedHand {
  public:
    using Ranks = std::array<int, kHandSize + 1>;
    using Gaps = std::array<int, kHandSize>;

    SortedHand() = default;
    // The cards at positions 1..5 of the table, by number (1..52).
    static SortedHand FromCards(const std::array<int, kHandSize>& cards);
    // Ranks and suits by table position ([0] unused), sorted here.
    static SortedHand FromRanksAndSuits(const Ranks& ranks, const Ranks& suits);

    // i = 1..5, lowest rank first.
    int rank(int i) const { return ranks_[i]; }
    int suit(int i) const { return suits_[i]; }

    const Ranks& ranks() const { return ranks_; }
    const Ranks& suits() const { return suits_; }
    // gaps()[i] = rank(i + 1) - rank(i), i = 1..4.
    const Gaps& gaps() const { return gaps_; }

    bool operator==(const SortedHand&) const = default;

  private:
    Ranks ranks_{};
    Ranks suits_{};
    Gaps gaps_{};
};

}  // namespace game
