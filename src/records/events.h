#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace records {

// What happens in a game, in the order it happens. Each event is written to
// the record in a transaction of its own as it happens, so that a game can be
// replayed card by card and question by question.
enum class EventKind {
    kStart,        // a new game: player, columns, values, game number
    kValues,       // the values table changed before the first box was filled
    kDeal,         // a hand is dealt: the deck's whole order for that hand
    kTurn,         // a card turned face down (released) or up again; kept only until
                   // the next deal, draw, entry, undo or end, which lays the hand out
                   // anew, so a game's event list holds the turns of its last hand only
    kDraw,         // a draw: the positions turned down and the cards that came
    kEntry,        // a box filled: its score and the questions asked
    kHint,         // the player asked for a hint
    kCoachWindow,  // the player opened the Coach window
    kDemo,         // the player started the demo
    kUndo,         // the last entry taken back
    kEnd,          // the game finished or was abandoned
};

// The name stored in the record ("start", "deal", ...), and back; none for a
// name this version does not know.
const char* KindName(EventKind kind);
std::optional<EventKind> KindFromName(const std::string& name);

// A question the game asked before an entry, and the player's answer.
struct Question {
    std::string text;
    bool yes = false;
    bool operator==(const Question&) const = default;
};

inline constexpr int kValueCount = 23;
inline constexpr int kMaxBoxes = 39;
inline constexpr int kDrawsValue = 23;

// One event. Only the fields of its kind are meaningful; the others keep
// their defaults. Positions, boxes, columns and hands count from 1.
struct Event {
    EventKind kind = EventKind::kStart;
    // When it happened, UTC, "YYYY-MM-DDTHH:MM:SS.mmmZ"; the record fills it
    // in when empty.
    std::string time{};

    // kStart: who plays, how many columns, the game number and whether the
    // game replays a number asked for ("Play Numbered Game...", "Replay This
    // Game"). kStart and kValues: the 23 values, value 1 first (value 23 is
    // the draws limit, value 21 the bonus requirement).
    std::string player{};
    int columns = 0;
    uint32_t gameNumber = 0;
    bool replay = false;
    std::vector<int32_t> values{};

    // kDeal, kDraw, kEntry: which hand of the game (1 for the first deal).
    int hand = 0;
    // kDeal: the card numbers (1..52) at deck positions 1, 2, ... as far as
    // the hand can reach them (5 + 5 x the draws limit, at most 52); no
    // draw reaches the others.
    std::vector<int> deck{};

    // kTurn: the position turned and whether it is face up now.
    int position = 0;
    bool faceUp = false;

    // kDraw: the draw's number as the Deal button showed it ("Draw 1" = 1),
    // the positions turned down (ascending) and the cards that came to them.
    int draw = 0;
    std::vector<int> positions{};
    std::vector<int> cards{};

    // kEntry: the box and its score; kUndo: the box emptied again.
    int box = 0;
    int32_t score = 0;
    // kEntry: the questions asked before it, in order, with the answers
    // (every one answered Yes, or there would be no entry).
    std::vector<Question> questions{};

    // kEnd: finished (a full sheet) or abandoned, the grand total, the bonus
    // of each column ([0] for column 1), the top-ten row the total took (1..10)
    // or 0 for none, and whether Hint, the Coach window or Undo was used.
    bool finished = false;
    int32_t total = 0;
    std::array<int32_t, 3> bonus{};
    int highScoreRow = 0;
    bool assisted = false;
    // kEnd as written: the top-ten entry about to be offered to the tables
    // (see Record::TopTenDone), empty for none. Not read back.
    std::string topTen{};

    bool operator==(const Event&) const = default;
};

// A convenience for the history windows: the value of `index` (1..23) in a
// start or values event, 0 when absent.
inline int32_t ValueOf(const Event& e, int index) {
    return index >= 1 && index <= static_cast<int>(e.values.size()) ? e.values[index - 1] : 0;
}

enum class GameState { kOpen, kFinished, kAbandoned };

// One game as the history windows list it.
struct GameSummary {
    int64_t id = 0;
    std::string started;  // the start event's time
    std::string ended;    // the end event's time, empty while open
    std::string player{};
    int columns = 1;
    uint32_t gameNumber = 0;
    bool replay = false;
    bool assisted = false;
    GameState state = GameState::kOpen;
    int32_t total = 0;               // the grand total so far (at the end for a closed game)
    std::array<int32_t, 3> bonus{};  // per column, [0] for column 1
    int highScoreRow = 0;            // 1..10, 0 for none
    std::vector<int32_t> values{};   // the values in force at the end (or now)
    int drawsLimit = 0;              // value 23 of those
    // Box 1..39 ([0] unused): the score in a filled box, none for an empty one.
    std::array<std::optional<int32_t>, kMaxBoxes + 1> boxes{};
    int hands = 0;  // how many hands were dealt
};

// A sheet's boxes as entries and undos leave them: an undo empties the box
// filled last. Every reader of a game's boxes goes through it.
struct BoxFilling {
    std::vector<int> order;  // the boxes in the order they were filled
    // A box outside the sheet is passed over.
    void Enter(std::array<std::optional<int32_t>, kMaxBoxes + 1>& boxes, int64_t box,
               int32_t score);
    void Undo(std::array<std::optional<int32_t>, kMaxBoxes + 1>& boxes);
};

// Works out a game's summary from its events (entries less the undone ones,
// the last values, the end).
GameSummary Summarize(const std::vector<Event>& events);

}  // namespace records
