#include "records/sqlite_record.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <sstream>

#include "records/folded_log.h"

namespace records {

namespace {

constexpr char kTitle[] = "Fivelet";
// "FIVL": tells our file from another program's SQLite database.
constexpr int kApplicationId = 0x4649564C;

// Schema history. Each version's step takes the file from the one before;
// a file is brought forward one step at a time inside one transaction, then
// user_version is set. A file of a newer version is read but never written.
//   1: games, events.
//   2: a game's events folded into games.log when it ends (see folded_log.h);
//      the view game_events shows them as rows again. Bringing a file to 2
//      also folds every game it holds that has ended (FoldEndedGames).
constexpr const char* kMigrations[] = {
    // 0 -> 1
    "CREATE TABLE games("
    " id INTEGER PRIMARY KEY,"
    " started INTEGER NOT NULL,"  // ms since 1970, UTC
    " player TEXT NOT NULL,"
    " columns INTEGER NOT NULL,"
    " game_number INTEGER NOT NULL,"
    " replay INTEGER NOT NULL,"             // 1: a number asked for
    " state TEXT NOT NULL DEFAULT 'open',"  // open, finished, abandoned
    " assisted INTEGER NOT NULL DEFAULT 0,"
    " ended INTEGER,"  // ms since 1970, UTC
    " total INTEGER,"
    " bonus TEXT,"  // per column, "b1,b2,b3"
    " high_score_row INTEGER,"
    " turns TEXT NOT NULL DEFAULT ''"  // cards turned since the last event: "3d,5d,3u"
    ");"
    "CREATE INDEX games_state ON games(state);"
    "CREATE TABLE events("
    " game INTEGER NOT NULL REFERENCES games(id),"
    " seq INTEGER NOT NULL,"
    " ms INTEGER NOT NULL,"  // ms after the game's start
    " kind TEXT NOT NULL,"   // start, values, deal, draw, entry, hint, coach, demo, undo, end
    " hand INTEGER,"
    " draw INTEGER,"
    " box INTEGER,"
    " score INTEGER,"   // entry: the box's score; end: the grand total
    " deck BLOB,"       // deal: the card (1..52) at each position, one byte each
    " positions TEXT,"  // draw: turned down, "2,4"; entry: face down
    " cards TEXT,"      // draw: the cards that came, "17,33"
    " vals TEXT,"       // start, values: the 23 values
    " questions TEXT,"  // entry: "z+,d2+" (see DecodeQuestions), or JSON
    " PRIMARY KEY(game, seq)"
    ") WITHOUT ROWID;",
    // 1 -> 2
    "ALTER TABLE games ADD COLUMN log TEXT;"  // an ended game's events, one word each
    // An ended game's top-ten entry until the game says which row it took.
    "ALTER TABLE games ADD COLUMN top_ten TEXT;"
    // Every game's events as rows, for reading the file by hand: an ended
    // game's from its log (the rest of each word in `detail`), an open one's
    // from events.
    "CREATE VIEW game_events(game, seq, ms, kind, box, score, detail) AS "
    "WITH RECURSIVE word(game, seq, w, rest) AS ("
    " SELECT id, 0, NULL, log || ' ' FROM games WHERE log IS NOT NULL"
    " UNION ALL SELECT game, seq + 1, substr(rest, 1, instr(rest, ' ') - 1),"
    " substr(rest, instr(rest, ' ') + 1) FROM word WHERE rest <> ''),"
    " folded AS (SELECT game, seq, w, substr(w, 1, 1) AS k,"
    " CAST(substr(w, 2) AS INTEGER) AS delta FROM word WHERE w <> '')"
    " SELECT game, seq, sum(delta) OVER (PARTITION BY game ORDER BY seq),"
    " CASE k WHEN 'S' THEN 'start' WHEN 'V' THEN 'values' WHEN 'D' THEN 'deal'"
    " WHEN 'R' THEN 'draw' WHEN 'E' THEN 'entry' WHEN 'H' THEN 'hint' WHEN 'C' THEN 'coach'"
    " WHEN 'M' THEN 'demo' WHEN 'U' THEN 'undo' WHEN 'X' THEN 'end' ELSE k END,"
    " CASE WHEN k IN ('E', 'U') THEN CAST(substr(w, instr(w, '#') + 1) AS INTEGER) END,"
    " CASE WHEN k IN ('E', 'X') THEN CAST(substr(w, instr(w, '=') + 1) AS INTEGER) END,"
    " substr(w, 2 + length(delta)) FROM folded"
    " UNION ALL SELECT game, seq, ms, kind, box, score,"
    " trim(coalesce('hand ' || hand || ' ', '') || coalesce('draw ' || draw || ' ', '')"
    " || coalesce('deck ' || nullif(hex(deck), '') || ' ', '') || coalesce('down ' || positions || "
    "' ', '')"
    " || coalesce('cards ' || cards || ' ', '') || coalesce('values ' || vals || ' ', '')"
    " || coalesce('asked ' || questions, '')) FROM events;",
};
static_assert(std::size(kMigrations) == kSchemaVersion);

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t MsFromIso(const std::string& iso) {
    std::tm tm{};
    int ms = 0;
    if (std::sscanf(iso.c_str(), "%d-%d-%dT%d:%d:%d.%dZ", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                    &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &ms) < 6)
        return NowMs();
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    return static_cast<int64_t>(timegm(&tm)) * 1000 + ms;
}

std::string DateStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d", &tm);
    return text;
}

// A prepared statement that finalizes itself.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        ok_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) == SQLITE_OK;
    }
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return ok_; }
    Statement& Bind(int i, int64_t v) {
        sqlite3_bind_int64(s_, i, v);
        return *this;
    }
    Statement& Bind(int i, const std::string& v) {
        sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& BindBlob(int i, const std::vector<unsigned char>& v) {
        sqlite3_bind_blob(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& BindNull(int i) {
        sqlite3_bind_null(s_, i);
        return *this;
    }
    int Step() { return ok_ ? sqlite3_step(s_) : SQLITE_ERROR; }
    int64_t Int(int c) const { return sqlite3_column_int64(s_, c); }
    bool Null(int c) const { return sqlite3_column_type(s_, c) == SQLITE_NULL; }
    std::string Text(int c) const {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s_, c));
        return t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(s_, c))) : std::string();
    }
    std::vector<unsigned char> Blob(int c) const {
        const auto* b = static_cast<const unsigned char*>(sqlite3_column_blob(s_, c));
        return b ? std::vector<unsigned char>(b, b + sqlite3_column_bytes(s_, c))
                 : std::vector<unsigned char>();
    }

  private:
    sqlite3_stmt* s_ = nullptr;
    bool ok_ = false;
};

}  // namespace

