#include "records/events.h"

#include <algorithm>
#include <iterator>

namespace records {

namespace {

struct KindEntry {
    EventKind kind;
    const char* name;
};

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

GameSummary Summarize(const std::vector<Event>& events) {
    GameSummary s;
    // The boxes in the order they were filled, so that an undo empties the last.
    std::vector<int> filled;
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
                s.hands = std::max(s.hands, e.hand);
                break;
            case EventKind::kEntry:
                if (e.box >= 1 && e.box <= kMaxBoxes) {
                    s.boxes[e.box] = e.score;
                    filled.push_back(e.box);
                }
                break;
            case EventKind::kUndo:
                if (!filled.empty()) {
                    s.boxes[filled.back()].reset();
                    filled.pop_back();
                }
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
                s.assisted = s.assisted || e.assisted;
                break;
            case EventKind::kTurn:
            case EventKind::kDraw:
            case EventKind::kDemo:
                break;
        }
    }
    if (s.state == GameState::kOpen) {
        int64_t total = 0;
        for (const auto& b : s.boxes) total += b.value_or(0);
        s.total = static_cast<int32_t>(total);
    }
    s.drawsLimit = static_cast<int>(s.values.size()) >= kDrawsValue ? s.values[kDrawsValue - 1] : 0;
    return s;
}

}  // namespace records
