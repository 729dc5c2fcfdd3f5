#pragma once

#include <array>
#include <cstdint>

#include "game/box_score.h"
#include "settings/settings.h"

namespace game {

// The score sheet's numbers: what each box holds and whether it is filled,
// and the totals of each column (1..3) and of the whole sheet. Whatever the
// window shows as text is made from these.
class Sheet {
  public:
    // Every box empty, every total 0, each column needing its requirement.
    void Reset(const settings::ValueTable& values);
    // Column c needs the requirement times c again (before any box counts).
    void RequireFullBonus(int column, const settings::ValueTable& values);
    // Enters `score` in the empty box `box` and works out its section again.
    void Fill(int box, int32_t score, const settings::ValueTable& values);

    bool filled(int box) const { return filled_[box]; }
    int32_t score(int box) const { return score_[box]; }
    const int& filledCount() const { return filledCount_; }
    int32_t upperSubtotal(int column) const { return upperSubtotal_[column]; }
    int32_t neededPoints(int column) const { return neededPoints_[column]; }
    int32_t bonusPoints(int column) const { return bonusPoints_[column]; }
    int32_t upperTotal(int column) const { return upperTotal_[column]; }
    int32_t lowerTotal(int column) const { return lowerTotal_[column]; }
    int32_t grandTotal() const { return grandTotal_; }

  private:
    void RecomputeSection(int box, const settings::ValueTable& values);

    std::array<int32_t, kBoxCount + 1> score_{};
    std::array<bool, kBoxCount + 1> filled_{};
    int filledCount_ = 0;
    std::array<int32_t, kColumnCount + 1> upperSubtotal_{};
    std::array<int32_t, kColumnCount + 1> neededPoints_{};
    std::array<int32_t, kColumnCount + 1> bonusPoints_{};
    std::array<int32_t, kColumnCount + 1> upperTotal_{};
    std::array<int32_t, kColumnCount + 1> lowerTotal_{};
    int32_t grandTotal_ = 0;
};

}  // namespace game
