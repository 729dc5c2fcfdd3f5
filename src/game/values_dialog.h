#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "highscores/highscores.h"
#include "platform/message_box.h"
#include "settings/settings.h"

namespace game {

class Game;

// The highest number of draws per deal the dialog accepts. With n draws a
// deal can use 5 + 5n cards, so 9 keeps every hand inside one deck.
inline constexpr int kMaxDraws = 9;
// The highest value any other entry accepts.
inline constexpr int kMaxValue = 999;

inline constexpr char kInvalidValue[] = "Invalid value";
inline constexpr char kMidgameLock[] = "Values cannot be changed midgame!";

// The number at the start of a box's text: blanks skipped, an optional sign,
// digits with an optional decimal point and exponent; reading stops at the
// first character that does not fit. Empty or non-numeric text gives 0.
double ReadBoxNumber(std::string_view text);

// Nearest integer, a half going to the even neighbour (12.5 -> 12, 13.5 -> 14),
// held within 32 bits.
int32_t RoundHalfEven(double v);

// The values dialog without its window: the 23 box texts, their enabled
// flags and the status line, and the handlers the window's controls call.
// Boxes are 1-based like the table they edit.
class ValuesDialogModel {
  public:
    ValuesDialogModel(settings::ValueTable& valueTable, const int& filledCount,
                      highscores::HighScoreTables& highScoreTables, std::string settingsFileName,
                      std::string appDir, platform::MessageBoxPort& messages);
    // Works on the game's own table, sheet and high scores.
    ValuesDialogModel(Game& game, platform::MessageBoxPort& messages);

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
    const settings::ValueTable& previousValues() const { return previousValues_; }

    // The highest value box `index` accepts.
    static int UpperLimit(int index);

  private:
    settings::ValueTable& valueTable_;
    const int& filledCount_;
    highscores::HighScoreTables& highScoreTables_;
    std::string settingsFileName_;
    std::string appDir_;
    platform::MessageBoxPort& messages_;

    std::array<std::string, settings::kValueCount + 1> boxText_{};
    std::array<bool, settings::kValueCount + 1> boxEnabled_{};
    std::string messbox_;
    settings::ValueTable previousValues_;
    int valuesChanged_ = 0;
};

}  // namespace game
