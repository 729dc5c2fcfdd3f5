// The game's record, its numbered deals, undo and the assisted mark: what
// the Game keeps beyond the classic sheet.
#include <algorithm>
#include <cmath>

#include "game/game.h"

namespace game {

namespace {

// Caption shared by the message boxes raised below.
constexpr char kTitle[] = "Fivelet";

// Lays out a deck as the record holds it: the cards a hand can reach, then
// the others (which no draw reaches) in order.
class RecordedOrder : public DeckOrder {
  public:
    // Keeps only a reference, so the deck passed in must outlive this object; Replay passes the
    // deck of an event that lives through the whole call.
    explicit RecordedOrder(const std::vector<int>& deck) : deck_(deck) {}
    void Arrange(DeckCards& cards) override {
        // Indexed by card number with slot 0 unused. The cards must be distinct and in 1..52,
        // which IsDeckStart checks before Replay comes here.
        std::array<bool, kDeckSize + 1> used{};
        int m = 1;
        for (int c : deck_) {
            cards[m++] = c;
            used[c] = true;
        }
        // Fills the remaining positions so that the deck stays complete: with 15 recorded cards,
        // the 37 others go to positions 16..52.
        for (int c = 1; c <= kDeckSize; ++c) {
            if (!used[c]) cards[m++] = c;
        }
    }

