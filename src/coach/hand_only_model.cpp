#include "coach/hand_only_model.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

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

// One class of the next level: its best hold from the 31 subset sums and the
// value of keeping all five.
struct LevelPass {
    const uint16_t* sub;
    const double* in;
    const double* level;
    const double* finals;
    const uint8_t* orbit;
    const double* scale;
    double* next;
    double* out;  // the next level's subset sums, or null
    int count;
};

void PlainPass(const LevelPass& p) {
    const uint16_t* sub = p.sub;
    for (int c = 0; c < p.count; ++c, sub += HandClasses::kProperSubsets) {
        alignas(64) double a[32];
        for (int m = 0; m < HandClasses::kProperSubsets; ++m) a[m] = p.in[sub[m]];
        a[31] = p.level[c];
        ExcludeAll(a);
        // Four running maxima, so the comparisons do not wait on each other.
        double best[4] = {p.finals[c], p.finals[c], p.finals[c], p.finals[c]};
        for (int m = 0; m < 28; m += 4)
            for (int j = 0; j < 4; ++j) best[j] = std::max(best[j], a[m + j] * p.scale[m + j]);
        for (int m = 28; m < 31; ++m) best[0] = std::max(best[0], a[m] * p.scale[m]);
        const double value = std::max(std::max(best[0], best[1]), std::max(best[2], best[3]));
        p.next[c] = value;
        if (p.out) {
            const double w = value * p.orbit[c];
            for (int m = 0; m < HandClasses::kProperSubsets; ++m) p.out[sub[m]] += w;
        }
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
#define FIVELET_AVX2_PASS 1
// The same in eight vector registers: the subset sums gathered straight into
// them, so the transform never goes through memory.
__attribute__((target("avx2"))) void Avx2Pass(const LevelPass& p) {
    const uint16_t* sub = p.sub;
    __m256d scale[8];
    for (int k = 0; k < 8; ++k) scale[k] = _mm256_loadu_pd(p.scale + 4 * k);
    const __m256d zero = _mm256_setzero_pd();
    const __m256d all = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    for (int c = 0; c < p.count; ++c, sub += HandClasses::kProperSubsets) {
        __m256d v[8];
        for (int k = 0; k < 7; ++k) {
            const __m128i idx =
                _mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(sub + 4 * k)));
            v[k] = _mm256_mask_i32gather_pd(zero, p.in, idx, all, 8);
        }
        v[7] = _mm256_set_pd(p.level[c], p.in[sub[30]], p.in[sub[29]], p.in[sub[28]]);
        for (int k = 0; k < 4; ++k) v[k] = _mm256_sub_pd(v[k], v[k + 4]);
        for (int k : {0, 1, 4, 5}) v[k] = _mm256_sub_pd(v[k], v[k + 2]);
        for (int k : {0, 2, 4, 6}) v[k] = _mm256_sub_pd(v[k], v[k + 1]);
        for (int k = 0; k < 8; ++k) {
            v[k] = _mm256_sub_pd(v[k], _mm256_permute2f128_pd(v[k], v[k], 0x81));
            v[k] =
                _mm256_sub_pd(v[k], _mm256_blend_pd(_mm256_permute_pd(v[k], 0b0101), zero, 0b1010));
        }
        const __m256d fin = _mm256_set1_pd(p.finals[c]);
        __m256d best = fin;
        for (int k = 0; k < 7; ++k) best = _mm256_max_pd(best, _mm256_mul_pd(v[k], scale[k]));
        // The last entry is keeping all five, worth the hand as it is.
        best = _mm256_max_pd(best, _mm256_blend_pd(_mm256_mul_pd(v[7], scale[7]), fin, 0b1000));
        const __m128d half =
            _mm_max_pd(_mm256_castpd256_pd128(best), _mm256_extractf128_pd(best, 1));
        const double value = _mm_cvtsd_f64(_mm_max_sd(half, _mm_unpackhi_pd(half, half)));
        p.next[c] = value;
        if (p.out) {
            const double w = value * p.orbit[c];
            for (int m = 0; m < HandClasses::kProperSubsets; ++m) p.out[sub[m]] += w;
        }
    }
}
#endif

}  // namespace

void HandOnlyModel::NextLevel(const std::vector<double>& level, const std::vector<double>& sums,
                              std::vector<double>& next, std::vector<double>* nextSums) const {
    const int n = classes_.ClassCount();
    next.resize(n);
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
#ifdef FIVELET_AVX2_PASS
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        Avx2Pass(pass);
    } else {
        PlainPass(pass);
    }
#else
    PlainPass(pass);
#endif
    if (out)
        for (int s = 0; s < classes_.SubsetCount(); ++s) out[s] /= classes_.subsetOrbit[s];
}

bool HandOnlyModel::Build(const FinalValues& values, int draws, const std::atomic<bool>* cancel,
                          bool dealValue) {
    draws_ = draws;
    const int n = classes_.ClassCount();
    final_.resize(n);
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

std::array<double, 32> HandOnlyModel::HoldValues(const std::array<int, 5>& hand,
                                                 int drawsLeft) const {
    std::array<double, 32> a{};
    const int level = std::clamp(drawsLeft, 1, std::max(draws_, 1)) - 1;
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
