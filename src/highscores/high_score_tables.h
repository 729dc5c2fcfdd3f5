#pragma once

#include <array>
#include <string>
#include <vector>

namespace highscores {

struct HighScoreEntry {
    std::string score;
    std::string name;
    std::string date;
    std::string time;
    bool operator==(const HighScoreEntry&) const = default;
};

// "0", "Nobody", "dd/mm/yy", "hh:mm:ss".
HighScoreEntry ClearedEntry();

using HighScoreTable = std::array<HighScoreEntry, 11>;  // entries 1..10; [0] unused

// Ten cleared entries.
HighScoreTable ClearedTable();

// One table per column count, indexed 1..3.
class HighScoreTables {
  public:
    HighScoreTables();
    HighScoreTable& operator[](int columns) { return tables_[columns]; }
    const HighScoreTable& operator[](int columns) const { return tables_[columns]; }

    // Entries that went into table `columns` but could not be saved yet. They
    // stay in the table through every reload until a save succeeds.
    std::vector<HighScoreEntry>& unsaved(int columns) { return unsaved_[columns]; }
    const std::vector<HighScoreEntry>& unsaved(int columns) const { return unsaved_[columns]; }

  private:
    std::array<HighScoreTable, 4> tables_{};  // [0] unused
    std::array<std::vector<HighScoreEntry>, 4> unsaved_{};
};

}  // namespace highscores
