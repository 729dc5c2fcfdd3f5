/*
 * Turns a game's events into one line of text and reads that line back. FoldEvents and
 * UnfoldEvents carry the same running state, Expected, from word to word: the writer leaves out a
 * hand, draw number, deck or cards that equal the prediction, and the reader fills the gap from
 * its own copy. A change to how one side updates that state therefore needs the same change on the
 * other. Reading cuts the line at spaces and then at marks. FoldedSheet uses that splitting to
 * replay values, entries and undos without decks.
 */
#include "records/folded_log.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string_view>

namespace records {

namespace {

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", c);
            out += esc;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string QuestionsJson(const std::vector<Question>& questions) {
    std::string out = "[";
    for (size_t i = 0; i < questions.size(); ++i) {
        if (i) out += ',';
        out += "{\"q\":" + JsonString(questions[i].text) + ",\"a\":\"" +
               (questions[i].yes ? "yes" : "no") + "\"}";
    }
    return out + "]";
}

// The game's own questions as short codes ("z+" for "zero this box?" answered
// Yes, "d3+" for "3 draws remaining"), which keeps a thousand games' record
// small; any other text is kept whole, as JSON.
const char kZeroQuestion[] = "Do you wish to\nzero this box?";

// QuestionCode compares against this text byte for byte, so the spaces that only the plural form
// has, before the number and after the line break, are part of the format.
std::string DrawsQuestion(int left) {
    return left > 1 ? " " + std::to_string(left) + " draws remaining\n Are you sure?"
                    : "1 draw remaining\nAre you sure?";
}

// Gives an empty string for a text that has no code, which makes EncodeQuestions fall back to
// JSON. For " 3 draws remaining..." the number starts at 1 and " draw" is found at 2, so the
// digits are "3" and the code is "d3".
std::string QuestionCode(const std::string& text) {
    if (text == kZeroQuestion) return "z";
    const size_t from = !text.empty() && text[0] == ' ' ? 1 : 0;
    const size_t space = text.find(" draw");
    // At most nine digits, so the value stays below 2^31 and std::stoi cannot throw for its size.
    if (space == std::string::npos || space <= from || space - from > 9) return {};
    const std::string digits = text.substr(from, space - from);
    if (digits.find_first_not_of("0123456789") != std::string::npos) return {};
    const int left = std::stoi(digits);
    // Building the question again and comparing it whole refuses near misses, such as "03" for "3"
    // or another ending, which could not be restored exactly from the code.
    return DrawsQuestion(left) == text ? "d" + std::to_string(left) : std::string();
}

// Reads back what QuestionsJson wrote (and tolerates what it did not).
std::vector<Question> QuestionsFromJson(const std::string& json) {
    std::vector<Question> out;
    size_t i = 0;
    // Expects `i` on the opening quote and leaves it just past the closing one, or beyond the end
    // of the text when the quote is never closed.
    auto readString = [&](std::string& s) {
        s.clear();
        ++i;  // the opening quote
        while (i < json.size() && json[i] != '"') {
            if (json[i] == '\\' && i + 1 < json.size()) {
                const char e = json[++i];
                if (e == 'n') {
                    s += '\n';
                } else if (e == 'u' && i + 4 < json.size()) {
                    s += static_cast<char>(std::stoi(json.substr(i + 1, 4), nullptr, 16));
                    i += 4;
                } else {
                    s += e;
                }
            } else {
                s += json[i];
            }
            ++i;
        }
        ++i;
    };
    Question q;
    std::string key, value;
    // Strings alternate between key and value, and this flag tells which comes next; colons,
    // commas and brackets are merely stepped over.
    bool haveKey = false;
    while (i < json.size()) {
        const char c = json[i];
        if (c == '"') {
            if (!haveKey) {
                readString(key);
                haveKey = true;
            } else {
                readString(value);
                if (key == "q") q.text = value;
                if (key == "a") q.yes = value == "yes";
                haveKey = false;
            }
        } else if (c == '}') {
            out.push_back(q);
            // Starts the next question from defaults, so that an object lacking a key does not
            // inherit the answer or text before it.
            q = {};
            haveKey = false;
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// ---- folding ----------------------------------------------------------------

constexpr char kMarks[] = "#=@/:^?~";

// strchr also finds the terminating null, so '\0' is ruled out first; taken as a mark, it would
// index one past the end of Word::fields.
bool IsMark(char c) { return c != '\0' && std::strchr(kMarks, c) != nullptr; }

// Holds for 1..52 only, which List checks beforehand: 26 gives 'Z', 27 gives 'a'.
char CardLetter(int card) {
    return static_cast<char>(card <= 26 ? 'A' + card - 1 : 'a' + card - 27);
}

int LetterCard(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
    if (c >= 'a' && c <= 'z') return c - 'a' + 27;
    return 0;
}

// Positions as digits ("24"), cards as letters; anything else as "!n.n".
std::string List(const std::vector<int>& v, bool cards) {
    // A position has to fit in one digit, hence 9. Positions 2 and 4 give "24", while 2 and 10
    // give "!2.10". An empty list passes the test and gives an empty string.
    const int top = cards ? 52 : 9;
    if (!std::all_of(v.begin(), v.end(), [&](int n) { return n >= 1 && n <= top; }))
        return "!" + JoinNumbers(v, '.');
    std::string out;
    for (int n : v) out += cards ? CardLetter(n) : static_cast<char>('0' + n);
    return out;
}

std::vector<int> Unlisted(std::string_view s, bool cards) {
    if (!s.empty() && s[0] == '!') return SplitNumbers<int>(s.substr(1), '.');
    std::vector<int> out;
    for (char c : s) out.push_back(cards ? LetterCard(c) : c - '0');
    return out;
}

// The questions' field ends the word: only a space and the escape itself
// need escaping in it.
std::string Escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == ' ') {
            out += "%20";
        } else if (c == '%') {
            out += "%25";
        } else {
            out += c;
        }
    }
    return out;
}

// A single pass from left to right keeps an escaped percent sign from being read twice: the text
// "%20" is written as "%2520", and here "%25" gives '%' and the "20" after it is copied as it
// stands.
std::string Unescaped(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s.substr(i, 3) == "%20") {
            out += ' ';
            i += 2;
        } else if (s.substr(i, 3) == "%25") {
            out += '%';
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

struct KindLetter {
    EventKind kind;
    char letter;
};

// Serves both directions. kTurn has no letter, and that is what makes FoldEvents skip turns. The
// letters are stored in logs, and FoldedSheet names S, V, E and U itself, so changing one here
// breaks both.
constexpr KindLetter kLetters[] = {
    {EventKind::kStart, 'S'},       {EventKind::kValues, 'V'}, {EventKind::kDeal, 'D'},
    {EventKind::kDraw, 'R'},        {EventKind::kEntry, 'E'},  {EventKind::kHint, 'H'},
    {EventKind::kCoachWindow, 'C'}, {EventKind::kDemo, 'M'},   {EventKind::kUndo, 'U'},
    {EventKind::kEnd, 'X'},
};

// What the next event is expected to be, worked out from those before it
// the same way on both sides, so that only a surprise is written.
struct Expected {
    int hand = 0;  // the last deal's
    int draw = 0;  // the last draw's number in that hand
    std::vector<int> deck;
    size_t next = 0;  // where the next draw takes its cards from
    std::vector<int32_t> values;

    // How many cards a deal can use, or 0 while the 23 values are not known. A draws limit of 2
    // gives 5 x 3 = 15; a limit of 10 gives 55, cut to 52. The 64-bit arithmetic keeps a huge
    // limit from overflowing.
    size_t DeckLength() const {
        if (values.size() < static_cast<size_t>(kDrawsValue)) return 0;
        const int64_t reach = 5 * (1 + std::max<int64_t>(0, values[kDrawsValue - 1]));
        return static_cast<size_t>(std::min<int64_t>(52, reach));
    }
    // Only ever cuts the deck: a length beyond what the source returns gives the deck as it is,
    // and without a source the result is empty.
    std::vector<int> NumberedDeck(const DeckSource* decks, uint32_t number, int hand,
                                  size_t length) const {
        if (!decks) return {};
        std::vector<int> all = decks->Deck(number, hand);
        all.resize(std::min(all.size(), length));
        return all;
    }
    // Returns fewer than `count` cards when the deck runs out: with 15 cards and `next` at 13,
    // asking for 5 gives 2.
    std::vector<int> NextCards(size_t count) const {
        if (next >= deck.size()) return {};
        const auto from = deck.begin() + static_cast<long>(next);
        return std::vector<int>(from,
                                from + static_cast<long>(std::min(count, deck.size() - next)));
    }
    void Dealt(int h, const std::vector<int>& d) {
        hand = h;
        draw = 0;
        deck = d;
        // The first five cards are the hand itself, so draws begin at index 5, deck position 6.
        next = 5;
    }
};

// The number a field starts with, 0 for none.
int64_t Integer(std::string_view s) {
    // from_chars leaves this 0 when there is no number or it does not fit, and it stops at the
    // first character that is not part of the number.
    int64_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// One word split at its marks.
struct Word {
    char letter = 0;
    int64_t delta = 0;
    // One slot per mark, in the order of kMarks. An unset slot means the mark was absent, which
    // differs from a mark with nothing behind it: ":" alone on a deal is an empty deck that was
    // kept. The views point into the log, so a Word must not outlive it.
    std::array<std::optional<std::string_view>, sizeof kMarks - 1> fields{};

    std::optional<std::string_view> Field(char mark) const {
        return fields[static_cast<size_t>(std::strchr(kMarks, mark) - kMarks)];
    }
    int64_t Number(char mark, int64_t otherwise) const {
        const auto f = Field(mark);
        return f ? Integer(*f) : otherwise;
    }
};

// Needs a word that is not empty, which ForEachWord ensures. "E700#17=25/1?z+" gives letter E,
// delta 700 and the fields '#' 17, '=' 25, '/' 1 and '?' "z+".
Word Split(std::string_view w) {
    Word out;
    out.letter = w[0];
    size_t i = 1;
    const size_t from = i;
    while (i < w.size() && !IsMark(w[i])) ++i;
    out.delta = Integer(w.substr(from, i - from));
    while (i < w.size()) {
        const char mark = w[i++];
        size_t end = i;
        // The questions take the rest of the word, because their JSON form may itself contain
        // marks such as ':'. They must therefore be written last.
        if (mark == '?') {
            end = w.size();
        } else {
            while (end < w.size() && !IsMark(w[end])) ++end;
        }
        out.fields[static_cast<size_t>(std::strchr(kMarks, mark) - kMarks)] = w.substr(i, end - i);
        i = end;
    }
    return out;
}

// Calls `f` with each word of `log` whose letter is in `letters` (every word
// for none), split at its marks.
template <typename F>
void ForEachWord(const std::string& log, F&& f, const char* letters = nullptr) {
    std::string_view rest(log);
    while (!rest.empty()) {
        const size_t space = rest.find(' ');
        const std::string_view w = rest.substr(0, space);
        // Two spaces in a row yield an empty word, which is passed over here.
        if (!w.empty() && (!letters || std::strchr(letters, w[0]))) f(Split(w));
        if (space == std::string_view::npos) break;
        rest.remove_prefix(space + 1);
    }
}

}  // namespace

std::string EncodeQuestions(const std::vector<Question>& questions) {
    std::string out;
    for (const Question& q : questions) {
        const std::string code = QuestionCode(q.text);
        // One question without a code turns the whole list into JSON, so the two forms never mix
        // and DecodeQuestions can tell them apart by the leading '['.
        if (code.empty()) return QuestionsJson(questions);
        if (!out.empty()) out += ',';
        out += code + (q.yes ? "+" : "-");
    }
    return out;
}

std::vector<Question> DecodeQuestions(const std::string& text) {
    if (!text.empty() && text[0] == '[') return QuestionsFromJson(text);
    std::vector<Question> out;
    std::istringstream in(text);
    for (std::string code; std::getline(in, code, ',');) {
        if (code.size() < 2) continue;
        Question q;
        q.yes = code.back() == '+';
        code.pop_back();
        if (code == "z") {
            q.text = kZeroQuestion;
        } else if (code[0] == 'd') {
            q.text = DrawsQuestion(std::atoi(code.c_str() + 1));
        } else {
            // An unknown code is dropped and the questions around it are kept.
            continue;
        }
        out.push_back(std::move(q));
    }
    return out;
}

std::string FoldEvents(const std::vector<TimedEvent>& events, uint32_t gameNumber,
                       const DeckSource* decks) {
    std::string out;
    Expected x;
    int64_t before = 0;
    for (const TimedEvent& te : events) {
        const Event& e = te.event;
        const auto letter = std::find_if(std::begin(kLetters), std::end(kLetters),
                                         [&](const KindLetter& k) { return k.kind == e.kind; });
        if (letter == std::end(kLetters)) continue;  // turns live in the game's row
        if (!out.empty()) out += ' ';
        out += letter->letter;
        // The time since the last event written, not since the last one seen: with a deal at 40, a
        // turn at 500 and a draw at 940, the turn is skipped above and the draw gets 900.
        out += std::to_string(te.ms - before);
        before = te.ms;
        switch (e.kind) {
            case EventKind::kStart:
            case EventKind::kValues:
                if (!e.values.empty()) out += ":" + JoinNumbers(e.values, '.');
                x.values = e.values;
                break;
            case EventKind::kDeal: {
                if (e.hand != x.hand + 1) out += "@" + std::to_string(e.hand);
                const std::vector<int> numbered =
                    x.NumberedDeck(decks, gameNumber, e.hand, e.deck.size());
                // An empty deck is written as a bare ":", since leaving the mark out tells the
                // reader to work the deck out. A matching deck costs nothing at the expected
                // length; with 15 expected, a matching one of 10 cards adds "~10".
                if (e.deck.empty() || numbered != e.deck) {
                    out += ":" + List(e.deck, true);
                } else if (e.deck.size() != x.DeckLength()) {
                    out += "~" + std::to_string(e.deck.size());
                }
                x.Dealt(e.hand, e.deck);
                break;
            }
            case EventKind::kDraw:
                if (e.hand != x.hand) out += "@" + std::to_string(e.hand);
                if (e.draw != x.draw + 1) out += "^" + std::to_string(e.draw);
                if (!e.positions.empty()) out += "/" + List(e.positions, false);
                // The comparison asks for as many cards as positions were turned down, because
                // that count is all the reader has to go by.
                if (e.cards != x.NextCards(e.positions.size())) out += ":" + List(e.cards, true);
                x.draw = e.draw;
                // Moves on by the cards that came, even when they were written out, so both sides
                // agree on where the following draw starts.
                x.next += e.cards.size();
                break;
            case EventKind::kEntry:
                out += "#" + std::to_string(e.box) + "=" + std::to_string(e.score);
                if (e.hand != x.hand) out += "@" + std::to_string(e.hand);
                if (!e.positions.empty()) out += "/" + List(e.positions, false);
                if (!e.questions.empty()) out += "?" + Escaped(EncodeQuestions(e.questions));
                break;
            case EventKind::kUndo:
                out += "#" + std::to_string(e.box);
                break;
            case EventKind::kEnd:
                // Of the end event's own fields only the total goes into the line; the others come
                // back from UnfoldEvents with their defaults.
                out += "=" + std::to_string(e.total);
                break;
            default:
                break;
        }
    }
    return out;
}

std::vector<TimedEvent> UnfoldEvents(const std::string& log, const Event& start,
                                     const DeckSource* decks) {
    std::vector<TimedEvent> out;
    Expected x;
    int64_t at = 0;
    ForEachWord(log, [&](const Word& w) {
        const auto letter = std::find_if(std::begin(kLetters), std::end(kLetters),
                                         [&](const KindLetter& k) { return k.letter == w.letter; });
        // A damaged line's times are held within thousands of years, so that
        // neither they nor their differences overflow.
        constexpr int64_t kTimes = int64_t{1} << 46;
        // The inner clamp keeps the sum itself from overflowing, the outer one bounds the running
        // time. This comes before the check for unknown letters so that the time of a skipped word
        // still counts for those after it.
        at = std::clamp(at + std::clamp(w.delta, -4 * kTimes, 4 * kTimes), -kTimes, kTimes);
        if (letter == std::end(kLetters)) return;  // a kind from a newer version
        // A start event begins as a copy of `start`; its kind and values are then overwritten from
        // the log.
        TimedEvent te{at, letter->kind == EventKind::kStart ? start : Event{}};
        Event& e = te.event;
        e.kind = letter->kind;
        switch (e.kind) {
            case EventKind::kStart:
            case EventKind::kValues:
                e.values = SplitNumbers<int32_t>(w.Field(':').value_or(""), '.');
                x.values = e.values;
                break;
            case EventKind::kDeal:
                e.hand = static_cast<int>(w.Number('@', x.hand + 1));
                if (const auto kept = w.Field(':')) {
                    e.deck = Unlisted(*kept, true);
                } else {
                    // Without "~" the length follows from the values read so far, so a start or
                    // values word has to come before the deals that depend on it.
                    const auto length = w.Number('~', static_cast<int64_t>(x.DeckLength()));
                    e.deck = x.NumberedDeck(decks, start.gameNumber, e.hand,
                                            static_cast<size_t>(std::max<int64_t>(0, length)));
                }
                x.Dealt(e.hand, e.deck);
                break;
            case EventKind::kDraw:
                e.hand = static_cast<int>(w.Number('@', x.hand));
                e.draw = static_cast<int>(w.Number('^', x.draw + 1));
                e.positions = Unlisted(w.Field('/').value_or(""), false);
                if (const auto kept = w.Field(':')) {
                    e.cards = Unlisted(*kept, true);
                } else {
                    e.cards = x.NextCards(e.positions.size());
                }
                x.draw = e.draw;
                x.next += e.cards.size();
                break;
            case EventKind::kEntry:
                e.box = static_cast<int>(w.Number('#', 0));
                e.score = static_cast<int32_t>(w.Number('=', 0));
                e.hand = static_cast<int>(w.Number('@', x.hand));
                e.positions = Unlisted(w.Field('/').value_or(""), false);
                // Undoes the writer's two steps in reverse: the escape first, then the coding.
                e.questions = DecodeQuestions(Unescaped(w.Field('?').value_or("")));
                break;
            case EventKind::kUndo:
                e.box = static_cast<int>(w.Number('#', 0));
                break;
            case EventKind::kEnd:
                e.total = static_cast<int32_t>(w.Number('=', 0));
                break;
            default:
                break;
        }
        out.push_back(std::move(te));
    });
    return out;
}

// Adds to `boxes` without clearing it, so the caller passes an empty sheet. `values` is replaced
// by each start or values word, which leaves the last set in force.
void FoldedSheet(const std::string& log, std::vector<int32_t>& values,
                 std::array<std::optional<int32_t>, kMaxBoxes + 1>& boxes) {
    BoxFilling filling;
    ForEachWord(
        log,
        [&](const Word& w) {
            if (w.letter == 'S' || w.letter == 'V') {
                values = SplitNumbers<int32_t>(w.Field(':').value_or(""), '.');
            } else if (w.letter == 'E') {
                filling.Enter(boxes, w.Number('#', 0), static_cast<int32_t>(w.Number('=', 0)));
            } else if (w.letter == 'U') {
                // The box number in the word is not consulted; the filling order decides which box
                // is emptied.
                filling.Undo(boxes);
            }
        },
        "SVEU");
}

}  // namespace records
