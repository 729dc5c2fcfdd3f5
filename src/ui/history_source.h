#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coach/review.h"
#include "records/statistics.h"

namespace ui {

// What the history windows read from the game record and do to it.
class HistorySource {
  public:
    virtual ~HistorySource() = default;
    // Every game of the record, in the order they were played.
    virtual std::vector<records::GameSummary> Games() = 0;
    // The game `id` as the review reads it; nullopt when it is not there.
    virtual std::optional<coach::ReviewGame> ReviewOf(int64_t id) = 0;
    // Empties the record and nothing else; false, with `error`, when it
    // could not.
    virtual bool Reset(std::string* error) = 0;
};

// A record held in memory, for the demo, the tests and the benchmarks.
class MemoryHistory : public HistorySource {
  public:
    std::vector<records::GameSummary> games;
    std::vector<std::pair<int64_t, coach::ReviewGame>> reviews;

    std::vector<records::GameSummary> Games() override { return games; }
    std::optional<coach::ReviewGame> ReviewOf(int64_t id) override {
        for (const auto& [gameId, review] : reviews)
            if (gameId == id) return review;
        return std::nullopt;
    }
    bool Reset(std::string*) override {
        games.clear();
        reviews.clear();
        return true;
    }
};

}  // namespace ui
