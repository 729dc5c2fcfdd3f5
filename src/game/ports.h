#pragma once

#include <string>

#include "platform/message_box.h"

namespace game {

// What the rules need from the outside: the window, the card pictures, sound,
// the clock and the other windows. The window code implements it; tests
// script it. Every call that shows something modal (a message box, a dialog)
// is made after the game state already holds what the player must see, so
// the implementation should mirror the state into the window first.
class Ports : public platform::MessageBoxPort {
  public:
    // Picture `position` (1..5) shows the face of card `card` (1..52).
    virtual void ShowCardFace(int position, int card) = 0;
    // Picture `position` shows back design `design` (1..7).
    virtual void ShowCardBack(int position, int design) = 0;
    // Called only while sound is on, with the sound file's name.
    virtual void PlaySound(const std::string& fileName) = 0;
    // The modal high-score window for the current column count.
    virtual void ShowHighScoreWindow() = 0;
    // The modal name dialog; its OK button calls Game::OnNameOkClick.
    virtual void ShowNameDialog() = 0;
    // The modal values dialog.
    virtual void ShowValuesDialog() = 0;
    // Opens the help file `path` without blocking; errors are not reported.
    virtual void ShowHelp(const std::string& path) = 0;
    // The system clock in the short date and time formats.
    virtual std::string CurrentDate() = 0;
    virtual std::string CurrentTime() = 0;
};

}  // namespace game
