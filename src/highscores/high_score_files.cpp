/*
 * Ties one set of tables in memory to one folder prefix and passes both to the free high-score
 * functions, which do the reading, locking and writing. Construction reads nothing: the tables
 * stay cleared until Reload or Insert.
 */
#include "highscores/high_score_files.h"

#include <utility>

namespace highscores {

HighScoreFiles::HighScoreFiles(std::string folder) : folder_(std::move(folder)) {}

void HighScoreFiles::Reload() { LoadHighScoreTables(tables_, folder_); }

InsertResult HighScoreFiles::Insert(int columns, const HighScoreEntry& entry,
                                    platform::MessageBoxPort& messages) {
    return InsertHighScore(tables_, columns, entry, messages, folder_);
}

bool HighScoreFiles::Save(int columns, platform::MessageBoxPort& messages) {
    return SaveHighScoreTable(tables_, columns, messages, folder_);
}

bool HighScoreFiles::Clear(platform::MessageBoxPort& messages) {
    return ClearHighScoreFiles(tables_, messages, folder_);
}

}  // namespace highscores
