#include "coach/hand_classes.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <system_error>
#include <thread>

#include "coach/ranks.h"

namespace coach {

uint64_t CanonicalKey(SuitMasks masks) {
    // Descending by a network of five exchanges: called millions of times
    // while the tables are built.
    auto order = [&masks](int i, int j) {
        if (masks[i] < masks[j]) std::swap(masks[i], masks[j]);
    };
    order(0, 1), order(2, 3), order(0, 2), order(1, 3), order(1, 2);
    return (uint64_t{masks[0]} << 39) | (uint64_t{masks[1]} << 26) | (uint64_t{masks[2]} << 13) |
           uint64_t{masks[3]};
}

SuitMasks MasksOfKey(uint64_t key) {
    return {static_cast<uint16_t>((key >> 39) & 0x1FFF),
            static_cast<uint16_t>((key >> 26) & 0x1FFF),
            static_cast<uint16_t>((key >> 13) & 0x1FFF), static_cast<uint16_t>(key & 0x1FFF)};
}

int OrbitSize(uint64_t key) {
    const SuitMasks m = MasksOfKey(key);  // sorted descending
    int orbit = 24;
    int run = 1;
    for (int i = 1; i <= 4; ++i) {
        if (i < 4 && m[i] == m[i - 1]) {
            ++run;
        } else {
            for (int f = 2; f <= run; ++f) orbit /= f;
            run = 1;
        }
    }
    return orbit;
}

std::array<std::array<int, 2>, 5> CardsOfMasks(SuitMasks masks) {
    std::array<std::array<int, 2>, 5> cards{};
    int n = 0;
    for (int s = 0; s < 4; ++s)
        for (unsigned m = masks[s] & 0x1FFF; m && n < 5; m &= m - 1)
            cards[n++] = {s, std::countr_zero(m)};
    return cards;
}

namespace {

int Find(const std::vector<uint64_t>& keys, uint64_t key) {
    auto it = std::lower_bound(keys.begin(), keys.end(), key);
    return it != keys.end() && *it == key ? static_cast<int>(it - keys.begin()) : -1;
}

RankCounts CountsOf(const SuitMasks& m) {
    RankCounts counts{};
    for (int s = 0; s < 4; ++s)
        for (unsigned bits = m[s] & 0x1FFF; bits; bits &= bits - 1)
            ++counts[std::countr_zero(bits)];
    return counts;
}

}  // namespace

int HandClasses::ClassOf(SuitMasks masks) const { return Find(handKeys, CanonicalKey(masks)); }
int HandClasses::SubsetOf(SuitMasks masks) const { return Find(subsetKeys, CanonicalKey(masks)); }

const HandClasses& HandClasses::Get() {
    static const HandClasses classes;
    return classes;
}

namespace {

// Every canonical key of `size` cards (or of at most `size` cards), in
// ascending order: four rank masks in descending order, made straight from
// the masks sorted by value, so no hand is ever canonicalised one by one.
std::vector<uint64_t> CanonicalKeys(int size, bool orFewer) {
    // upTo[k]: the masks of at most k ranks; exactly[k]: of exactly k; ascending.
    std::vector<std::vector<uint16_t>> upTo(size + 1), exactly(size + 1);
    for (int m = 0; m < (1 << kRanks); ++m) {
        const int n = std::popcount(unsigned(m));
        if (n > size) continue;
        exactly[n].push_back(static_cast<uint16_t>(m));
        for (int k = n; k <= size; ++k) upTo[k].push_back(static_cast<uint16_t>(m));
    }
    std::vector<uint64_t> keys;
    for (uint16_t a : upTo[size]) {
        const int left1 = size - std::popcount(a);
        for (uint16_t b : upTo[left1]) {
            if (b > a) break;
            const int left2 = left1 - std::popcount(b);
            for (uint16_t c : upTo[left2]) {
                if (c > b) break;
                const int left3 = left2 - std::popcount(c);
                for (uint16_t d : orFewer ? upTo[left3] : exactly[left3]) {
                    if (d > c) break;
                    keys.push_back((uint64_t{a} << 39) | (uint64_t{b} << 26) | (uint64_t{c} << 13) |
                                   uint64_t{d});
                }
            }
        }
    }
    return keys;
}

// Subset classes by key, for the look-ups of every hand: open addressing
// over a power of two, key and class side by side so a probe touches one
// cache line, far quicker than a search of the sorted keys.
class KeyIndex {
  public:
    explicit KeyIndex(const std::vector<uint64_t>& keys) {
        size_t slots = 1;
        int bits = 0;
        while (slots < 2 * keys.size()) slots <<= 1, ++bits;
        mask_ = slots - 1;
        shift_ = 64 - bits;
        slots_.assign(slots, {kEmpty, 0});
        for (size_t i = 0; i < keys.size(); ++i) {
            size_t at = Hash(keys[i]);
            while (slots_[at].key != kEmpty) at = (at + 1) & mask_;
            slots_[at] = {keys[i], static_cast<int>(i)};
        }
    }
    int Find(uint64_t key) const {
        for (size_t at = Hash(key);; at = (at + 1) & mask_) {
            if (slots_[at].key == key) return slots_[at].index;
            if (slots_[at].key == kEmpty) return -1;
        }
    }

