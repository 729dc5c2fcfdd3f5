#include "coach/hand_only_model.h"

#include <algorithm>
#include <bit>

namespace coach {

void ExcludeOthers(std::array<double, 32>& a) {
    for (int bit = 1; bit < 32; bit <<= 1)
        for (int m = 0; m < 32; ++m)
            if (!(m & bit)) a[m] -= a[m | bit];
}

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

void HandOnlyModel::SubsetLevel(const std::vector<double>& level, std::vector<double>& sums) const {
    const int n = classes_.ClassCount();
    sums.assign(classes_.SubsetCount(), 0.0);
    const uint16_t* sub = classes_.handSubset.data();
    for (int c = 0; c < n; ++c, sub += HandClasses::kProperSubsets) {
        const double w = level[c] * classes_.handOrbit[c];
        for (int m = 0; m < HandClasses::kProperSubsets; ++m) sums[sub[m]] += w;
    }
    for (size_t s = 0; s < sums.size(); ++s) sums[s] /= classes_.subsetOrbit[s];
}

void HandOnlyModel::NextLevel(const std::vector<double>& level, const std::vector<double>& sums,
                              std::vector<double>& next) const {
    const int n = classes_.ClassCount();
    const auto& scale = HoldScale();
    next.resize(n);
    const uint16_t* sub = classes_.handSubset.data();
    for (int c = 0; c < n; ++c, sub += HandClasses::kProperSubsets) {
        std::array<double, 32> a;
        for (int m = 0; m < HandClasses::kProperSubsets; ++m) a[m] = sums[sub[m]];
        a[31] = level[c];
        ExcludeOthers(a);
        double best = final_[c];
        for (int m = 0; m < 31; ++m) best = std::max(best, a[m] * scale[m]);
        next[c] = best;
    }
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
        NextLevel(levels_[k - 1], sums_[k - 1], next);
        if (k < draws) SubsetLevel(next, sums_[k]);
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
