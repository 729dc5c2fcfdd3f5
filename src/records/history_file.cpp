/*
 * Reads the list of games straight from the SQLite record, adds an index that speeds this up, and
 * removes ended games. Each of the three public functions opens its own connection through Open,
 * which refuses a file of another schema version. ReadGameSummaries loads the game rows first,
 * then walks the events in the same game order and merges the two in one pass; ended games with a
 * log get their sheet from FoldedSheet instead. What depends on the complete sheet, such as an
 * open game's total, is worked out last.
 */
#include "records/history_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "records/folded_log.h"
#include "records/sqlite_record.h"

namespace records {

namespace {

// sqlite3_close_v2 puts off the real close until the last statement is finalized, so the order in
// which the handles go does not matter.
struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

struct FinalizeStatement {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Returns null on failure. Neither set of flags includes SQLITE_OPEN_CREATE, so a missing file is
// an error and is not created empty.
Db Open(const std::string& path, bool write) {
    sqlite3* db = nullptr;
    // One thread uses the connection: no mutex around every call.
    const int flags = (write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) |
                      SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails, and it has to be closed
        // all the same.
        sqlite3_close_v2(db);
        return nullptr;
    }
    // Waits up to five seconds for another connection's lock before a call fails as busy.
    sqlite3_busy_timeout(db, 5000);
    Db owned(db);
    Statement version;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &s, nullptr) != SQLITE_OK) return nullptr;
    version.reset(s);
    if (sqlite3_step(s) != SQLITE_ROW || sqlite3_column_int(s, 0) != kSchemaVersion) return nullptr;
    return owned;
}

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) return nullptr;
    return Statement(s);
}

