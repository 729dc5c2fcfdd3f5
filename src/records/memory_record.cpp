/*
 * Keeps each game as a vector of events whose id is its index plus one, leaving 0 in current_ and
 * topTenGame_ to mean no game.
 */
#include "records/memory_record.h"

#include <algorithm>

namespace records {

void MemoryRecord::Append(const Event& event, platform::MessageBoxPort&) {
    if (event.kind == EventKind::kStart) {
        games.push_back({event});
        current_ = static_cast<int64_t>(games.size());
        return;
    }
    if (current_ == 0) return;
    games[current_ - 1].push_back(event);
    if (event.kind == EventKind::kEnd) {
        // Kept apart from current_, which is zeroed next, so TopTenDone can still find the ended
        // game.
        if (!event.topTen.empty()) topTenGame_ = current_;
        current_ = 0;
    }
}

void MemoryRecord::TopTenDone(int row, platform::MessageBoxPort&) {
    if (topTenGame_ == 0) return;
    // This is the end event, since Append adds nothing to a game once it has ended.
    Event& end = games[topTenGame_ - 1].back();
    end.highScoreRow = row;
    // The emptied entry makes TakePendingTopTen pass over this game from now on.
    end.topTen.clear();
    topTenGame_ = 0;
}

std::optional<Record::PendingTopTen> MemoryRecord::TakePendingTopTen(platform::MessageBoxPort&) {
    for (size_t i = 0; i < games.size(); ++i) {
        // back() needs at least one event; Append ensures that by creating each game with its
        // start.
        const Event& last = games[i].back();
        if (last.kind != EventKind::kEnd || last.topTen.empty()) continue;
        topTenGame_ = static_cast<int64_t>(i + 1);
        return PendingTopTen{games[i].front().columns, last.topTen};
    }
    return std::nullopt;
}

std::optional<std::vector<Event>> MemoryRecord::ResumeUnfinished(platform::MessageBoxPort&) {
    for (auto id = static_cast<int64_t>(games.size()); id >= 1; --id) {
        const auto& events = games[id - 1];
        if (events.empty() || events.back().kind == EventKind::kEnd) continue;
        if (std::find(heldElsewhere.begin(), heldElsewhere.end(), id) != heldElsewhere.end())
            continue;
        current_ = id;
        return events;
    }
    return std::nullopt;
}

std::vector<GameSummary> MemoryRecord::Games() {
    std::vector<GameSummary> out;
    for (size_t i = 0; i < games.size(); ++i) {
        out.push_back(Summarize(games[i]));
        out.back().id = static_cast<int64_t>(i + 1);
    }
    return out;
}

std::vector<Event> MemoryRecord::GameEvents(int64_t id) {
    // With two games, ids 1 and 2 pass, while 0 and 3 give an empty list.
    if (id < 1 || id > static_cast<int64_t>(games.size())) return {};
    return games[id - 1];
}

}  // namespace records
