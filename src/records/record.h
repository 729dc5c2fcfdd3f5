#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "records/events.h"

namespace records {

// The game record as the game core sees it: one call per event, and the
// unfinished game to resume at start. Writing never blocks play: when the
// record cannot be written, the implementation tells the player once through
// `messages` and the game goes on without it.
class Record {
  public:
    virtual ~Record() = default;

    // Appends `event` to this copy's game. A start event begins a new game
    // (an open one of this copy is left as it is: end it first); an end event
    // closes it. Events other than start with no game begun are dropped.
    virtual void Append(const Event& event, platform::MessageBoxPort& messages) = 0;
    // Appends `events` together: all of them reach the record or none.
    virtual void AppendAll(const std::vector<Event>& events, platform::MessageBoxPort& messages) {
        for (const Event& e : events) Append(e, messages);
    }

    // The newest unfinished game that no other running copy is playing, with
    // all its events; it becomes this copy's game, so later events go on it.
    // None when there is none (or no record).
    virtual std::optional<std::vector<Event>> ResumeUnfinished(
        platform::MessageBoxPort& messages) = 0;

    // ---- the top-ten entry of a game's end ----------------------------------
    // An end event with a top-ten entry leaves it pending: the game then
    // offers it to the tables and says here which row it took (0: none).
    // Written in this order, a stop at any moment neither loses the entry
    // nor lets the game be played to its end a second time.
    virtual void TopTenDone(int row, platform::MessageBoxPort& messages) {
        (void)row;
        (void)messages;
    }
    // A pending entry left by a copy that stopped before TopTenDone, taken
    // over by this copy (which then calls TopTenDone); none when there is none.
    struct PendingTopTen {
        int columns = 0;
        std::string entry;  // as the end event's topTen
    };
    virtual std::optional<PendingTopTen> TakePendingTopTen(platform::MessageBoxPort& messages) {
        (void)messages;
        return std::nullopt;
    }

    // ---- for the history windows --------------------------------------------
    // Every recorded game, oldest first.
    virtual std::vector<GameSummary> Games() = 0;
    // One game's events in order; empty for an unknown id.
    virtual std::vector<Event> GameEvents(int64_t id) = 0;
    // The id of this copy's game, 0 when none is open.
    virtual int64_t CurrentGame() const = 0;
};

// Records nothing and has nothing to resume: a game without a record.
class NoRecord : public Record {
  public:
    void Append(const Event&, platform::MessageBoxPort&) override {}
    std::optional<std::vector<Event>> ResumeUnfinished(platform::MessageBoxPort&) override {
        return std::nullopt;
    }
    std::vector<GameSummary> Games() override { return {}; }
    std::vector<Event> GameEvents(int64_t) override { return {}; }
    int64_t CurrentGame() const override { return 0; }
};

}  // namespace records
