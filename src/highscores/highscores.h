#pragma once

#include <string>
#include <string_view>

#include "highscores/high_score_tables.h"
#include "platform/message_box.h"

namespace highscores {

// "hi1.dat", "hi2.dat", "hi.dat", prefixed with `folder` (a name ending in
// '/', or empty for the working folder).
std::string HighScoreFileName(int columns, const std::string& folder = "");

// The number a score text begins with, leading blanks skipped; 0 when none.
long long ScoreValue(const std::string& score);

// Reads 40 fields; a missing file or a short one gives cleared entries from
// the first missing field on. Never fails.
HighScoreTable ParseHighScoreFile(std::string_view bytes);
// Forty quoted lines ending CR LF. A double quote in a field is stored as an
// apostrophe, so the fields after it read back in step.
std::string FormatHighScoreFile(const HighScoreTable& table);

// The entry rule: `entry` goes in only when its score is greater than entry 10's;
// it replaces entry 10 and sinks by a stable bubble sort, so it ranks below every
// older entry of the same score. Returns whether it went in.
bool EnterScore(HighScoreTable& table, const HighScoreEntry& entry);

// Reads the three files; an entry that could not be saved is kept on top.
void LoadHighScoreTables(HighScoreTables& tables, const std::string& folder = "");

// Writes table `columns` atomically. On failure tells the player through
// `messages`, keeps the table in memory and returns false.
bool SaveHighScoreTable(const HighScoreTables& tables, int columns,
                        platform::MessageBoxPort& messages, const std::string& folder = "");

enum class InsertResult { kNotEntered, kSaved, kNotSaved };

// Offers `entry` to table `columns` and saves it. The file is reloaded and
// rewritten under the folder lock, so an entry another copy of the game saved
// meanwhile stays. A file that cannot be read leaves the table as last loaded.
// When the save fails the player is told, and the entry stays in the table.
InsertResult InsertHighScore(HighScoreTables& tables, int columns, const HighScoreEntry& entry,
                             platform::MessageBoxPort& messages, const std::string& folder = "");

// Rewrites all three files with ten cleared entries and clears the tables.
bool ClearHighScoreFiles(HighScoreTables& tables, platform::MessageBoxPort& messages,
                         const std::string& folder = "");

// Removes what saves of the three files that were cut short left behind; for the
// start of the program. Returns how many files went.
int RemoveStaleTempFiles(const std::string& folder = "");

}  // namespace highscores
