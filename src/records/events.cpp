/*
 * Translates event kinds to and from their names and condenses a game's list of events into one
 * summary. Summarize replays the events in the order given, using BoxFilling to fill and clear
 * score boxes as entries and undos come by. What depends on the whole list, such as the total of a
 * game still open, is worked out after the loop.
 */
#include "records/events.h"

#include <algorithm>
#include <iterator>

namespace records {

namespace {

struct KindEntry {
    EventKind kind;
    const char* name;
};

// Serves both directions of the lookup, so every kind needs a row: one without comes out as "?",
// which KindFromName cannot turn back.
constexpr KindEntry kKinds[] = {
    {EventKind::kStart, "start"}, {EventKind::kValues, "values"},     {EventKind::kDeal, "deal"},
    {EventKind::kTurn, "turn"},   {EventKind::kDraw, "draw"},         {EventKind::kEntry, "entry"},
    {EventKind::kHint, "hint"},   {EventKind::kCoachWindow, "coach"}, {EventKind::kDemo, "demo"},
    {EventKind::kUndo, "undo"},   {EventKind::kEnd, "end"},
};

}  // namespace

const char* KindName(EventKind kind) {
    for (const KindEntry& k : kKinds) {
        if (k.kind == kind) return k.name;
    }
    return "?";
}

std::optional<EventKind> KindFromName(const std::string& name) {
    for (const KindEntry& k : kKinds) {
        if (name == k.name) return k.kind;
    }
    return std::nullopt;
}

void BoxFilling::Enter(std::array<std::optional<int32_t>, kMaxBoxes + 1>& boxes, int64_t box,
                       int32_t score) {
    // Boxes count from 1. The check is made on the 64-bit number before it is narrowed, and a box
    // out of range leaves no trace in `order` either.
    if (box < 1 || box > kMaxBoxes) return;
    boxes[static_cast<size_t>(box)] = score;
    order.push_back(static_cast<int>(box));
}

// `order` works as a stack: after entries in boxes 3 and 5, the first undo empties 5 and the next
// one 3. With nothing entered it does nothing.
void BoxFilling::Undo(std::array<std::optional<int32_t>, kMaxBoxes + 1>& boxes) {
    if (order.empty()) return;
    boxes[static_cast<size_t>(order.back())].reset();
    order.pop_back();
}

GameSummary Summarize(const std::vector<Event>& events) {
    GameSummary s;
    BoxFilling filling;
    for (const Event& e : events) {
        switch (e.kind) {
            case EventKind::kStart:
                s.started = e.time;
                s.player = e.player;
                s.columns = e.columns;
                s.gameNumber = e.gameNumber;
                s.replay = e.replay;
                s.values = e.values;
                break;
            case EventKind::kValues:
                s.values = e.values;
                break;
            case EventKind::kDeal:
                // The highest hand number seen, so deals numbered 1, 2, 2 count as 2 hands.
                s.hands = std::max(s.hands, e.hand);
                break;
            case EventKind::kEntry:
                filling.Enter(s.boxes, e.box, e.score);
                break;
            case EventKind::kUndo:
                filling.Undo(s.boxes);
                s.assisted = true;
                break;
            case EventKind::kHint:
            case EventKind::kCoachWindow:
                s.assisted = true;
                break;
            case EventKind::kEnd:
                s.ended = e.time;
                s.state = e.finished ? GameState::kFinished : GameState::kAbandoned;
                s.total = e.total;
                s.bonus = e.bonus;
                s.highScoreRow = e.highScoreRow;
                // Once set by a hint, the coach or an undo, the mark stays, even if the end event
                // does not carry it.
                s.assisted = s.assisted || e.assisted;
                break;
            case EventKind::kTurn:
            case EventKind::kDraw:
            case EventKind::kDemo:
                break;
        }
    }
    // Without an end event there is no recorded total, so the boxes are added up, empty ones as 0:
    // 12 and 3 give 15.
    if (s.state == GameState::kOpen) {
        int64_t total = 0;
        for (const auto& b : s.boxes) total += b.value_or(0);
        s.total = static_cast<int32_t>(total);
    }
    // kDrawsValue counts from 1, hence the index one lower; a list too short to hold it gives 0.
    s.drawsLimit = static_cast<int>(s.values.size()) >= kDrawsValue ? s.values[kDrawsValue - 1] : 0;
    return s;
}

}  // namespace records
