#include "highscores/high_score_files.h"

#include <utility>

namespace highscores {

HighScoreFiles::HighScoreFiles(std::string appDir) : appDir_(std::move(appDir)) {}

void HighScoreFiles::Reload() { LoadHighScoreTables(tables_, appDir_); }

InsertResult HighScoreFiles::Insert(int columns, const HighScoreEntry& entry,
                                    platform::MessageBoxPort& messages) {
    return InsertHighScore(tables_, columns, entry, messages, appDir_);
}

bool HighScoreFiles::Save(int columns, platform::MessageBoxPort& messages) {
    return SaveHighScoreTable(tables_, columns, messages, appDir_);
}

bool HighScoreFiles::Clear(platform::MessageBoxPort& messages) {
    return ClearHighScoreFiles(tables_, messages, appDir_);
}

}  // namespace highscores