std::string IsoTime(int64_t ms) {
    const std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  static_cast<int>(ms % 1000));
    return text;
}

namespace {

// What a game's row holds beside its events.
struct GameRow {
    Event start;
    std::string state, bonus, turns;
    int64_t started = 0;
    int highScoreRow = 0;
    bool assisted = false;
    std::optional<std::string> log;  // an ended game's events, folded
};

// The fields an end event takes from its game's row.
void CompleteEnd(Event& e, const GameRow& g) {
    e.finished = g.state == "finished";
    const auto b = SplitNumbers<int32_t>(g.bonus, ',');
    for (size_t c = 0; c < b.size() && c < e.bonus.size(); ++c) e.bonus[c] = b[c];
    e.highScoreRow = g.highScoreRow;
    e.assisted = g.assisted;
}

Event EventOf(const Statement& s, const GameRow& g, EventKind kind) {
    Event e = kind == EventKind::kStart ? g.start : Event{};
    e.kind = kind;
    e.time = IsoTime(g.started + s.Int(1));
    e.hand = static_cast<int>(s.Int(3));
    e.draw = static_cast<int>(s.Int(4));
    e.box = static_cast<int>(s.Int(5));
    switch (e.kind) {
        case EventKind::kStart:
        case EventKind::kValues:
            e.values = SplitNumbers<int32_t>(s.Text(10), ',');
            break;
        case EventKind::kDeal: {
            const auto deck = s.Blob(7);
            e.deck.assign(deck.begin(), deck.end());
            break;
        }
        case EventKind::kDraw:
            e.positions = SplitNumbers<int>(s.Text(8), ',');
            e.cards = SplitNumbers<int>(s.Text(9), ',');
            break;
        case EventKind::kEntry:
            e.score = static_cast<int32_t>(s.Int(6));
            e.positions = SplitNumbers<int>(s.Text(8), ',');
            e.questions = DecodeQuestions(s.Text(11));
            break;
        case EventKind::kEnd: {
            e.total = static_cast<int32_t>(s.Int(6));
            CompleteEnd(e, g);
            break;
        }
        default:
            break;
    }
    return e;
}

constexpr char kEventColumns[] =
    "SELECT game, ms, kind, hand, draw, box, score, deck, positions, cards, vals, questions "
    "FROM events ";

// Every game's events (or only game `only`'s), read in two passes over the
// file inside one read transaction, so that a game another copy is writing
// is seen as it was before or after a click, never half-way.
std::map<int64_t, std::vector<Event>> ReadGames(sqlite3* db, int64_t only,
                                                const DeckSource* decks) {
    const bool own = sqlite3_get_autocommit(db) != 0 &&
                     sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    struct EndRead {
        sqlite3* db;
        bool own;
        ~EndRead() {
            if (own) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
    } endRead{db, own};
    std::map<int64_t, GameRow> rows;
    {
        Statement s(db, only != 0 ? "SELECT id, player, columns, game_number, replay, state, "
                                    "assisted, bonus, coalesce(high_score_row, 0), turns, started, "
                                    "log FROM games WHERE id = ?1"
                                  : "SELECT id, player, columns, game_number, replay, state, "
                                    "assisted, bonus, coalesce(high_score_row, 0), turns, started, "
                                    "log FROM games WHERE ?1 = 0");
        s.Bind(1, only);
        while (s.Step() == SQLITE_ROW) {
            GameRow& g = rows[s.Int(0)];
            g.start.player = s.Text(1);
            g.start.columns = static_cast<int>(s.Int(2));
            g.start.gameNumber = static_cast<uint32_t>(s.Int(3));
            g.start.replay = s.Int(4) != 0;
            g.state = s.Text(5);
            g.assisted = s.Int(6) != 0;
            g.bonus = s.Text(7);
            g.highScoreRow = static_cast<int>(s.Int(8));
            g.turns = s.Text(9);
            g.started = s.Int(10);
            if (!s.Null(11)) g.log = s.Text(11);
        }
    }
    std::map<int64_t, std::vector<Event>> out;
    for (const auto& [id, g] : rows) {
        std::vector<Event>& events = out[id];
        if (!g.log) continue;
        for (TimedEvent& te : UnfoldEvents(*g.log, g.start, decks)) {
            te.event.time = IsoTime(g.started + te.ms);
            if (te.event.kind == EventKind::kEnd) CompleteEnd(te.event, g);
            events.push_back(std::move(te.event));
        }
    }
    Statement s(db, only != 0
                        ? (std::string(kEventColumns) + "WHERE game = ?1 ORDER BY seq").c_str()
                        : (std::string(kEventColumns) + "WHERE ?1 = 0 ORDER BY game, seq").c_str());
    s.Bind(1, only);
    while (s.Step() == SQLITE_ROW) {
        const auto row = rows.find(s.Int(0));
        const auto kind = KindFromName(s.Text(2));
        if (row == rows.end() || !kind) continue;  // a kind from a newer version
        out[row->first].push_back(EventOf(s, row->second, *kind));
    }
    // The cards turned since the last event, as turn events.
    for (const auto& [id, g] : rows) {
        std::istringstream in(g.turns);
        for (std::string t; std::getline(in, t, ',');) {
            if (t.size() < 2) continue;
            Event e;
            e.kind = EventKind::kTurn;
            e.position = std::atoi(t.c_str());
            e.faceUp = t.back() == 'u';
            out[id].push_back(std::move(e));
        }
    }
    return out;
}

bool SameEvents(const std::vector<TimedEvent>& a, const std::vector<TimedEvent>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TimedEvent& x, const TimedEvent& y) {
                          return x.ms == y.ms && x.event == y.event;
                      });
}

