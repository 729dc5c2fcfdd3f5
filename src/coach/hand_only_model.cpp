#include "coach/hand_only_model.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace coach {

namespace {

// One step of the transform: each mask without `Bit` loses the mask with it.
// Written as runs of contiguous entries so the compiler keeps them in vector
// registers; this loop is most of the coach's time.
template <int Bit>
[[gnu::always_inline]] inline void ExcludeStep(double* a) {
    for (int base = 0; base < 32; base += 2 * Bit)
        for (int m = 0; m < Bit; ++m) a[base + m] -= a[base + m + Bit];
}

[[gnu::always_inline]] inline void ExcludeAll(double* a) {
    ExcludeStep<16>(a);
    ExcludeStep<8>(a);
    ExcludeStep<4>(a);
    ExcludeStep<2>(a);
    ExcludeStep<1>(a);
}

}  // namespace

void ExcludeOthers(std::array<double, 32>& a) { ExcludeAll(a.data()); }

namespace {

constexpr double kHands = 2598960.0;

const std::array<double, 32>& HoldScale() {
    static const std::array<double, 32> scale = [] {
        std::array<double, 32> s{};
        for (int m = 0; m < 32; ++m) s[m] = 1.0 / Choose(47, 5 - std::popcount(unsigned(m)));
        return s;
    }();
    return scale;
}

}  // namespace

namespace {

// One block of classes side by side: lane j is class 8b + j, so the
// transform below is plain vector arithmetic with no shuffles.
using Lanes = double __attribute__((vector_size(HandClasses::kBlock * sizeof(double))));
static_assert(HandClasses::kBlock == 8, "the loads below fill eight lanes");

template <int Bit>
[[gnu::always_inline]] inline void ExcludeLanes(Lanes* a) {
#pragma GCC unroll 32
    for (int base = 0; base < 32; base += 2 * Bit)
#pragma GCC unroll 32
        for (int m = 0; m < Bit; ++m) a[base + m] -= a[base + m + Bit];
}

// The classes of the next level: each one's best hold from the 31 subset
// sums and the value of keeping all five.
struct LevelPass {
    const uint16_t* sub;  // HandClasses::handSubset, in blocks
    const double* in;
    const double* level;  // padded to whole blocks, as are finals and next
    const double* finals;
    const uint8_t* orbit;
    const double* scale;
    double* next;
    double* out;  // the next level's subset sums, or null
    int count;
};

// Compiled once per instruction set below: the same operations in the same
// order, so every build gives the same figures bit for bit (the scatter in
// class order, and no fused multiply-add, which rounds once where the
// plain code rounds twice: AVX-512 would bring it).
[[gnu::always_inline]] inline void BlockPass(const LevelPass& p) {
    constexpr int kBlock = HandClasses::kBlock;
    const int blocks = (p.count + kBlock - 1) / kBlock;
    const uint16_t* sub = p.sub;
    double empty = 0;
    for (int b = 0; b < blocks; ++b, sub += HandClasses::kBlockEntries) {
        // Loaded one by one: quicker than gather instructions on the
        // processors tried, and needs none. Mask 0 is the empty set for every
        // class. The loops unrolled whole, so the lanes stay in registers.
        Lanes a[32] = {};
        a[0] = p.in[0] - Lanes{};
#pragma GCC unroll 32
        for (int m = 1; m < HandClasses::kProperSubsets; ++m) {
            const uint16_t* s = sub + kBlock * m;
            a[m] = Lanes{p.in[s[0]], p.in[s[1]], p.in[s[2]], p.in[s[3]],
                         p.in[s[4]], p.in[s[5]], p.in[s[6]], p.in[s[7]]};
        }
        std::memcpy(&a[31], p.level + kBlock * b, sizeof(Lanes));
        ExcludeLanes<16>(a);
        ExcludeLanes<8>(a);
        ExcludeLanes<4>(a);
        ExcludeLanes<2>(a);
        ExcludeLanes<1>(a);
        // Four running maxima, so the comparisons do not wait on each other;
        // the last entry is keeping all five, worth the hand as it is.
        Lanes best[4];
        std::memcpy(&best[0], p.finals + kBlock * b, sizeof(Lanes));
        best[1] = best[2] = best[3] = best[0];
#pragma GCC unroll 32
        for (int m = 0; m < HandClasses::kProperSubsets; ++m) {
            const Lanes v = a[m] * p.scale[m];
            best[m % 4] = best[m % 4] < v ? v : best[m % 4];
        }
        best[0] = best[0] < best[1] ? best[1] : best[0];
        best[2] = best[2] < best[3] ? best[3] : best[2];
        best[0] = best[0] < best[2] ? best[2] : best[0];
        std::memcpy(p.next + kBlock * b, &best[0], sizeof(Lanes));
        if (p.out) {
            const int lanes = std::min(kBlock, p.count - kBlock * b);
            for (int j = 0; j < lanes; ++j) {
                const double w = best[0][j] * p.orbit[kBlock * b + j];
                empty += w;
#pragma GCC unroll 32
                for (int m = 1; m < HandClasses::kProperSubsets; ++m)
                    p.out[sub[kBlock * m + j]] += w;
            }
        }
    }
    // Every class adds to the empty set, in the same order as to the others.
    if (p.out) p.out[0] = empty;
}

__attribute__((optimize("fp-contract=off"))) void PlainPass(const LevelPass& p) { BlockPass(p); }

#if defined(__x86_64__) && defined(__GNUC__)
#define FIVELET_VECTOR_PASSES 1
__attribute__((target("avx2"), optimize("fp-contract=off"))) void Avx2Pass(const LevelPass& p) {
    BlockPass(p);
}
__attribute__((target("avx512f"), optimize("fp-contract=off"))) void Avx512Pass(
    const LevelPass& p) {
    BlockPass(p);
}
#endif

std::atomic<PassCode> passCode{PassCode::kBest};

PassCode ChosenPassCode() {
    const PassCode code = passCode.load(std::memory_order_relaxed);
    if (code != PassCode::kBest) return code;
    static const PassCode best = PassCodeRuns(PassCode::kAvx512) ? PassCode::kAvx512
                                 : PassCodeRuns(PassCode::kAvx2) ? PassCode::kAvx2
                                                                 : PassCode::kPlain;
    return best;
}

}  // namespace

