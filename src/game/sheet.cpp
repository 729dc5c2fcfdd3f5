/*
 * Keeps the totals of the score sheet in step with its boxes. Fill stores one score and hands over
 * to RecomputeSection, which adds up that box's half of the column afresh and then the grand total
 * from all columns. Sums are made in 64 bits and pass through Saturate when stored. The value
 * table comes in with each call and is not kept.
 */
#include "game/sheet.h"

#include "game/saturate.h"

namespace game {

void Sheet::Reset(const settings::ValueTable& values) {
    score_.fill(0);
    filled_.fill(false);
    for (int c = 1; c <= kColumnCount; ++c) {
        upperSubtotal_[c] = 0;
        RequireFullBonus(c, values);
        bonusPoints_[c] = 0;
        upperTotal_[c] = 0;
        lowerTotal_[c] = 0;
    }
    grandTotal_ = 0;
    filledCount_ = 0;
}

void Sheet::RequireFullBonus(int column, const settings::ValueTable& values) {
    neededPoints_[column] = Saturate(int64_t{values[settings::kBonReq]} * column);
}

void Sheet::Fill(int box, int32_t score, const settings::ValueTable& values) {
    if (box < 1 || box > kBoxCount) return;
    // Goes up on every accepted call, so the box must still be empty.
    ++filledCount_;
    filled_[box] = true;
    score_[box] = score;
    RecomputeSection(box, values);
}

void Sheet::RecomputeSection(int box, const settings::ValueTable& values) {
    const int c = BoxColumn(box);
    const int first = kRowsPerColumn * (c - 1);
    if (BoxRow(box) <= kUpperRows) {
        int64_t s = 0;
        for (int i = 1; i <= kUpperRows; ++i) s += score_[first + i];
        // Held wide: with large card values the difference goes far below
        // the 16-bit range; only its sign and a positive value matter.
        const int64_t need = int64_t{values[settings::kBonReq]} * c - s;
        // With a requirement of 63, column 2 needs 126: a sum of 100 leaves 26 to go, a sum of 130
        // gives -4 and earns the bonus.
        if (need <= 0) {
            neededPoints_[c] = 0;
            bonusPoints_[c] = Saturate(int64_t{values[settings::kBonVal]} * c);
        } else {
            neededPoints_[c] = Saturate(need);
        }
        upperSubtotal_[c] = Saturate(s);
        upperTotal_[c] = Saturate(s + bonusPoints_[c]);
    } else {
        int64_t s = 0;
        for (int i = kUpperRows + 1; i <= kRowsPerColumn; ++i) s += score_[first + i];
        lowerTotal_[c] = Saturate(s);
    }
    int64_t sum = 0;
    for (int col = 1; col <= kColumnCount; ++col) {
        sum += int64_t{upperTotal_[col]} + lowerTotal_[col];
    }
    grandTotal_ = Saturate(sum);
}

}  // namespace game