  private:
    static constexpr uint64_t kEmpty = ~uint64_t{0};
    struct Slot {
        uint64_t key;
        int index;
    };
    // The top bits of a Fibonacci product: every key bit stirs them.
    size_t Hash(uint64_t key) const { return (key * 0x9E3779B97F4A7C15ull) >> shift_; }
    size_t mask_ = 0;
    int shift_ = 63;
    std::vector<Slot> slots_;
};

}  // namespace

// Cards in each mask of a hand (no processor's count instruction assumed).
constexpr std::array<uint8_t, 32> kMaskSize = [] {
    std::array<uint8_t, 32> size{};
    for (int m = 1; m < 32; ++m) size[m] = static_cast<uint8_t>(size[m & (m - 1)] + 1);
    return size;
}();

HandClasses::HandClasses() {
    handKeys = CanonicalKeys(5, false);
    subsetKeys = CanonicalKeys(4, true);
    const KeyIndex subsets(subsetKeys);

    const size_t n = handKeys.size();
    handOrbit.resize(n);
    handMultiset.resize(n);
    handFlushSet.resize(n);
    handSubset.assign(size_t(BlockCount()) * kBlockEntries, 0);
    // Sets of one, two or three cards by their ranks and which of them share
    // a suit, straight from small tables: two look-ups in three saved.
    std::array<uint16_t, kRanks> single{};
    std::array<std::array<std::array<uint16_t, kRanks>, kRanks>, 2> pair{};
    for (int r = 0; r < kRanks; ++r) {
        single[r] = static_cast<uint16_t>(subsets.Find(CanonicalKey({uint16_t(1u << r), 0, 0, 0})));
        for (int q = 0; q < kRanks; ++q) {
            const auto a = uint16_t(1u << r), b = uint16_t(1u << q);
            pair[0][r][q] = static_cast<uint16_t>(subsets.Find(CanonicalKey({a, b, 0, 0})));
            if (q != r)
                pair[1][r][q] =
                    static_cast<uint16_t>(subsets.Find(CanonicalKey({uint16_t(a | b), 0, 0, 0})));
        }
    }
    // By the ranks of the three cards in order and three bits: the first and
    // second share a suit, the first and third, the second and third.
    std::vector<uint16_t> triple(kRanks * kRanks * kRanks * 8, 0);
    for (int a = 0; a < kRanks; ++a)
        for (int b = 0; b < kRanks; ++b)
            for (int c = 0; c < kRanks; ++c)
                for (int same : {0, 1, 2, 4, 7}) {
                    const int sb = same & 1 ? 0 : 1;
                    const int sc = same & 2 ? 0 : same & 4 ? sb : 2;
                    if ((sb == 0 && a == b) || (sc == 0 && a == c) || (sc == sb && b == c))
                        continue;  // the same card twice
                    SuitMasks sub{};
                    sub[0] |= uint16_t(1u << a);
                    sub[sb] |= uint16_t(1u << b);
                    sub[sc] |= uint16_t(1u << c);
                    triple[((a * kRanks + b) * kRanks + c) * 8 + same] =
                        static_cast<uint16_t>(subsets.Find(CanonicalKey(sub)));
                }
    auto fill = [&](size_t begin, size_t end) {
        for (size_t c = begin; c < end; ++c) {
            const SuitMasks m = MasksOfKey(handKeys[c]);
            handOrbit[c] = static_cast<uint8_t>(OrbitSize(handKeys[c]));
            handMultiset[c] = static_cast<uint16_t>(MultisetIndex(CountsOf(m)));
            handFlushSet[c] = m[1] == 0 ? m[0] : 0;
            const auto cards = CardsOfMasks(m);
            uint16_t* out = &handSubset[c / kBlock * kBlockEntries + c % kBlock];
            for (int mask = 1; mask < kProperSubsets; ++mask) {
                int index;
                if (kMaskSize[mask] == 1) {
                    index = single[cards[std::countr_zero(unsigned(mask))][1]];
                } else if (kMaskSize[mask] == 2) {
                    const auto& x = cards[std::countr_zero(unsigned(mask))];
                    const auto& y = cards[31 - std::countl_zero(unsigned(mask))];
                    index = pair[x[0] == y[0]][x[1]][y[1]];
                } else if (kMaskSize[mask] == 3) {
                    const int i = std::countr_zero(unsigned(mask));
                    const int k = 31 - std::countl_zero(unsigned(mask));
                    const int j = std::countr_zero(unsigned(mask & (mask - 1)));
                    const auto &x = cards[i], &y = cards[j], &z = cards[k];
                    const int same = (x[0] == y[0]) | (x[0] == z[0]) << 1 | (y[0] == z[0]) << 2;
                    index = triple[((x[1] * kRanks + y[1]) * kRanks + z[1]) * 8 + same];
                } else {
                    SuitMasks sub{};
                    for (int i = 0; i < 5; ++i)
                        if (mask >> i & 1) sub[cards[i][0]] |= uint16_t(1u << cards[i][1]);
                    index = subsets.Find(CanonicalKey(sub));
                }
                out[mask * kBlock] = static_cast<uint16_t>(index);
            }
        }
    };
    // The first hint waits for these tables: spread over a few cores, in
    // whole blocks, each class written by one thread.
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    const size_t chunk = (size_t(BlockCount()) + threads - 1) / threads * kBlock;
    auto part = [&](size_t t) { fill(std::min(n, t * chunk), std::min(n, (t + 1) * chunk)); };
    std::vector<std::thread> pool;
    size_t started = 1;
    try {
        for (; started < threads; ++started) pool.emplace_back(part, started);
    } catch (const std::system_error&) {
        // No thread to be had: the rest is done here.
    }
    part(0);
    for (size_t t = started; t < threads; ++t) part(t);
    for (std::thread& t : pool) t.join();
    const size_t s = subsetKeys.size();
    subsetOrbit.resize(s);
    subsetMultiset.resize(s);
    subsetSuitedSet.resize(s);
    subsetSize.resize(s);
    for (size_t i = 0; i < s; ++i) {
        const SuitMasks m = MasksOfKey(subsetKeys[i]);
        subsetOrbit[i] = static_cast<uint8_t>(OrbitSize(subsetKeys[i]));
        subsetMultiset[i] = static_cast<uint16_t>(MultisetIndex(CountsOf(m)));
        subsetSuitedSet[i] = m[1] == 0 ? static_cast<int16_t>(m[0]) : int16_t{-1};
        subsetSize[i] = static_cast<uint8_t>(std::popcount(m[0]) + std::popcount(m[1]) +
                                             std::popcount(m[2]) + std::popcount(m[3]));
    }
}

}  // namespace coach
