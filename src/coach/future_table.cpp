/*
 * Stores one float for each pair of open boxes and capped upper subtotal that play can reach,
 * packed without gaps. The constructor derives the whole layout from the scoring values: step and
 * cap first, then the levels each set of filled upper rows can give, then where each open set's
 * run of values begins. Reads and writes both go through LevelOf and IndexOf, so they agree on
 * that layout. A saved table holds no layout, just the scoring values and the floats; loading
 * rebuilds the rest and checks that the sizes match.
 */
#include "coach/future_table.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numeric>

namespace coach {

namespace {

constexpr char kMagic[8] = {'F', 'V', 'C', 'O', 'A', 'C', 'H', '1'};
// The ValueTable entries the upper rows Tens .. Aces count.
constexpr int kUpperEntry[5] = {10, 11, 12, 13, 1};
// The levels of one set are bits of a uint64_t, so a level must stay below 64.
constexpr int kMaxLevels = 64;

int FilledUpper(int openSet) { return ~openSet & 0x1F; }

}  // namespace

// A zero entry passes and leaves the step alone, since gcd(step, 0) is step. With a cap of 250 and
// a step of 5 there are 250 / 5 + 1 = 51 levels.
bool FutureTable::Solvable(const settings::ValueTable& values) {
    const int cap = values[settings::kBonReq];
    if (cap <= 0) return false;
    int step = cap;
    for (int e : kUpperEntry) {
        if (values[e] < 0) return false;
        step = std::gcd(step, values[e]);
    }
    return cap / step + 1 <= kMaxLevels;
}

FutureTable::FutureTable(const settings::ValueTable& values) : values_(values) {
    // The floors here and below keep the step positive and the divisions defined even for values
    // Solvable rejects.
    cap_ = std::max(1, values[settings::kBonReq]);
    step_ = cap_;
    for (int e : kUpperEntry) step_ = std::gcd(step_, std::max(0, values[e]));
    levels_ = std::min(kMaxLevels, cap_ / step_ + 1);
    // Capped subtotals each set of filled upper rows can give.
    reachable_.assign(32, 0);
    for (int filled = 0; filled < 32; ++filled) {
        uint64_t seen = 1;  // level 0
        for (int row = 0; row < 5; ++row) {
            if (!(filled >> row & 1)) continue;
            // Each filled row adds 0 to 4 times its entry to every level seen so far. With step 5,
            // a lone row worth 10 gives levels 0, 2, 4, 6 and 8.
            uint64_t next = 0;
            for (int level = 0; level < levels_; ++level) {
                if (!(seen >> level & 1)) continue;
                for (int n = 0; n <= 4; ++n) {
                    const long long u =
                        static_cast<long long>(level) * step_ +
                        static_cast<long long>(n) * std::max(0, values[kUpperEntry[row]]);
                    next |= uint64_t{1}
                            << LevelOf(static_cast<int32_t>(std::min<long long>(u, cap_)));
                }
            }
            seen = next;
        }
        reachable_[filled] = seen;
    }
    first_.assign(1 << 13, 0);
    int index = 0;
    for (int open = 0; open < (1 << 13); ++open) {
        first_[open] = index;
        index += std::popcount(reachable_[FilledUpper(open)]);
    }
    value_.assign(index, 0.0f);
}

int FutureTable::LevelOf(int32_t subtotal) const {
    if (subtotal >= cap_) return levels_ - 1;
    return std::clamp(subtotal / step_, 0, levels_ - 1);
}

int FutureTable::IndexOf(int openSet, int level) const {
    const uint64_t bits = reachable_[FilledUpper(openSet)];
    if (level < 0 || level >= levels_ || !(bits >> level & 1)) return -1;
    // Counts the reachable levels below this one: with levels 0, 2 and 4 reachable, level 4 is
    // third, at first_ + 2.
    return first_[openSet] + std::popcount(bits & ((uint64_t{1} << level) - 1));
}

double FutureTable::Value(int openSet, int32_t subtotal) const {
    if (openSet == 0) return 0.0;
    const int i = IndexOf(openSet, LevelOf(subtotal));
    return i < 0 ? 0.0 : value_[i];
}

// A write to an unreachable state is dropped silently.
void FutureTable::Set(int openSet, int level, double value) {
    const int i = IndexOf(openSet, level);
    if (i >= 0) value_[i] = static_cast<float>(value);
}

std::vector<uint8_t> FutureTable::Serialize() const {
    std::vector<uint8_t> out(kMagic, kMagic + 8);
    auto put32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    for (int i = 1; i <= settings::kValueCount; ++i) put32(static_cast<uint32_t>(values_[i]));
    put32(static_cast<uint32_t>(value_.size()));
    for (float f : value_) put32(std::bit_cast<uint32_t>(f));
    return out;
}

std::optional<FutureTable> FutureTable::Load(const std::vector<uint8_t>& bytes,
                                             const settings::ValueTable& values,
                                             std::string* error) {
    auto fail = [error](const char* why) -> std::optional<FutureTable> {
        if (error) *error = why;
        return std::nullopt;
    };
    size_t pos = 8;
    auto get32 = [&bytes, &pos]() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t{bytes[pos + i]} << (8 * i);
        pos += 4;
        return v;
    };
    // Must precede any get32, which does not check bounds itself.
    if (bytes.size() < 8 + 4 * (settings::kValueCount + 1) ||
        std::memcmp(bytes.data(), kMagic, 8) != 0)
        return fail("not a coach table");
    settings::ValueTable solvedFor;
    for (int i = 1; i <= settings::kValueCount; ++i) solvedFor[i] = static_cast<int32_t>(get32());
    if (!(solvedFor == values)) return fail("solved for other values");
    FutureTable table(values);
    const uint32_t count = get32();
    // The 64-bit product keeps a huge count from wrapping round to a plausible size.
    if (count != table.value_.size() || bytes.size() != pos + 4ull * count)
        return fail("wrong size");
    for (float& f : table.value_) {
        f = std::bit_cast<float>(get32());
        if (!std::isfinite(f)) return fail("damaged value");
    }
    return table;
}

}  // namespace coach
