#include "coach/hand_classes.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "coach/ranks.h"

namespace coach {

uint64_t CanonicalKey(SuitMasks masks) {
    std::sort(masks.begin(), masks.end(), std::greater<>());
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
        for (int r = 0; r < kRanks; ++r)
            if ((masks[s] >> r & 1) && n < 5) cards[n++] = {s, r};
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
        for (int r = 0; r < kRanks; ++r) counts[r] += m[s] >> r & 1;
    return counts;
}

}  // namespace

int HandClasses::ClassOf(SuitMasks masks) const { return Find(handKeys, CanonicalKey(masks)); }
int HandClasses::SubsetOf(SuitMasks masks) const { return Find(subsetKeys, CanonicalKey(masks)); }

const HandClasses& HandClasses::Get() {
    static const HandClasses classes;
    return classes;
}

HandClasses::HandClasses() {
    // Every hand, canonicalised, a first card at a time so that the 2,598,960
    // keys never sit in memory at once.
    for (int a = 0; a < 52; ++a) {
        std::vector<uint64_t> keys;
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        SuitMasks m{};
                        for (int card : {a, b, c, d, e})
                            m[card / 13] |= uint16_t(1u << (card % 13));
                        keys.push_back(CanonicalKey(m));
                    }
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        handKeys.insert(handKeys.end(), keys.begin(), keys.end());
        std::sort(handKeys.begin(), handKeys.end());
        handKeys.erase(std::unique(handKeys.begin(), handKeys.end()), handKeys.end());
    }

    // Every set of at most four cards lies in some hand, so its classes are
    // those of the hands' proper subsets.
    std::vector<uint64_t> subKeys;
    const auto addSets = [&subKeys](auto&& self, int from, int left, SuitMasks m) -> void {
        subKeys.push_back(CanonicalKey(m));
        if (left == 0) return;
        for (int card = from; card < 52; ++card) {
            SuitMasks next = m;
            next[card / 13] |= uint16_t(1u << (card % 13));
            self(self, card + 1, left - 1, next);
        }
    };
    addSets(addSets, 0, 4, SuitMasks{});
    std::sort(subKeys.begin(), subKeys.end());
    subKeys.erase(std::unique(subKeys.begin(), subKeys.end()), subKeys.end());
    subsetKeys = std::move(subKeys);

    const size_t n = handKeys.size();
    handOrbit.resize(n);
    handMultiset.resize(n);
    handFlushSet.resize(n);
    handSubset.resize(n * kProperSubsets);
    for (size_t c = 0; c < n; ++c) {
        const SuitMasks m = MasksOfKey(handKeys[c]);
        handOrbit[c] = static_cast<uint8_t>(OrbitSize(handKeys[c]));
        handMultiset[c] = static_cast<uint16_t>(MultisetIndex(CountsOf(m)));
        handFlushSet[c] = m[1] == 0 ? m[0] : 0;
        const auto cards = CardsOfMasks(m);
        for (int mask = 0; mask < kProperSubsets; ++mask) {
            SuitMasks sub{};
            for (int i = 0; i < 5; ++i)
                if (mask >> i & 1) sub[cards[i][0]] |= uint16_t(1u << cards[i][1]);
            handSubset[c * kProperSubsets + mask] = static_cast<uint16_t>(SubsetOf(sub));
        }
    }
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