  private:
    const std::vector<int>& deck_;
};

// How many cards a hand can reach: the deal and every draw allowed.
size_t ReachableCards(const settings::ValueTable& values) {
    // With two draws a hand can reach 5 * 3 = 15 cards. A negative draw count is taken as zero,
    // and ten draws would give 55, which the next line cuts to 52.
    const int64_t reach = kHandSize * (1 + std::max<int64_t>(0, values[settings::kDraws]));
    return static_cast<size_t>(std::min<int64_t>(kDeckSize, reach));
}

// Accepts a list longer than needed, up to a full deck, but no card twice. The range test stands
// before seen[c] because it guards that index.
bool IsDeckStart(const std::vector<int>& deck, size_t needed) {
    if (deck.size() < needed || deck.size() > static_cast<size_t>(kDeckSize)) return false;
    std::array<bool, kDeckSize + 1> seen{};
    for (int c : deck) {
        if (c < 1 || c > kDeckSize || seen[c]) return false;
        seen[c] = true;
    }
    return true;
}

// A top-ten entry as the record keeps it while it is offered.
constexpr char kFieldBreak = '\x1f';

std::string EntryText(const highscores::HighScoreEntry& e) {
    return e.score + kFieldBreak + e.name + kFieldBreak + e.date + kFieldBreak + e.time;
}

highscores::HighScoreEntry EntryOfText(const std::string& text) {
    std::array<std::string, 4> f;
    size_t at = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        // The last field takes all the text that is left. If a break is missing, the loop stops
        // and the later fields stay empty.
        const size_t end = i + 1 < f.size() ? text.find(kFieldBreak, at) : std::string::npos;
        f[i] = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return {f[0], f[1], f[2], f[3]};
}

// Shifts the 1-based table to a 0-based list, so value 1 lands at index 0; applyValues in Replay
// shifts it back.
std::vector<int32_t> ValuesOf(const settings::ValueTable& table) {
    std::vector<int32_t> v;
    for (int i = 1; i <= settings::kValueCount; ++i) v.push_back(table[i]);
    return v;
}

highscores::HighScoreEntry AsFiled(const highscores::HighScoreEntry& entry) {
    // Named as the file gives it back (a double quote as an apostrophe, an
    // overlong name cut short), so that it is found in the table read again.
    highscores::HighScoreTable made = highscores::ClearedTable();
    made[1] = entry;
    return highscores::ParseHighScoreFile(highscores::FormatHighScoreFile(made))[1];
}

// Gives the first matching row, 1 to 10, or 0 when the entry is not in the table.
int TopTenRow(const highscores::HighScoreTable& table, const highscores::HighScoreEntry& entry) {
    for (int r = 1; r <= 10; ++r) {
        if (table[r] == entry) return r;
    }
    return 0;
}

}  // namespace

std::optional<highscores::HighScoreEntry> Game::TopTenOffer() const {
    // An assisted game's total is kept in the record only.
    if (assisted_) return std::nullopt;
    // Date and time are read at this moment, so one offer has to serve both the record and the
    // table: a second call could give another time, and TopTenRow would no longer find the entry.
    return highscores::HighScoreEntry{settings::SignedText(sheet_.grandTotal()), playerName_,
                                      ports_.CurrentDate(), ports_.CurrentTime()};
}

void Game::InsertHighScore(const std::optional<highscores::HighScoreEntry>& offer) {
    if (!offer) return;
    int row = 0;
    // Only an accepted entry sets newHighScore_. A refused one still reaches TopTenDone, with row
    // 0, so the record learns the outcome either way.
    if (highScores_.Insert(columnCount_, *offer, ports_) != highscores::InsertResult::kNotEntered) {
        newHighScore_ = AsFiled(*offer);
        row = TopTenRow(highScores_.tables()[columnCount_], *newHighScore_);
    }
    record_.TopTenDone(row, ports_);
}

// Finishes a top-ten entry that the record still holds as pending. The tables are reloaded and
// searched first, so an entry that was already written is not inserted a second time.
void Game::CompletePendingTopTen() {
    const auto pending = record_.TakePendingTopTen(ports_);
    if (!pending) return;
    // The column count comes from the record and is used as a table index, so it is forced into
    // range.
    const int columns = std::clamp(pending->columns, 1, kColumnCount);
    const highscores::HighScoreEntry offer = EntryOfText(pending->entry);
    highScores_.Reload();
    // Already in the tables: the copy stopped after writing them.
    int row = TopTenRow(highScores_.tables()[columns], AsFiled(offer));
    if (row == 0 &&
        highScores_.Insert(columns, offer, ports_) != highscores::InsertResult::kNotEntered)
        row = TopTenRow(highScores_.tables()[columns], AsFiled(offer));
    record_.TopTenDone(row, ports_);
}

// An empty sheet does not count, even with a hand on the table, and neither does a full one.
bool Game::inProgress() const {
    const int filled = sheet_.filledCount();
    return filled > 0 && filled < kRowsPerColumn * columnCount_;
}

// Sets up the number and marks of a new game. A requested number is used once and flags the game
// as a replay; otherwise one is drawn at random.
void Game::BeginGame() {
    if (requestedNumber_) {
        gameNumber_ = *requestedNumber_;
        replay_ = true;
        requestedNumber_.reset();
    } else {
        random_.Reseed();
        // Next() below 1 gives 0..4294967294, and adding 1 gives 1..4294967295. Should the source
        // return exactly 1.0, the sum is one too high and the clamp brings it back.
        const double r = std::floor(random_.Next() * static_cast<double>(kLastGameNumber));
        gameNumber_ = static_cast<uint32_t>(std::clamp(r + 1.0, 1.0, double{kLastGameNumber}));
        replay_ = false;
    }
    // Nothing is recorded yet; RecordStartIfNeeded writes the start event later. Clearing the undo
    // point below keeps an undo from reaching back into the previous game.
    started_ = false;
    assisted_ = false;
    toldAssisted_ = false;
    coachWindowSeen_ = false;
    undo_.reset();
}

// Events met while restoring are dropped, since they come from the record itself. While held_
// exists, events wait there in order until WriteHeld.
void Game::Record(const records::Event& event) {
    if (restoring_) return;
    if (held_) {
        held_->push_back(event);
    } else {
        record_.Append(event, ports_);
    }
}

void Game::WriteHeld() {
    if (!held_) return;
    const std::vector<records::Event> events = std::move(*held_);
    // Ends the holding before anything is written, so later events go straight to the record
    // again.
    held_.reset();
    if (!events.empty()) record_.AppendAll(events, ports_);
}

// Writes the start event once per game, and after that a values event only when the table differs
// from what was last recorded.
void Game::RecordStartIfNeeded() {
    const std::vector<int32_t> values = ValuesOf(valueTable_);
    if (!started_) {
        records::Event e;
        e.kind = records::EventKind::kStart;
        e.player = playerName_;
        e.columns = columnCount_;
        e.gameNumber = gameNumber_;
        e.replay = replay_;
        e.values = values;
        Record(e);
        started_ = true;
        // Help used before the start was written could not be recorded by Assist, so the mark is
        // made up for here, as a hint whatever its kind was.
        if (assisted_) Record({.kind = records::EventKind::kHint});
    } else if (values != recordedValues_) {
        Record({.kind = records::EventKind::kValues, .values = values});
    }
    recordedValues_ = values;
}

void Game::RecordDeal() {
    records::Event e;
    e.kind = records::EventKind::kDeal;
    // Each hand fills one box, so with four boxes filled this is hand 5. It holds only while the
    // current hand is not yet scored.
    e.hand = sheet_.filledCount() + 1;
    // The cards this hand can reach are all a replay needs.
    e.deck.assign(deck_.cards().begin() + 1,
                  deck_.cards().begin() + 1 + static_cast<long>(ReachableCards(valueTable_)));
    Record(e);
}

// Closes the record of a started game. The events in `before` go ahead of the end event in the
// same batch, or into held_ while events are being held.
void Game::RecordEnd(bool finished, std::vector<records::Event> before,
                     const std::optional<highscores::HighScoreEntry>& offer) {
    if (!started_) return;
    records::Event e;
    e.kind = records::EventKind::kEnd;
    e.finished = finished;
    e.total = sheet_.grandTotal();
    for (int c = 1; c <= kColumnCount; ++c) e.bonus[c - 1] = sheet_.bonusPoints(c);
    e.assisted = assisted_;
    // The row is looked up in the table as it stands now; 0 means the entry is not there.
    if (newHighScore_) {
        const highscores::HighScoreTable& table = highScores_.tables()[columnCount_];
        e.highScoreRow = TopTenRow(table, *newHighScore_);
    }
    // The offer travels with the end event as text, in the form that CompletePendingTopTen reads
    // back through EntryOfText.
    if (offer) e.topTen = EntryText(*offer);
    before.push_back(e);
    started_ = false;
    if (restoring_) return;
    if (held_) {
        held_->insert(held_->end(), before.begin(), before.end());
    } else {
        record_.AppendAll(before, ports_);
    }
}

// Records a use of help and marks the game assisted; a demo is recorded but leaves the mark alone.
// The player is told once per game, and not while restoring.
void Game::Assist(records::EventKind kind, int box) {
    if (kind != records::EventKind::kDemo) assisted_ = true;
    if (started_) Record({.kind = kind, .box = box});
    if (kind == records::EventKind::kDemo || toldAssisted_ || restoring_) return;
    // Set before the box opens, so that another use of help meanwhile would not announce it twice.
    toldAssisted_ = true;
    ports_.MessageBox(
        "This game is now an assisted game.\nAssisted games are not entered in the top-ten tables.",
        kTitle, platform::kStyleInformation);
}

void Game::OnHintUsed() { Assist(records::EventKind::kHint); }

void Game::OnCoachWindowUsed() {
    // One event per game is enough; BeginGame clears the flag, and Replay sets it again for a
    // resumed game.
    if (coachWindowSeen_) return;
    coachWindowSeen_ = true;
    Assist(records::EventKind::kCoachWindow);
}

void Game::OnDemoUsed() { Assist(records::EventKind::kDemo); }

int Game::Ask(const std::string& text, int style) {
    // A replay has no player to answer, so each question counts as answered yes and no box
    // appears. Question and answer are noted in asked_ in both cases.
    const int answer = restoring_ ? platform::kAnswerYes : ports_.MessageBox(text, kTitle, style);
    asked_.push_back({text, answer == platform::kAnswerYes});
    return answer;
}

// True without asking when no game is in progress. The box defaults to No, so a stray key press
// keeps the game.
bool Game::AbandonAsked() {
    return !inProgress() ||
           ports_.MessageBox("Abandon the game in progress?", kTitle,
                             platform::kStyleQuestion | platform::kStyleDefaultNo) ==
               platform::kAnswerYes;
}

void Game::OnNumberedGameClick(uint32_t number) {
    if (number < kFirstGameNumber || !AbandonAsked()) return;
    // Must be set before the sheet is reset, because BeginGame takes the number from here and
    // would otherwise draw one at random.
    requestedNumber_ = number;
    if (!playerName_.empty()) dealPhase_ = 2;
    ResetSheet();
    if (playerName_.empty()) view_.deal.enabled = false;
}

// ---- undo ------------------------------------------------------------------------

void Game::TakeUndoPoint() { pendingUndo_ = UndoPoint{sheet_, hand_, deck_, dealPhase_, view_, 0}; }

void Game::OnUndoClick() {
    if (!undo_) return;
    // Moved out and cleared first, so one undo point serves for a single step back.
    UndoPoint u = std::move(*undo_);
    undo_.reset();
    sheet_ = u.sheet;
    hand_ = u.hand;
    deck_ = u.deck;
    dealPhase_ = u.dealPhase;
    // The menus' check marks and the name stay as they are now.
    u.view.numcolumnsChecked = view_.numcolumnsChecked;
    u.view.cbackChecked = view_.cbackChecked;
    u.view.dspeedChecked = view_.dspeedChecked;
    u.view.soundChecked = view_.soundChecked;
    u.view.playerCaption = view_.playerCaption;
    view_ = u.view;
    // The restored view alone does not redraw the pictures, so each card is shown again as the
    // restored hand has it.
    for (int p = 1; p <= kHandSize; ++p) {
        if (hand_.faceUp(p)) {
            ShowCardFace(p, hand_.card(p));
        } else {
            ShowCardBack(p);
        }
    }
    // Comes last because it may open a message box, and by then the state must already be what the
    // player should see.
    Assist(records::EventKind::kUndo, u.box);
}

// ---- resuming ----------------------------------------------------------------------

void Game::ResumeFromRecord() {
    auto events = record_.ResumeUnfinished(ports_);
    if (!events) return;
    if (Replay(*events)) return;
    // A record this game cannot follow: closed as abandoned, and a fresh sheet.
    RecordEnd(false);
    // Replay may have put the recorded column count in place, so the player's own setting is read
    // again.
    columnCount_ = settings::ReadColumns(settings_);
    view_.numcolumnsChecked.fill(false);
    view_.numcolumnsChecked[columnCount_] = true;
    if (!playerName_.empty()) dealPhase_ = 2;
    ResetSheet();
    if (playerName_.empty()) view_.deal.enabled = false;
}

// Rebuilds a game by sending its events through the same handlers as the player's clicks. Each
// event is checked against the current state first, and the first one that does not fit ends the
// replay with false.
bool Game::Replay(const std::vector<records::Event>& events) {
    using records::EventKind;
    if (events.empty() || events.front().kind != EventKind::kStart) return false;
    const records::Event& start = events.front();
    // A start event that does not fit is refused here, before any state has changed.
    if (start.columns < 1 || start.columns > kColumnCount || start.gameNumber < kFirstGameNumber ||
        start.values.size() != static_cast<size_t>(settings::kValueCount))
        return false;

    restoring_ = true;
    auto applyValues = [this](const std::vector<int32_t>& values) {
        for (int i = 1; i <= settings::kValueCount; ++i) valueTable_[i] = values[i - 1];
        // Resetting the sheet loses its entries, which is why a later values event is accepted
        // only while no box is filled.
        sheet_.Reset(valueTable_);
        for (int c = 1; c <= kColumnCount; ++c)
            view_.needed[c].caption = std::to_string(sheet_.neededPoints(c));
        recordedValues_ = values;
    };
    view_.numcolumnsChecked.fill(false);
    columnCount_ = start.columns;
    view_.numcolumnsChecked[columnCount_] = true;
    if (!start.player.empty()) {
        playerName_ = start.player;
        view_.playerCaption = playerName_;
        dealPhase_ = 2;
    }
    requestedNumber_ = start.gameNumber;
    ResetSheet();
    if (playerName_.empty()) view_.deal.enabled = false;
    // BeginGame flags every requested number as a replay, so the recorded flag is put back after
    // the reset.
    replay_ = start.replay;
    applyValues(start.values);
    started_ = true;

    // Turns the cards so that exactly `down` are face down.
    auto turnDown = [this](const std::vector<int>& down) {
        for (int p = 1; p <= kHandSize; ++p) {
            const bool wantDown = std::find(down.begin(), down.end(), p) != down.end();
            // Face up while wanted down, or the reverse, needs a click. For {2, 4} with card 2
            // already down, only card 4 is clicked.
            if (hand_.faceUp(p) != wantDown) continue;
            if (!view_.card[p].enabled) return false;
            OnCardClick(p);
        }
        return true;
    };

    bool ok = true;
    size_t failedAt = 0;
    for (size_t i = 1; ok && i < events.size(); ++i) {
        const records::Event& e = events[i];
        failedAt = i;
        switch (e.kind) {
            // An unfinished game has one start, already handled, and no end, so either one here
            // makes the record unusable.
            case EventKind::kStart:
            case EventKind::kEnd:
                ok = false;
                break;
            case EventKind::kValues:
                ok = sheet_.filledCount() == 0 &&
                     e.values.size() == static_cast<size_t>(settings::kValueCount);
                if (ok) applyValues(e.values);
                break;
            case EventKind::kDeal: {
                // Phase 2 waits for a deal; turns, draws and entries need phase 3. The recorded
                // cards must cover all that this hand can reach under the current values.
                ok = dealPhase_ == 2 && IsDeckStart(e.deck, ReachableCards(valueTable_));
                if (!ok) break;
                deck_.Reset();
                RecordedOrder recorded(e.deck);
                deck_.Arrange(recorded);
                view_.deal.enabled = true;
                OnDealClick();
                break;
            }
            case EventKind::kTurn:
                ok = dealPhase_ == 3 && e.position >= 1 && e.position <= kHandSize &&
                     view_.card[e.position].enabled;
                if (ok) OnCardClick(e.position);
                break;
            case EventKind::kDraw: {
                // The cards are turned first, since the draw replaces those that are released.
                ok = dealPhase_ == 3 && DrawsLeft() && turnDown(e.positions);
                if (!ok) break;
                view_.deal.enabled = true;
                OnDealClick();
                // The new cards must match the recorded ones, or the replay has left the path of
                // the original game.
                for (size_t k = 0; ok && k < e.positions.size() && k < e.cards.size(); ++k)
                    ok = hand_.card(e.positions[k]) == e.cards[k];
                break;
            }
            case EventKind::kEntry:
                // The range test guards the box lookups after it. An entry into the last open box
                // is refused, as it would complete the game and leave nothing to resume.
                ok = dealPhase_ == 3 && e.box >= 1 && e.box <= kRowsPerColumn * columnCount_ &&
                     !sheet_.filled(e.box) &&
                     sheet_.filledCount() + 1 < kRowsPerColumn * columnCount_ &&
                     turnDown(e.positions) && view_.box[e.box].enabled;
                if (!ok) break;
                OnBoxClick(e.box);
                // A different score means the box was not scored as it was when recorded.
                ok = sheet_.filled(e.box) && sheet_.score(e.box) == e.score;
                break;
            case EventKind::kUndo:
                ok = undo_.has_value();
                if (ok) OnUndoClick();
                break;
            case EventKind::kHint:
                // Marks the player as told too, so the notice does not come up again after
                // resuming.
                assisted_ = toldAssisted_ = true;
                break;
            case EventKind::kCoachWindow:
                assisted_ = toldAssisted_ = coachWindowSeen_ = true;
                break;
            case EventKind::kDemo:
                break;
        }
    }
    // Cleared on failure as well, so that ResumeFromRecord can then write the end event.
    restoring_ = false;
    if (!ok) replayFailedAt_ = static_cast<int>(failedAt);
    return ok;
}

}  // namespace game
