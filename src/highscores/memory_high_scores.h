#pragma once

#include "highscores/high_scores.h"

namespace highscores {

// High scores held in memory only, from three cleared tables: for a game that
// must not touch the player's files (the coach's demo, tests). Entries go in
// by the same rule as in the files; nothing is ever written.
class MemoryHighScores : public HighScores {
  public:
    const HighScoreTables& tables() const override { return tables_; }
    void Reload() override {}
    InsertResult Insert(int columns, const HighScoreEntry& entry,
                        platform::MessageBoxPort& messages) override;
    bool Save(int columns, platform::MessageBoxPort& messages) override;
    bool Clear(platform::MessageBoxPort& messages) override;

  private:
    HighScoreTables tables_;
};

}  // namespace highscores
