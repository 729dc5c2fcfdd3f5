#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/settings.h"

namespace coach {

// The future value of a one-column sheet: the expected points still to come
// (boxes and bonus) from a sheet with the given open boxes (bit r - 1 for row
// r) and upper subtotal, under best play. Subtotals are kept in steps of the
// greatest common divisor of the upper scores and capped at the bonus need,
// so only (open set, capped subtotal) pairs a game can reach are stored.
class FutureTable {
  public:
    explicit FutureTable(const settings::ValueTable& values);

    // Values the table can be solved for: non-negative rank values whose
    // steps keep the subtotal levels few.
    static bool Solvable(const settings::ValueTable& values);

    int LevelCount() const { return levels_; }
    int Step() const { return step_; }
    int Cap() const { return cap_; }
    int LevelOf(int32_t subtotal) const;
    // Index into the stored values, or -1 when no game reaches the state.
    int IndexOf(int openSet, int level) const;
    int StateCount() const { return static_cast<int>(value_.size()); }

    // Expected points still to come; 0 once no box is open.
    double Value(int openSet, int32_t subtotal) const;
    void Set(int openSet, int level, double value);
    const settings::ValueTable& values() const { return values_; }

    std::vector<uint8_t> Serialize() const;
    // Accepts only a table solved for exactly these values; nullopt (with
    // the reason in `error`) for a damaged, short or foreign file.
    static std::optional<FutureTable> Load(const std::vector<uint8_t>& bytes,
                                           const settings::ValueTable& values, std::string* error);

  private:
    settings::ValueTable values_;
    int step_ = 5;
    int cap_ = 250;
    int levels_ = 51;
    std::vector<int32_t> first_;       // per open set: index of its first level, or -1 ...
    std::vector<uint64_t> reachable_;  // per filled upper set: bit per level
    std::vector<float> value_;
};

}  // namespace coach