bool PassCodeRuns(PassCode code) {
    switch (code) {
        case PassCode::kBest:
        case PassCode::kPlain:
            return true;
#ifdef FIVELET_VECTOR_PASSES
        case PassCode::kAvx2:
            return __builtin_cpu_supports("avx2");
        case PassCode::kAvx512:
            return __builtin_cpu_supports("avx512f");
#endif
        default:
            return false;
    }
}

void UsePassCode(PassCode code) {
    passCode.store(PassCodeRuns(code) ? code : PassCode::kBest, std::memory_order_relaxed);
}

void HandOnlyModel::NextLevel(const std::vector<double>& level, const std::vector<double>& sums,
                              std::vector<double>& next, std::vector<double>* nextSums) const {
    const int n = classes_.ClassCount();
    next.resize(size_t(classes_.BlockCount()) * HandClasses::kBlock);
    // The next level's subset sums in the same pass, while the hand's subset
    // numbers are at hand.
    double* out = nullptr;
    if (nextSums) {
        nextSums->assign(classes_.SubsetCount(), 0.0);
        out = nextSums->data();
    }
    const LevelPass pass{classes_.handSubset.data(),
                         sums.data(),
                         level.data(),
                         final_.data(),
                         classes_.handOrbit.data(),
                         HoldScale().data(),
                         next.data(),
                         out,
                         n};
    switch (ChosenPassCode()) {
#ifdef FIVELET_VECTOR_PASSES
        case PassCode::kAvx512:
            Avx512Pass(pass);
            break;
        case PassCode::kAvx2:
            Avx2Pass(pass);
            break;
#endif
        default:
            PlainPass(pass);
    }
    if (out)
        for (int s = 0; s < classes_.SubsetCount(); ++s) out[s] /= classes_.subsetOrbit[s];
}

bool HandOnlyModel::Build(const FinalValues& values, int draws, const std::atomic<bool>* cancel,
                          bool dealValue) {
    draws_ = draws;
    const int n = classes_.ClassCount();
    final_.assign(size_t(classes_.BlockCount()) * HandClasses::kBlock, 0.0);
    for (int c = 0; c < n; ++c) {
        const uint16_t flush = classes_.handFlushSet[c];
        final_[c] = flush ? values.flush[flush] : values.plain[classes_.handMultiset[c]];
    }
    levels_.assign(std::max(draws, 1), {});
    sums_.assign(std::max(draws, 1), {});
    levels_[0] = final_;
    // Level 0 sums straight from the rank and flush tables.
    SubsetSums direct;
    direct.Build(values);
    std::vector<double>& s0 = sums_[0];
    s0.resize(classes_.SubsetCount());
    for (int s = 0; s < classes_.SubsetCount(); ++s) {
        const int16_t suited = classes_.subsetSuitedSet[s];
        double v = direct.Rank(classes_.subsetMultiset[s]);
        if (suited == 0) v += 4 * direct.FlushExtra(0);
        if (suited > 0) v += direct.FlushExtra(static_cast<uint16_t>(suited));
        s0[s] = v;
    }
    std::vector<double> top;
    turnValue_ = 0;
    const int topLevel = dealValue ? draws : draws - 1;
    for (int k = 1; k <= topLevel; ++k) {
        if (cancel && cancel->load(std::memory_order_relaxed)) return false;
        std::vector<double>& next = k < draws ? levels_[k] : top;
        NextLevel(levels_[k - 1], sums_[k - 1], next, k < draws ? &sums_[k] : nullptr);
    }
    if (!dealValue) return true;
    const std::vector<double>& deal = draws > 0 ? top : final_;
    double total = 0;
    for (int c = 0; c < n; ++c) total += deal[c] * classes_.handOrbit[c];
    turnValue_ = total / kHands;
    return true;
}

