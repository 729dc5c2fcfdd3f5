#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/events.h"

namespace records {

// Works a deal's deck out again from the game number, so that a finished
// game's record need not keep it. The game supplies it; the record only uses
// it when its deck matches, and keeps the deck whole otherwise.
class DeckSource {
  public:
    virtual ~DeckSource() = default;
    // The 52 cards of hand `hand` (1 for the first deal) of game `number`,
    // deck position 1 first.
    virtual std::vector<int> Deck(uint32_t number, int hand) const = 0;
};

// A finished game's events folded into one line of text, one word per event:
// a letter for the kind, the milliseconds since the event before, then the
// fields the kind records, each behind its mark:
//   S0:50.2.3...  start with its values     V12:...  values changed
//   D40           a deal (deck from the game number; ":ABC..." when kept,
//                 a letter per card, A = 1 .. z = 52)
//   R900/24       a draw, positions 2 and 4 turned down (cards from the deck)
//   E700#17=25/1?z+   an entry in box 17 scoring 25, card 1 face down, the
//                 questions asked ("z+": zero the box, Yes; "d2+": 2 draws left)
//   U300#17  undo of box 17      H, C, M: hint, the Coach window, the demo
//   X5=1234  the end, its grand total
// "@n" gives a hand, "^n" a draw number where they are not the one expected
// (the next hand, the next draw); ":" cards, where they are not the deck's next;
// "~n" a deck from the number that is not as long as the draws allowed reach.
// A list of numbers that are not all 1..9 (positions) or 1..52 (cards) is
// written "!n.n.n"; questions other than the game's own, as JSON with "%20"
// for a space and "%25" for "%".
struct TimedEvent {
    int64_t ms = 0;  // after the game's start
    Event event;
};

std::string FoldEvents(const std::vector<TimedEvent>& events, uint32_t gameNumber,
                       const DeckSource* decks);

// Reads a folded game back. `start` gives the start event's fields that the
// game's row keeps (player, columns, number, replay). A deck worked out from
// the game number is empty without `decks`.
std::vector<TimedEvent> UnfoldEvents(const std::string& log, const Event& start,
                                     const DeckSource* decks);

// What the game list needs of a folded game, without the decks: the values
// in force at the end and the boxes' scores after undos ([0] unused).
void FoldedSheet(const std::string& log, std::vector<int32_t>& values,
                 std::array<std::optional<int32_t>, kMaxBoxes + 1>& boxes);

// Numbers written one after another with `separator` between them, and back.
template <typename T>
std::string JoinNumbers(const std::vector<T>& v, char separator) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) out += separator;
        out += std::to_string(v[i]);
    }
    return out;
}

template <typename T>
std::vector<T> SplitNumbers(std::string_view text, char separator) {
    std::vector<T> out;
    const std::string s(text);
    const char* p = s.c_str();
    while (*p != '\0') {
        char* end = nullptr;
        const long long v = std::strtoll(p, &end, 10);
        if (end == p) break;
        out.push_back(static_cast<T>(v));
        p = *end == separator ? end + 1 : end;
    }
    return out;
}

// The questions before an entry as the record keeps them: short codes for
// the game's own ("z+,d2+"), any other text whole, as JSON.
std::string EncodeQuestions(const std::vector<Question>& questions);
std::vector<Question> DecodeQuestions(const std::string& text);

}  // namespace records