// Each deck worked out once: folding a game checks its log by reading it
// back, and the decks of the game being played are worked out as they are
// dealt, so that its end does not wait for all of them.
class RememberedDecks : public DeckSource {
  public:
    explicit RememberedDecks(const DeckSource* decks) : decks_(decks) {}
    void Forget() { known_.clear(); }
    std::vector<int> Deck(uint32_t number, int hand) const override {
        const auto key = std::make_pair(number, hand);
        auto found = known_.find(key);
        if (found == known_.end()) found = known_.emplace(key, decks_->Deck(number, hand)).first;
        return found->second;
    }

  private:
    const DeckSource* decks_;
    mutable std::map<std::pair<uint32_t, int>, std::vector<int>> known_;
};

// Folds ended game `id`'s events into its row's log and removes their rows,
// inside the caller's transaction. A game whose log would not read back
// exactly its events (a kind this version cannot fold) keeps its rows.
int FoldGame(sqlite3* db, int64_t id, const DeckSource* decks) {
    GameRow g;
    {
        Statement s(db, "SELECT player, columns, game_number, replay FROM games WHERE id = ?");
        s.Bind(1, id);
        const int rc = s.Step();
        if (rc == SQLITE_DONE) return SQLITE_OK;
        if (rc != SQLITE_ROW) return rc;
        g.start.player = s.Text(0);
        g.start.columns = static_cast<int>(s.Int(1));
        g.start.gameNumber = static_cast<uint32_t>(s.Int(2));
        g.start.replay = s.Int(3) != 0;
    }
    std::vector<TimedEvent> events;
    {
        Statement s(db, (std::string(kEventColumns) + "WHERE game = ?1 ORDER BY seq").c_str());
        s.Bind(1, id);
        int rc = SQLITE_OK;
        while ((rc = s.Step()) == SQLITE_ROW) {
            const auto kind = KindFromName(s.Text(2));
            if (!kind || *kind == EventKind::kTurn) return SQLITE_OK;
            events.push_back({s.Int(1), EventOf(s, g, *kind)});
            events.back().event.time.clear();
        }
        if (rc != SQLITE_DONE) return rc;
    }
    const std::string log = FoldEvents(events, g.start.gameNumber, decks);
    std::vector<TimedEvent> back = UnfoldEvents(log, g.start, decks);
    for (TimedEvent& te : back) {
        if (te.event.kind == EventKind::kEnd) CompleteEnd(te.event, g);
    }
    if (!SameEvents(events, back)) return SQLITE_OK;
    Statement set(db, "UPDATE games SET log = ? WHERE id = ?");
    set.Bind(1, log).Bind(2, id);
    if (set.Step() != SQLITE_DONE) return sqlite3_errcode(db);
    Statement remove(db, "DELETE FROM events WHERE game = ?");
    remove.Bind(1, id);
    return remove.Step() == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
}

