/*
 * Applies the entry rule of the files to tables in memory, so an accepted entry reports kSaved at
 * once and the message port is never used.
 */
#include "highscores/memory_high_scores.h"

namespace highscores {

InsertResult MemoryHighScores::Insert(int columns, const HighScoreEntry& entry,
                                      platform::MessageBoxPort&) {
    if (columns < 1 || columns > 3) return InsertResult::kNotEntered;
    return EnterScore(tables_[columns], entry) ? InsertResult::kSaved : InsertResult::kNotEntered;
}

bool MemoryHighScores::Save(int columns, platform::MessageBoxPort&) {
    return columns >= 1 && columns <= 3;
}

bool MemoryHighScores::Clear(platform::MessageBoxPort&) {
    // A fresh object empties the unsaved lists too.
    tables_ = HighScoreTables();
    return true;
}

}  // namespace highscores
