#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Cards and rank multisets as the coach counts them: rank 0 = ace .. 12 =
// king, suit 0..3, card number 1..52 as the game numbers them.
namespace coach {

inline constexpr int kRanks = 13;
inline constexpr int kSuits = 4;

inline int RankIndex(int card) { return (card - 1) % kRanks; }
inline int SuitIndex(int card) { return (card - 1) / kRanks; }
inline int CardNumber(int suit, int rank) { return suit * kRanks + rank + 1; }

using RankCounts = std::array<uint8_t, kRanks>;

// Binomial coefficients for n <= 64, k <= 6.
double Choose(int n, int k);

// Every multiset of at most five ranks gets a dense number: by size, then
// colex order of the sorted ranks (counts above four are numbered but never
// used).
inline constexpr int kMultisetOffset[7] = {0, 1, 14, 105, 560, 2380, 8568};
inline constexpr int kMultisetCount = 8568;

// `sorted` holds `size` ranks in ascending order.
int MultisetIndexSorted(const int* sorted, int size);
int MultisetIndex(const RankCounts& counts);

// The five-card rank multisets (no rank more than four times), with the
// sub-multisets of each and how many five-card hands with those ranks
// contain one given set of cards with the sub-multiset's ranks.
struct FiveMultiset {
    RankCounts counts{};
    int index = 0;          // MultisetIndex(counts)
    uint16_t rankSet = 0;   // bit r set when rank r occurs
    bool distinct = false;  // five different ranks: can be a flush
};

struct SubMultisetTerm {
    uint16_t sub;  // MultisetIndex of the sub-multiset
    float weight;  // product over ranks of C(4 - k_r, m_r - k_r)
};

class MultisetTables {
  public:
    static const MultisetTables& Get();

    std::vector<FiveMultiset> five;  // 6175 entries
    std::vector<int> fiveOfIndex;    // MultisetIndex -> position in `five`, or -1
    std::vector<uint32_t> subBegin;  // per `five` entry, into `subs` (size five+1)
    std::vector<SubMultisetTerm> subs;
    std::vector<uint16_t> fiveSets;  // the 1287 five-rank sets

  private:
    MultisetTables();
};

}  // namespace coach