// Folds every ended game not folded yet: a file brought forward from version 1.
int FoldEndedGames(sqlite3* db, const DeckSource* decks) {
    std::vector<int64_t> ended;
    {
        Statement s(db, "SELECT id FROM games WHERE state <> 'open' AND log IS NULL");
        int rc = SQLITE_OK;
        while ((rc = s.Step()) == SQLITE_ROW) ended.push_back(s.Int(0));
        if (rc != SQLITE_DONE) return rc;
    }
    for (int64_t id : ended) {
        const RememberedDecks remembered(decks);
        const int rc = FoldGame(db, id, decks ? &remembered : nullptr);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

}  // namespace

struct SqliteRecord::Impl {
    std::string path;
    const DeckSource* decks = nullptr;
    RememberedDecks dealt{nullptr};  // this copy's game's decks, from `decks`
    uint32_t currentNumber = 0;      // its game number
    sqlite3* db = nullptr;
    bool readOnly = false;       // a newer version's file: read, never written
    bool recording = true;       // the last write reached the file
    bool told = false;           // the player was told that it did not
    std::string movedAside;      // a damaged file moved aside, to be told once
    int64_t currentStart = 0;    // its start, ms since 1970
    int64_t current = 0;         // this copy's game in the file
    bool haveGame = false;       // a game begun, whether or not yet in the file
    std::vector<Event> pending;  // this game's events not yet in the file, in order
    std::string turns;           // the turns since the last other event
    int64_t topTenGame = 0;      // the ended game whose top-ten entry is being offered
    int lockFd = -1;

    ~Impl() {
        Close();
        if (lockFd >= 0) ::close(lockFd);
    }

    void Close() {
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    bool Exec(const char* sql) {
        return db && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // Why the file cannot be used, for the player; empty when it can.
    std::string CheckPlace() const {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) return {};
        if (S_ISDIR(st.st_mode)) return "A folder stands where the file should be.";
        if (!S_ISREG(st.st_mode))
            return "Something other than a plain file stands where the file should be.";
        return {};
    }

    std::string Reason(int rc) const {
        const int primary = rc & 0xFF;
        if (primary == SQLITE_FULL) return "The disk is full.";
        if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM) {
            const std::string folder = path.substr(0, path.find_last_of('/') + 1);
            if (::access(folder.empty() ? "." : folder.c_str(), W_OK) != 0 ||
                ::access(path.c_str(), F_OK) == 0)
                return "The file or its folder cannot be written.";
        }
        if (primary == SQLITE_IOERR) return "The file could not be written.";
        return sqlite3_errstr(rc);
    }

    // Moves a damaged or foreign file (and its journal) aside.
    void MoveAside() {
        Close();
        std::string target = path + ".damaged-" + DateStamp();
        for (int n = 2; ::access(target.c_str(), F_OK) == 0; ++n)
            target = path + ".damaged-" + DateStamp() + "-" + std::to_string(n);
        if (::rename(path.c_str(), target.c_str()) == 0) {
            ::rename((path + "-wal").c_str(), (target + "-wal").c_str());
            ::unlink((path + "-shm").c_str());
            movedAside = target;
        }
    }

    // Opens the file and brings its schema up to date. Returns 0 or an
    // SQLite result code; `why` says what went wrong.
    int Open(std::string& why) {
        if (db) return SQLITE_OK;
        why = CheckPlace();
        if (!why.empty()) return SQLITE_CANTOPEN;
        for (int attempt = 0; attempt < 2; ++attempt) {
            int rc = sqlite3_open_v2(path.c_str(), &db,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                                         SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_FULLMUTEX,
                                     nullptr);
            if (rc != SQLITE_OK) {
                why = Reason(rc);
                Close();
                return rc;
            }
            sqlite3_busy_timeout(db, 5000);
            rc = Prepare();
            if (rc == SQLITE_OK) return rc;
            const int primary = rc & 0xFF;
            if ((primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || rc == -1) &&
                attempt == 0) {
                MoveAside();
                if (movedAside.empty()) {
                    why = "The file is damaged and cannot be moved aside.";
                    return SQLITE_CANTOPEN;
                }
                continue;
            }
            why = rc == -2 ? "It was written by a newer version of Fivelet." : Reason(rc);
            if (rc == -2) {
                readOnly = true;
                return SQLITE_READONLY;
            }
            Close();
            return rc;
        }
        return SQLITE_CANTOPEN;
    }

    // -1: a foreign or damaged file; -2: a newer schema; else an SQLite code.
    int Prepare() {
        int rc = SQLITE_OK;
        int appId = 0, version = 0;
        auto readHeader = [&]() {
            Statement a(db, "PRAGMA application_id");
            if (a.Step() != SQLITE_ROW) return sqlite3_errcode(db);
            appId = static_cast<int>(a.Int(0));
            Statement v(db, "PRAGMA user_version");
            if (v.Step() != SQLITE_ROW) return sqlite3_errcode(db);
            version = static_cast<int>(v.Int(0));
            return SQLITE_OK;
        };
        rc = readHeader();
        if (rc != SQLITE_OK) return rc;
        if (appId == kApplicationId && version > kSchemaVersion) return -2;
        if (appId != kApplicationId || version < kSchemaVersion) {
            // Decided under the write lock: another copy may be creating or
            // bringing forward the same file at this moment.
            rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return rc;
            rc = readHeader();
            int tables = 0;
            if (rc == SQLITE_OK) {
                Statement s(db, "SELECT count(*) FROM sqlite_schema");
                if (s.Step() == SQLITE_ROW) {
                    tables = static_cast<int>(s.Int(0));
                } else {
                    rc = sqlite3_errcode(db);
                }
            }
            if (rc == SQLITE_OK) {
                // Another program's database, or ours from a newer version.
                if (appId == 0 && version == 0 && tables != 0) rc = -1;
                if (appId != 0 && appId != kApplicationId) rc = -1;
                if (appId == kApplicationId && version > kSchemaVersion) rc = -2;
            }
            for (int v = version; rc == SQLITE_OK && v < kSchemaVersion; ++v)
                rc = sqlite3_exec(db, kMigrations[v], nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK && version < 2) rc = FoldEndedGames(db, decks);
            if (rc == SQLITE_OK) {
                const std::string set = "PRAGMA application_id=" + std::to_string(kApplicationId) +
                                        "; PRAGMA user_version=" + std::to_string(kSchemaVersion);
                rc = sqlite3_exec(db, set.c_str(), nullptr, nullptr, nullptr);
            }
            if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) {
                Exec("ROLLBACK");
                return rc;
            }
            // The pages the folded games' rows leave behind; busy with
            // another copy reading, it waits for another day.
            // In WAL mode the vacuumed file is in the journal until a checkpoint.
            if (version == 1 && Exec("VACUUM"))
                sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                          nullptr);
        }
        // Only a file known to be ours is switched to WAL (which rewrites its header).
        rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return rc;
        Exec("PRAGMA synchronous=NORMAL");
        Exec("PRAGMA foreign_keys=ON");
        // The journal is folded into the file when a game ends (below), not
        // in the middle of a hand, where its disk flushes would be a pause at
        // a click; the limit only guards a game that never ends.
        Exec("PRAGMA wal_autocheckpoint=20000");
        Exec("PRAGMA journal_size_limit=4194304");
        // The pages an ended game's rows leave are reused by the next game's;
        // zeroing each one on disk first would only lengthen the end's write.
        Exec("PRAGMA secure_delete=FAST");
        // A damaged file often opens; it shows when its pages are read.
        Statement check(db, "PRAGMA quick_check(1)");
        rc = check.Step();
        if (rc != SQLITE_ROW) return sqlite3_errcode(db);
        if (check.Text(0) != "ok") return SQLITE_CORRUPT;
        return SQLITE_OK;
    }

    // ---- the lock on this copy's game ---------------------------------------

    // An open file description lock on byte `id` of "<path>.lock": released
    // when this copy closes it or dies, so a killed copy never holds a game.
    bool Claim(int64_t id) {
        if (lockFd < 0) {
            lockFd =
                ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (lockFd < 0) return true;  // no lock to be had: play on
        }
        return Lock(id, F_WRLCK);
    }

    void Release(int64_t id) {
        if (lockFd >= 0 && id > 0) Lock(id, F_UNLCK);
    }

    bool Lock(int64_t id, short type) {
        struct flock fl {};
        fl.l_type = type;
        fl.l_whence = SEEK_SET;
        fl.l_start = id;
        fl.l_len = 1;
#ifdef F_OFD_SETLK
        return ::fcntl(lockFd, F_OFD_SETLK, &fl) == 0;
#else
        return ::fcntl(lockFd, F_SETLK, &fl) == 0;
#endif
    }

    // ---- writing ------------------------------------------------------------

    int WriteOne(const Event& e) {
        const int64_t at = e.time.empty() ? NowMs() : MsFromIso(e.time);
        if (e.kind == EventKind::kStart) {
            Statement s(db,
                        "INSERT INTO games(started, player, columns, game_number, replay) "
                        "VALUES(?,?,?,?,?)");
            s.Bind(1, at)
                .Bind(2, e.player)
                .Bind(3, e.columns)
                .Bind(4, int64_t{e.gameNumber})
                .Bind(5, e.replay ? 1 : 0);
            if (s.Step() != SQLITE_DONE) return sqlite3_errcode(db);
            const int64_t id = sqlite3_last_insert_rowid(db);
            Release(current);
            current = id;
            currentStart = at;
            currentNumber = e.gameNumber;
            dealt.Forget();
            Claim(id);
        }
        if (current == 0) return SQLITE_OK;
        if (e.kind == EventKind::kTurn) {
            const std::string add = std::to_string(e.position) + (e.faceUp ? "u" : "d");
            Statement s(db,
                        "UPDATE games SET turns = CASE WHEN turns = '' THEN ?1 ELSE turns || ',' "
                        "|| ?1 END WHERE id = ?2");
            s.Bind(1, add).Bind(2, current);
            return s.Step() == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
        }
        Statement s(db,
                    "INSERT INTO events(game, seq, ms, kind, hand, draw, box, score, deck, "
                    "positions, cards, vals, questions) VALUES(?1, "
                    "(SELECT coalesce(max(seq), 0) + 1 FROM events WHERE game = ?1), "
                    "?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
        s.Bind(1, current)
            .Bind(2, std::max<int64_t>(0, at - currentStart))
            .Bind(3, std::string(KindName(e.kind)));
        for (int i = 4; i <= 12; ++i) s.BindNull(i);
        switch (e.kind) {
            case EventKind::kStart:
            case EventKind::kValues:
                s.Bind(11, JoinNumbers(e.values, ','));
                break;
            case EventKind::kDeal: {
                std::vector<unsigned char> deck(e.deck.begin(), e.deck.end());
                s.Bind(4, e.hand).BindBlob(8, deck);
                if (decks) dealt.Deck(currentNumber, e.hand);
                break;
            }
            case EventKind::kDraw:
                s.Bind(4, e.hand)
                    .Bind(5, e.draw)
                    .Bind(9, JoinNumbers(e.positions, ','))
                    .Bind(10, JoinNumbers(e.cards, ','));
                break;
            case EventKind::kEntry:
                s.Bind(4, e.hand)
                    .Bind(6, e.box)
                    .Bind(7, e.score)
                    .Bind(9, JoinNumbers(e.positions, ','))
                    .Bind(12, EncodeQuestions(e.questions));
                break;
            case EventKind::kUndo:
                s.Bind(6, e.box);
                break;
            case EventKind::kEnd:
                s.Bind(7, e.total);
                break;
            default:
                break;
        }
        if (s.Step() != SQLITE_DONE) return sqlite3_errcode(db);
        // The events that lay the hand out anew take in the turns before them;
        // a hint or the coach leaves the hand as it is, turns and all.
        const bool laysOutHand = e.kind == EventKind::kDeal || e.kind == EventKind::kDraw ||
                                 e.kind == EventKind::kEntry || e.kind == EventKind::kUndo ||
                                 e.kind == EventKind::kEnd;
        if (laysOutHand) {
            Statement t(db, "UPDATE games SET turns = '' WHERE id = ? AND turns <> ''");
            t.Bind(1, current);
            if (t.Step() != SQLITE_DONE) return sqlite3_errcode(db);
        }
        const bool assisting = e.kind == EventKind::kHint || e.kind == EventKind::kCoachWindow ||
                               e.kind == EventKind::kUndo;
        if (assisting) {
            Statement t(db, "UPDATE games SET assisted = 1 WHERE id = ?");
            t.Bind(1, current);
            if (t.Step() != SQLITE_DONE) return sqlite3_errcode(db);
        }
        if (e.kind == EventKind::kEnd) {
            Statement t(db,
                        "UPDATE games SET state = ?, ended = ?, total = ?, bonus = ?, "
                        "high_score_row = ?, assisted = max(assisted, ?), top_ten = ?8 "
                        "WHERE id = ?7");
            const std::vector<int32_t> bonus(e.bonus.begin(), e.bonus.end());
            t.Bind(1, std::string(e.finished ? "finished" : "abandoned"))
                .Bind(2, at)
                .Bind(3, e.total)
                .Bind(4, JoinNumbers(bonus, ','))
                .Bind(5, e.highScoreRow)
                .Bind(6, e.assisted ? 1 : 0)
                .Bind(7, current);
            if (e.topTen.empty()) {
                t.BindNull(8);
            } else {
                t.Bind(8, e.topTen);
            }
            if (t.Step() != SQLITE_DONE) return sqlite3_errcode(db);
            const int rc = FoldGame(db, current, decks ? &dealt : nullptr);
            dealt.Forget();
            return rc;
        }
        return SQLITE_OK;
    }

    // Writes every pending event in one transaction: all of them or none.
    int Flush() {
        const bool ending = std::any_of(pending.begin(), pending.end(),
                                        [](const Event& e) { return e.kind == EventKind::kEnd; });
        // The end of a game is kept through a power cut too.
        if (ending) Exec("PRAGMA synchronous=FULL");
        int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        const int64_t before = current, startBefore = currentStart;
        if (rc == SQLITE_OK) {
            for (const Event& e : pending) {
                rc = WriteOne(e);
                if (rc != SQLITE_OK) break;
            }
        }
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            Exec("ROLLBACK");
            if (current != before) Release(current);
            current = before;
            currentStart = startBefore;
        } else {
            pending.clear();
        }
        if (ending) {
            Exec("PRAGMA synchronous=NORMAL");
            if (rc == SQLITE_OK)
                sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        return rc;
    }

    void Tell(const std::string& why, platform::MessageBoxPort& messages) {
        if (told) return;
        told = true;
        messages.MessageBox("Fivelet cannot write its record of games\n" + path + "\n\n" + why +
                                "\n\nPlay goes on; games are recorded again once the file can be "
                                "written.",
                            kTitle, platform::kStyleExclamation);
    }

    void TellMovedAside(platform::MessageBoxPort& messages) {
        if (movedAside.empty()) return;
        const std::string name = movedAside;
        movedAside.clear();
        messages.MessageBox("The record of games was damaged. It has been moved aside as\n" + name +
                                "\nand a new record begins.",
                            kTitle, platform::kStyleExclamation);
    }

    // Queues `e` behind what could not be written yet; false when it is dropped.
    bool Queue(const Event& e) {
        // Events of a game whose end could not be written yet stay queued
        // before the next game's: the record gets both, in order.
        if (e.kind == EventKind::kStart) haveGame = true;
        if (!haveGame) return false;
        Event stamped = e;
        if (stamped.time.empty()) stamped.time = IsoTime(NowMs());
        pending.push_back(std::move(stamped));
        if (e.kind == EventKind::kEnd) haveGame = false;
        return true;
    }

    void Append(const std::vector<Event>& events, platform::MessageBoxPort& messages) {
        bool any = false;
        for (const Event& e : events) any = Queue(e) || any;
        if (!any) return;
        std::string why;
        int rc = Open(why);
        TellMovedAside(messages);
        if (rc == SQLITE_OK && readOnly) rc = SQLITE_READONLY;
        if (rc == SQLITE_OK) rc = Flush();
        if (rc == SQLITE_OK) {
            recording = true;
            told = false;
            if (!haveGame) {
                // A game whose top-ten entry is being offered stays claimed
                // until TopTenDone, so that no other copy completes it too.
                const bool offering = std::any_of(events.begin(), events.end(), [](const Event& e) {
                    return e.kind == EventKind::kEnd && !e.topTen.empty();
                });
                if (offering) {
                    topTenGame = current;
                } else {
                    Release(current);
                }
                current = 0;
            }
            return;
        }
        if (why.empty()) why = Reason(rc);
        recording = false;
        // A connection that failed may hold a stale view; the next try opens afresh.
        if (!readOnly) Close();
        Tell(why, messages);
        if (!haveGame && pending.size() > 0 && current == 0 &&
            pending.front().kind != EventKind::kStart) {
            pending.clear();  // an end with nothing to end
        }
    }
};

