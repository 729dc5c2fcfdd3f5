#pragma once

#include <vector>

#include "records/record.h"

namespace records {

// The record held in memory, for tests: games are numbered from 1 in the
// order they start; a game can be marked as played by another copy.
class MemoryRecord : public Record {
  public:
    void Append(const Event& event, platform::MessageBoxPort& messages) override;
    std::optional<std::vector<Event>> ResumeUnfinished(platform::MessageBoxPort& messages) override;
    std::vector<GameSummary> Games() override;
    std::vector<Event> GameEvents(int64_t id) override;
    int64_t CurrentGame() const override { return current_; }
    void TopTenDone(int row, platform::MessageBoxPort& messages) override;
    std::optional<PendingTopTen> TakePendingTopTen(platform::MessageBoxPort& messages) override;

    // All games' events, [0] for game 1.
    std::vector<std::vector<Event>> games;
    // Ids that ResumeUnfinished must pass over (played by another copy).
    std::vector<int64_t> heldElsewhere;

  private:
    int64_t current_ = 0;
    int64_t topTenGame_ = 0;  // the game whose top-ten entry is being offered
};

}  // namespace records
