#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/message_box.h"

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

// One table per column count, indexed 1..3.
class HighScoreTables {
public:
    HighScoreTables();
    HighScoreTable& operator[](int columns) { return tables_[columns]; }
    const HighScoreTable& operator[](int columns) const { return tables_[columns]; }

private:
    std::array<HighScoreTable, 4> tables_{};  // [0] unused
};

// "hi1.dat", "hi2.dat", "hi.dat", prefixed with appDir.
std::string HighScoreFileName(int columns, const std::string& appDir = "");

// The number a score text begins with, leading blanks skipped; 0 when none.
long long ScoreValue(const std::string& score);

// Reads 40 fields; a missing file or a short one gives cleared entries from
// the first missing field on. Never fails.
HighScoreTable ParseHighScoreFile(std::string_view bytes);
// Forty quoted lines ending CR LF. A double quote in a field is stored as an
// apostrophe, so the fields after it read back in step.
std::string FormatHighScoreFile(const HighScoreTable& table);

void LoadHighScoreTables(HighScoreTables& tables, const std::string& appDir = "");

// Writes table `columns` atomically. On failure tells the player through
// `messages`, keeps the table in memory and returns false.
bool SaveHighScoreTable(const HighScoreTables& tables, int columns,
                        platform::MessageBoxPort& messages, const std::string& appDir = "");

// Rewrites all three files with ten cleared entries and clears the tables.
bool ClearHighScoreFiles(HighScoreTables& tables, platform::MessageBoxPort& messages,
                         const std::string& appDir = "");

}  // namespace highscores
