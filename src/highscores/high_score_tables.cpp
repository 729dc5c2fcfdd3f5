/*
 * Builds the placeholder rows a table starts with; row 0 and table 0 keep empty strings, as both
 * count from 1.
 */
#include "highscores/high_score_tables.h"

namespace highscores {

HighScoreTable ClearedTable() {
    HighScoreTable table;
    for (int r = 1; r <= 10; ++r) table[r] = ClearedEntry();
    return table;
}

HighScoreEntry ClearedEntry() { return {"0", "Nobody", "dd/mm/yy", "hh:mm:ss"}; }

HighScoreTables::HighScoreTables() {
    for (int c = 1; c <= 3; ++c) tables_[c] = ClearedTable();
}

}  // namespace highscores
