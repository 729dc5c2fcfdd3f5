/*
 * Keeps the dialog's texts apart from the value table until OK is pressed. Painting fills the
 * boxes from the table, each later edit goes through SetBoxText to the range check, and OK turns
 * the texts back into numbers, saves them and compares them with the old ones. Painting has to
 * come before OK, because OK takes all its numbers from the box texts.
 */
#include "settings/values_dialog_model.h"

#include <utility>

#include "settings/box_number.h"

namespace settings {

namespace {

constexpr char kChangedQuestion[] =
    "              Values Changed   !!!!!\nDo you wish to clear all the High Score Tables?";

}  // namespace

// The table, the count, the store and the message port are held by reference and must outlive the
// model.
ValuesDialogModel::ValuesDialogModel(ValueTable& valueTable, const int& filledCount,
                                     SettingsStore& store, std::function<void()> clearHighScores,
                                     platform::MessageBoxPort& messages)
    : valueTable_(valueTable),
      filledCount_(filledCount),
      store_(store),
      clearHighScores_(std::move(clearHighScores)),
      messages_(messages) {}

int ValuesDialogModel::UpperLimit(int index) { return index == kDraws ? kMaxDraws : kMaxValue; }

void ValuesDialogModel::OnValuesDialogPaint() {
    for (int i = 1; i <= kValueCount; ++i) {
        SetBoxText(i, std::to_string(valueTable_[i]));
    }
    // Set after the texts, because the checks they trigger also write the status line and would
    // replace the lock message.
    bool unlocked = filledCount_ == 0;
    for (int i = 1; i <= kValueCount; ++i) boxEnabled_[i] = unlocked;
    messbox_ = unlocked ? "" : kMidgameLock;
}

void ValuesDialogModel::SetBoxText(int index, const std::string& text) {
    // This also ends the recursion with OnValueBoxChange: a table value of 1000 is over 999, the
    // check puts "1000" back, and the equal text returns here.
    if (boxText_[index] == text) return;
    boxText_[index] = text;
    OnValueBoxChange(index);
}

void ValuesDialogModel::OnValueBoxChange(int index) {
    double v = ReadBoxNumber(boxText_[index]);
    int lower = index == kDraws ? 1 : 0;
    if (v < lower || v > UpperLimit(index)) {
        // Back to the confirmed value, not the text before the keystroke.
        SetBoxText(index, std::to_string(valueTable_[index]));
        // Must follow the reset, whose nested check clears the status line when the restored value
        // is valid.
        messbox_ = kInvalidValue;
    } else {
        messbox_.clear();
    }
}

void ValuesDialogModel::OnValuesOkClick() {
    // Copied before the loop overwrites the table, or the comparison below would find no change.
    previousValues_ = valueTable_;
    for (int i = 1; i <= kValueCount; ++i) {
        valueTable_[i] = RoundHalfEven(ReadBoxNumber(boxText_[i]));
    }
    // One write for the 23, so a file that cannot be written says so once.
    std::vector<Setting> values;
    for (int i = 1; i <= kValueCount; ++i)
        values.push_back({kValues, ValueKey(i), SignedText(valueTable_[i])});
    WriteSettings(values, store_, messages_);
    valuesChanged_ = 0;
    for (int i = 1; i <= kValueCount; ++i) {
        if (valueTable_[i] != previousValues_[i]) valuesChanged_ = 1;
    }
    if (valuesChanged_ == 1 &&
        // No by default: a stray Enter must not wipe three tables.
        messages_.MessageBox(kChangedQuestion, "Fivelet",
                             platform::kStyleYesNo | platform::kStyleDefaultNo) ==
            platform::kAnswerYes) {
        if (clearHighScores_) clearHighScores_();
    }
}

}  // namespace settings
