#pragma once

#include <string>

#include "highscores/high_scores.h"

namespace highscores {

// The high scores kept in "hi1.dat", "hi2.dat" and "hi.dat" under a data-file
// prefix (a folder name ending in '/', or empty for the working folder).
class HighScoreFiles : public HighScores {
  public:
    explicit HighScoreFiles(std::string appDir = "");

    const std::string& appDir() const { return appDir_; }

    const HighScoreTables& tables() const override { return tables_; }
    void Reload() override;
    InsertResult Insert(int columns, const HighScoreEntry& entry,
                        platform::MessageBoxPort& messages) override;
    bool Save(int columns, platform::MessageBoxPort& messages) override;
    bool Clear(platform::MessageBoxPort& messages) override;

  private:
    std::string appDir_;
    HighScoreTables tables_;
};

}  // namespace highscores