std::array<double, 32> HandOnlyModel::HoldValues(const std::array<int, 5>& hand, int drawsLeft,
                                                 const std::vector<int>& dead) const {
    std::array<double, 32> a{};
    const int level = std::clamp(drawsLeft, 1, std::max(draws_, 1)) - 1;
    if (!dead.empty()) return HoldValuesWithDead(hand, level, dead);
    SuitMasks all{};
    for (int card : hand) all[SuitIndex(card)] |= uint16_t(1u << RankIndex(card));
    for (int m = 0; m < 31; ++m) {
        SuitMasks sub{};
        for (int i = 0; i < 5; ++i)
            if (m >> i & 1) sub[SuitIndex(hand[i])] |= uint16_t(1u << RankIndex(hand[i]));
        a[m] = sums_[level][classes_.SubsetOf(sub)];
    }
    const int c = classes_.ClassOf(all);
    a[31] = levels_[level][c];
    ExcludeOthers(a);
    const auto& scale = HoldScale();
    for (int m = 0; m < 31; ++m) a[m] *= scale[m];
    a[31] = final_[c];
    return a;
}

}  // namespace coach

namespace coach {

namespace {

void AddCard(SuitMasks& masks, int card) {
    masks[SuitIndex(card)] |= uint16_t(1u << RankIndex(card));
}

}  // namespace

std::array<double, 32> HandOnlyModel::HoldValuesWithDead(const std::array<int, 5>& hand, int level,
                                                         const std::vector<int>& dead) const {
    const std::vector<double>& values = levels_[level];
    const std::vector<double>& sums = sums_[level];
    // Sum of the level over the hands holding the set `w` of `size` cards.
    auto over = [&](const SuitMasks& w, int size) {
        return size == 5 ? values[classes_.ClassOf(w)] : sums[classes_.SubsetOf(w)];
    };
    const int d = static_cast<int>(dead.size());
    const int deck = 47 - d;
    std::vector<int> live;
    for (int card = 1; card <= 52; ++card)
        if (std::find(hand.begin(), hand.end(), card) == hand.end() &&
            std::find(dead.begin(), dead.end(), card) == dead.end())
            live.push_back(card);
    std::array<SuitMasks, 32> held{};
    std::array<int, 32> size{};
    for (int m = 1; m < 32; ++m) {
        const int i = std::countr_zero(unsigned(m));
        held[m] = held[m & (m - 1)];
        AddCard(held[m], hand[i]);
        size[m] = size[m & (m - 1)] + 1;
    }
    // Two ways to the same sums: signed sums over the dead cards that could
    // join each set (few when few are dead), or every draw from what is left
    // (few when many are dead); the cheaper one is taken.
    double signedTerms = 0, draws = 0;
    for (int m = 0; m < 32; ++m) {
        for (int k = 0; k <= 5 - size[m]; ++k) signedTerms += Choose(d, k);
        if (m < 31) draws += Choose(deck, 5 - size[m]);
    }
    std::array<double, 32> a{};
    if (signedTerms <= draws) {
        // For each set Y of the hand's cards the hands that hold Y and no dead
        // card, then the hands that also miss the hand's other cards.
        auto walk = [&](auto&& self, int from, const SuitMasks& w, int n, double sign) -> double {
            double total = sign * over(w, n);
            if (n == 5) return total;
            for (int j = from; j < d; ++j) {
                SuitMasks more = w;
                AddCard(more, dead[j]);
                total += self(self, j + 1, more, n + 1, -sign);
            }
            return total;
        };
        for (int m = 0; m < 32; ++m) a[m] = walk(walk, 0, held[m], size[m], 1.0);
        ExcludeOthers(a);
        for (int m = 0; m < 31; ++m) {
            const int room = 5 - size[m];
            a[m] =
                deck < room ? std::numeric_limits<double>::quiet_NaN() : a[m] / Choose(deck, room);
        }
    } else {
        for (int m = 0; m < 31; ++m) {
            const int room = 5 - size[m];
            if (deck < room) {
                a[m] = std::numeric_limits<double>::quiet_NaN();
                continue;
            }
            auto walk = [&](auto&& self, int from, const SuitMasks& w, int left) -> double {
                if (left == 0) return values[classes_.ClassOf(w)];
                double total = 0;
                for (int j = from; j <= deck - left; ++j) {
                    SuitMasks more = w;
                    AddCard(more, live[j]);
                    total += self(self, j + 1, more, left - 1);
                }
                return total;
            };
            a[m] = walk(walk, 0, held[m], room) / Choose(deck, room);
        }
    }
    a[31] = final_[classes_.ClassOf(held[31])];
    return a;
}

}  // namespace coach