// Copies the text, since SQLite's pointer is good only until the next step; NULL becomes an empty
// string.
std::string Text(sqlite3_stmt* s, int column) {
    const auto* text = sqlite3_column_text(s, column);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

// Reads the comma-separated lists of the tables ("50,2,3"), unlike the log, which separates with
// dots. It stops at the first thing that is not a number and keeps what came before.
std::vector<int32_t> Numbers(const std::string& text) {
    std::vector<int32_t> out;
    const char* p = text.c_str();
    while (*p) {
        char* end = nullptr;
        const long v = std::strtol(p, &end, 10);
        if (end == p) break;
        out.push_back(static_cast<int32_t>(v));
        p = *end == ',' ? end + 1 : end;
    }
    return out;
}

// The events the history reads, and a partial index holding just those and
// the columns read from them: a scan of every event of 10,000 games takes
// longer than the window may.
constexpr const char* kHistoryKinds = "kind IN ('start', 'values', 'entry', 'undo')";

bool HasHistoryIndex(sqlite3* db) {
    const Statement s =
        Prepare(db, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = 'events_history'");
    return s && sqlite3_step(s.get()) == SQLITE_ROW;
}

}  // namespace

bool AddHistoryIndex(const std::string& path) {
    const Db db = Open(path, true);
    if (!db) return false;
    if (HasHistoryIndex(db.get())) return true;
    // SQLite uses a partial index only where the query's condition implies the index's own, so
    // both are built from kHistoryKinds. With game and seq leading, the rows also come out in the
    // order the reader needs without a sort.
    const std::string sql =
        std::string(
            "CREATE INDEX IF NOT EXISTS events_history ON events(game, seq, kind, box, "
            "score, hand, vals) WHERE ") +
        kHistoryKinds;
    return sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<std::vector<GameSummary>> ReadGameSummaries(const std::string& path) {
    const Db db = Open(path, false);
    if (!db) return std::nullopt;
    // The games and their events as of one moment: a game another copy is
    // writing is never seen half-way.
    if (sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return std::nullopt;
    std::vector<GameSummary> games;
    // The merge below relies on ORDER BY id. The column numbers in the loop follow this list, with
    // the log as number 12.
    const Statement g =
        Prepare(db.get(),
                "SELECT id, started, player, columns, game_number, replay, state, assisted, ended, "
                "coalesce(total, 0), coalesce(bonus, ''), coalesce(high_score_row, 0), log "
                "FROM games ORDER BY id");
    // Leaving early needs no ROLLBACK: closing the connection ends the transaction.
    if (!g) return std::nullopt;
    while (sqlite3_step(g.get()) == SQLITE_ROW) {
        GameSummary s;
        s.id = sqlite3_column_int64(g.get(), 0);
        s.started = IsoTime(sqlite3_column_int64(g.get(), 1));
        s.player = Text(g.get(), 2);
        s.columns = sqlite3_column_int(g.get(), 3);
        s.gameNumber = static_cast<uint32_t>(sqlite3_column_int64(g.get(), 4));
        s.replay = sqlite3_column_int(g.get(), 5) != 0;
        const std::string state = Text(g.get(), 6);
        // Any state other than these two words counts as open.
        s.state = state == "finished"    ? GameState::kFinished
                  : state == "abandoned" ? GameState::kAbandoned
                                         : GameState::kOpen;
        s.assisted = sqlite3_column_int(g.get(), 7) != 0;
        if (sqlite3_column_type(g.get(), 8) != SQLITE_NULL)
            s.ended = IsoTime(sqlite3_column_int64(g.get(), 8));
        s.total = sqlite3_column_int(g.get(), 9);
        const std::vector<int32_t> bonus = Numbers(Text(g.get(), 10));
        for (size_t c = 0; c < bonus.size() && c < s.bonus.size(); ++c) s.bonus[c] = bonus[c];
        s.highScoreRow = sqlite3_column_int(g.get(), 11);
        // An ended game's boxes and values are in its log.
        if (sqlite3_column_type(g.get(), 12) != SQLITE_NULL)
            FoldedSheet(Text(g.get(), 12), s.values, s.boxes);
        games.push_back(std::move(s));
    }
    // The boxes and the values from the few events that set them, read from
    // an index of those alone where there is one.
    const Statement e = Prepare(
        db.get(), (std::string("SELECT game, CASE kind WHEN '") + KindName(EventKind::kEntry) +
                   "' THEN 1 WHEN '" + KindName(EventKind::kUndo) +
                   "' THEN 2 ELSE 0 END, box, score, vals FROM events " +
                   (HasHistoryIndex(db.get()) ? "INDEXED BY events_history " : "") + "WHERE " +
                   kHistoryKinds + " ORDER BY game, seq")
                      .c_str());
    if (!e) return std::nullopt;
    // Index of the current game. It only moves forward, as both queries ascend by game.
    size_t at = 0;
    BoxFilling filling;
    while (sqlite3_step(e.get()) == SQLITE_ROW) {
        const int64_t id = sqlite3_column_int64(e.get(), 0);
        const size_t before = at;
        while (at < games.size() && games[at].id < id) ++at;
        // On reaching another game the filling order starts afresh; otherwise an undo could act on
        // a box number left from the game before.
        if (at != before) filling.order.clear();
        // Events whose game is not in the list are passed over without losing the place: with
        // games 3 and 7, an event of game 5 moves on to 7 and waits there.
        if (at == games.size() || games[at].id != id) continue;
        GameSummary& s = games[at];
        const int kind = sqlite3_column_int(e.get(), 1);
        const int box = sqlite3_column_int(e.get(), 2);
        if (kind == 0) {  // start or values
            s.values = Numbers(Text(e.get(), 4));
        } else if (kind == 1) {
            filling.Enter(s.boxes, box, sqlite3_column_int(e.get(), 3));
        } else if (kind == 2) {
            filling.Undo(s.boxes);
        }
    }
    for (GameSummary& s : games) {
        // Each hand entered fills one box.
        s.hands = static_cast<int>(std::count_if(s.boxes.begin(), s.boxes.end(),
                                                 [](const auto& b) { return b.has_value(); }));
        if (s.state == GameState::kOpen) {
            // Summed in 64 bits, so that adding the boxes cannot overflow. Closed games keep the
            // total from their row.
            int64_t total = 0;
            for (const auto& b : s.boxes) total += b.value_or(0);
            s.total = static_cast<int32_t>(total);
        }
        s.drawsLimit =
            static_cast<int>(s.values.size()) >= kDrawsValue ? s.values[kDrawsValue - 1] : 0;
    }
    sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr);
    return games;
}

bool RemoveEndedGames(const std::string& path, std::string* error) {
    const Db db = Open(path, true);
    auto fail = [&](const char* why) {
        // The message is fetched before the ROLLBACK, which would replace it with its own result.
        if (error) *error = db ? std::string(why) + ": " + sqlite3_errmsg(db.get()) : why;
        if (db) sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    if (!db) return fail("the record could not be opened for writing");
    // The events go first because their condition looks the games up; in the reverse order they
    // would be left behind. Open games and those with top_ten still set are kept. BEGIN IMMEDIATE
    // takes the write lock before anything is deleted, and sqlite3_exec stops at the first error,
    // so COMMIT is not reached and fail() rolls back. The synchronous setting stands outside the
    // transaction because SQLite does not change it within one.
    if (sqlite3_exec(db.get(),
                     "PRAGMA synchronous=FULL;"
                     "BEGIN IMMEDIATE;"
                     "DELETE FROM events WHERE game IN (SELECT id FROM games WHERE state <> 'open' "
                     "AND top_ten IS NULL);"
                     "DELETE FROM games WHERE state <> 'open' AND top_ten IS NULL;"
                     "COMMIT;",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("the record could not be emptied");
    return true;
}

}  // namespace records
