#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/events.h"

namespace records {

// Every game's summary straight from the record's file, oldest first: two
// queries instead of every event of every game, so the history opens at
// once with thousands of games. None when the file cannot be read or is of
// another schema version (the record's own Games() then answers).
std::optional<std::vector<GameSummary>> ReadGameSummaries(const std::string& path);

// Adds to the record the index ReadGameSummaries reads, once; SQLite keeps
// it up to date from then on. The schema's version stays: a program without
// it reads and writes the file as before. False when the file could not be
// changed (the summaries are then read the slow way).
bool AddHistoryIndex(const std::string& path);

// `hands` of each summary counts the hands entered (a hand dealt and not
// yet entered is not counted).

// Removes every ended game (finished or abandoned) and its events from the
// record, in one transaction. Games still open stay: this or another copy
// of the game is playing them; so does an ended game whose top-ten entry
// is still being offered. False, with `error`, when the file could not
// be changed.
bool RemoveEndedGames(const std::string& path, std::string* error);

}  // namespace records
