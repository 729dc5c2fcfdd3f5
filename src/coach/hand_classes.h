#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Hands and card sets up to a relabelling of the suits. A set of cards is
// four 13-bit rank masks, one per suit; sorting the masks gives one
// representative per class, and its key orders the classes.
namespace coach {

using SuitMasks = std::array<uint16_t, 4>;

uint64_t CanonicalKey(SuitMasks masks);
SuitMasks MasksOfKey(uint64_t key);
// How many card sets the class of `key` holds (24 over the suit symmetries).
int OrbitSize(uint64_t key);

class HandClasses {
  public:
    static constexpr int kProperSubsets = 31;  // masks 0..30 of a five-card hand

    // Builds the tables (tens of milliseconds): all 134,459 hand classes and the
    // classes of every set of at most four cards inside them.
    static const HandClasses& Get();

    int ClassCount() const { return static_cast<int>(handKeys.size()); }
    int SubsetCount() const { return static_cast<int>(subsetKeys.size()); }
    int ClassOf(SuitMasks masks) const;   // five cards; -1 when not a hand
    int SubsetOf(SuitMasks masks) const;  // at most four cards

    std::vector<uint64_t> handKeys;  // sorted
    std::vector<uint8_t> handOrbit;
    std::vector<uint16_t> handMultiset;  // MultisetIndex of the ranks
    std::vector<uint16_t> handFlushSet;  // the rank set when one suit, else 0
    // Per class, per mask 0..30 of the representative's cards (bit i = i-th
    // card in suit order, then rank order): the class of that subset. Kept
    // in blocks of kBlock classes, mask by mask, so that one load gives the
    // same subset of a whole block (see HandSubset); the last block is
    // padded with the empty set.
    static constexpr int kBlock = 8;
    static constexpr int kBlockEntries = kBlock * kProperSubsets;
    std::vector<uint16_t> handSubset;
    int BlockCount() const { return (ClassCount() + kBlock - 1) / kBlock; }
    int HandSubset(int hand, int mask) const {
        return handSubset[std::size_t(hand / kBlock) * kBlockEntries + mask * kBlock +
                          hand % kBlock];
    }

    std::vector<uint64_t> subsetKeys;  // sorted
    std::vector<uint8_t> subsetOrbit;
    std::vector<uint16_t> subsetMultiset;
    std::vector<int16_t>
        subsetSuitedSet;  // rank set when the cards share one suit (-1 otherwise; 0 when empty)
    std::vector<uint8_t> subsetSize;

  private:
    HandClasses();
};

// The five cards of a set as (suit, rank) in the order the subset masks use.
std::array<std::array<int, 2>, 5> CardsOfMasks(SuitMasks masks);

}  // namespace coach
