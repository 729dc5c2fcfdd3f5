#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/message_box.h"
#include "settings/settings.h"
#include "settings/settings_store.h"

namespace settings {

// The highest number of draws per deal the dialog accepts. With n draws a
// deal can use 5 + 5n cards, so 9 keeps every hand inside one deck.
inline constexpr int kMaxDraws = 9;
// The highest value any other entry accepts.
inline constexpr int kMaxValue = 999;

inline constexpr char kInvalidValue[] = "Invalid value";
inline constexpr char kMidgameLock[] = "Values cannot be changed midgame!";

// The values dialog without its window: the 23 box texts, their enabled
// flags and the status line, and the handlers the window's controls call.
// Boxes are 1-based like the table they edit.
class ValuesDialogModel {
  public:
    // Edits `valueTable` in place, locked while `filledCount` is not 0; stores
    // the values in `store`; `clearHighScores` clears the three tables.
    ValuesDialogModel(ValueTable& valueTable, const int& filledCount, SettingsStore& store,
                      std::function<void()> clearHighScores, platform::MessageBoxPort& messages);

    // Fills every box from the table and locks the boxes while a game has a
    // filled box.
    void OnValuesDialogPaint();
    // Checks box `index` after its text changed; an out-of-range number is
    // put back to the confirmed value.
    void OnValueBoxChange(int index);
    // Stores the boxes, writes the 23 keys and, when a value changed, offers
    // to clear the high-score tables. The dialog closes afterwards.
    void OnValuesOkClick();

    // A new text for box `index`, as typing or the program sets it; runs the
    // change check only when the text really differs.
    void SetBoxText(int index, const std::string& text);

    const std::string& boxText(int index) const { return boxText_[index]; }
    bool boxEnabled(int index) const { return boxEnabled_[index]; }
    const std::string& messbox() const { return messbox_; }
    int valuesChanged() const { return valuesChanged_; }
    const ValueTable& previousValues() const { return previousValues_; }

    // The highest value box `index` accepts.
    static int UpperLimit(int index);

  private:
    ValueTable& valueTable_;
    const int& filledCount_;
    SettingsStore& store_;
    std::function<void()> clearHighScores_;
    platform::MessageBoxPort& messages_;

    std::array<std::string, kValueCount + 1> boxText_{};
    std::array<bool, kValueCount + 1> boxEnabled_{};
    std::string messbox_;
    ValueTable previousValues_;
    int valuesChanged_ = 0;
};

}  // namespace settings