SqliteRecord::SqliteRecord(std::string path, const DeckSource* decks)
    : impl_(std::make_unique<Impl>()) {
    impl_->path = std::move(path);
    impl_->decks = decks;
    impl_->dealt = RememberedDecks(decks);
}

SqliteRecord::~SqliteRecord() = default;

const std::string& SqliteRecord::path() const { return impl_->path; }
bool SqliteRecord::recording() const { return impl_->recording; }
int64_t SqliteRecord::CurrentGame() const { return impl_->current; }

void SqliteRecord::Append(const Event& event, platform::MessageBoxPort& messages) {
    impl_->Append({event}, messages);
}

void SqliteRecord::AppendAll(const std::vector<Event>& events, platform::MessageBoxPort& messages) {
    impl_->Append(events, messages);
}

void SqliteRecord::TopTenDone(int row, platform::MessageBoxPort&) {
    const int64_t id = impl_->topTenGame;
    if (id == 0) return;
    impl_->topTenGame = 0;
    std::string why;
    if (impl_->Open(why) == SQLITE_OK && !impl_->readOnly) {
        // No disk flush: lost to a power cut, the entry is pending again,
        // and the next start finds it in the tables and takes its row.
        Statement s(impl_->db, "UPDATE games SET high_score_row = ?, top_ten = NULL WHERE id = ?");
        s.Bind(1, row).Bind(2, id);
        s.Step();
    }
    impl_->Release(id);
}

