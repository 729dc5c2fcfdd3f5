/*
 * Serves the list of games from the record's file and falls back on the record object when there
 * is no path or the read fails. A review is built from the record's events in either case, while a
 * reset works on the file alone.
 */
#include "ui/history_source.h"

#include "coach/recorded_game.h"
#include "records/history_file.h"

namespace ui {

RecordHistory::RecordHistory(records::Record& record, std::string path)
    : record_(record), path_(std::move(path)) {}

std::vector<records::GameSummary> RecordHistory::Games() {
    // A failed attempt leaves the flag down, so the next call tries again; the summaries are read
    // either way.
    if (!path_.empty() && !indexed_) indexed_ = records::AddHistoryIndex(path_);
    if (!path_.empty())
        if (auto games = records::ReadGameSummaries(path_)) return std::move(*games);
    return record_.Games();
}

std::optional<coach::ReviewGame> RecordHistory::ReviewOf(int64_t id) {
    return coach::ReviewGameOf(record_.GameEvents(id));
}

bool RecordHistory::Reset(std::string* error) {
    if (path_.empty()) {
        if (error) *error = "There is no record of games.";
        return false;
    }
    return records::RemoveEndedGames(path_, error);
}

}  // namespace ui
