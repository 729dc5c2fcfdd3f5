#pragma once

#include <string>

#include "highscores/high_scores.h"

namespace highscores {

// The high scores kept in "hi1.dat", "hi2.dat" and "hi.dat" under a data-file
// prefix (a folder name ending in '/', or empty for the working folder).
class HighScoreFiles : public HighScores {
  public:
    explicit HighScoreFiles(std::string folder = "");

    const std::string& folder() const { return folder_; }

    const HighScoreTables& tables() const override { return tables_; }
    void Reload() override;
    InsertResult Insert(int columns, const HighScoreEntry& entry,
                        platform::MessageBoxPort& messages) override;
    bool Save(int columns, platform::MessageBoxPort& messages) override;
    bool Clear(platform::MessageBoxPort& messages) override;

  private:
    std::string folder_;
    HighScoreTables tables_;
};

}  // namespace highscores