std::optional<Record::PendingTopTen> SqliteRecord::TakePendingTopTen(
    platform::MessageBoxPort& messages) {
    std::string why;
    const int rc = impl_->Open(why);
    impl_->TellMovedAside(messages);
    if (rc != SQLITE_OK || impl_->readOnly) return std::nullopt;
    std::vector<std::pair<int64_t, PendingTopTen>> pending;
    {
        Statement s(impl_->db,
                    "SELECT id, columns, top_ten FROM games WHERE top_ten IS NOT NULL ORDER BY id");
        while (s.Step() == SQLITE_ROW)
            pending.push_back({s.Int(0), {static_cast<int>(s.Int(1)), s.Text(2)}});
    }
    for (auto& [id, p] : pending) {
        if (!impl_->Claim(id)) continue;  // its copy is still offering it
        impl_->topTenGame = id;
        return p;
    }
    return std::nullopt;
}

std::optional<std::vector<Event>> SqliteRecord::ResumeUnfinished(
    platform::MessageBoxPort& messages) {
    std::string why;
    const int rc = impl_->Open(why);
    impl_->TellMovedAside(messages);
    if (rc != SQLITE_OK && !impl_->readOnly) {
        impl_->recording = false;
        impl_->Tell(why, messages);
        return std::nullopt;
    }
    if (impl_->readOnly) {
        impl_->recording = false;
        impl_->Tell(why, messages);
        return std::nullopt;
    }
    std::vector<int64_t> open;
    {
        Statement s(impl_->db, "SELECT id FROM games WHERE state = 'open' ORDER BY id DESC");
        while (s.Step() == SQLITE_ROW) open.push_back(s.Int(0));
    }
    for (int64_t id : open) {
        if (!impl_->Claim(id)) continue;
        std::vector<Event> events = GameEvents(id);
        if (events.empty() || events.front().kind != EventKind::kStart) {
            impl_->Release(id);
            continue;
        }
        impl_->current = id;
        impl_->currentStart = events.front().time.empty() ? 0 : MsFromIso(events.front().time);
        impl_->currentNumber = events.front().gameNumber;
        impl_->dealt.Forget();
        impl_->haveGame = true;
        impl_->pending.clear();
        return events;
    }
    return std::nullopt;
}

// The summaries need no decks: none is worked out.
std::vector<GameSummary> SqliteRecord::Games() {
    std::vector<GameSummary> out;
    std::string why;
    if (impl_->Open(why) != SQLITE_OK && !impl_->readOnly) return out;
    if (!impl_->db) return out;
    for (const auto& [id, events] : ReadGames(impl_->db, 0, nullptr)) {
        out.push_back(Summarize(events));
        out.back().id = id;
    }
    return out;
}

std::vector<Event> SqliteRecord::GameEvents(int64_t id) {
    std::string why;
    if (id <= 0 || (impl_->Open(why) != SQLITE_OK && !impl_->readOnly) || !impl_->db) return {};
    auto games = ReadGames(impl_->db, id, impl_->decks);
    return games.empty() ? std::vector<Event>{} : std::move(games.begin()->second);
}

}  // namespace records
