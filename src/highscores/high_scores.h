#pragma once

#include "highscores/highscores.h"
#include "platform/message_box.h"

namespace highscores {

// The three top-ten tables and where they are kept: what the game core reaches
// the high scores through. The program's are the three files (HighScoreFiles).
class HighScores {
  public:
    virtual ~HighScores() = default;

    // As last reloaded, with any entry that could not be saved yet on top.
    virtual const HighScoreTables& tables() const = 0;
    // The tables as they are kept now.
    virtual void Reload() = 0;
    // Offers `entry` to table `columns` as it is kept now, and saves it.
    virtual InsertResult Insert(int columns, const HighScoreEntry& entry,
                                platform::MessageBoxPort& messages) = 0;
    // Keeps table `columns` as it is in memory.
    virtual bool Save(int columns, platform::MessageBoxPort& messages) = 0;
    // Ten cleared entries in all three, kept and in memory.
    virtual bool Clear(platform::MessageBoxPort& messages) = 0;
};

}  // namespace highscores
