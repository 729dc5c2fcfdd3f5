#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coach/review.h"
#include "records/record.h"
#include "records/statistics.h"

namespace ui {

// What the history windows read from the game record and do to it.
class HistorySource {
  public:
    virtual ~HistorySource() = default;
    // Every game of the record, in the order they were played.
    virtual std::vector<records::GameSummary> Games() = 0;
    // The game that ended last, for the review offered at its end.
    virtual std::optional<records::GameSummary> LastEnded() {
        const std::vector<records::GameSummary> games = Games();
        for (auto g = games.rbegin(); g != games.rend(); ++g)
            if (g->state != records::GameState::kOpen) return *g;
        return std::nullopt;
    }
    // The game `id` as the review reads it; nullopt when it is not there.
    virtual std::optional<coach::ReviewGame> ReviewOf(int64_t id) = 0;
    // Empties the record and nothing else; false, with `error`, when it
    // could not.
    virtual bool Reset(std::string* error) = 0;
};

// The game record: its file read directly where it can be, through the
// record otherwise.
class RecordHistory : public HistorySource {
  public:
    // `path` is the record's file; empty when the record has none.
    RecordHistory(records::Record& record, std::string path);
    std::vector<records::GameSummary> Games() override;
    std::optional<coach::ReviewGame> ReviewOf(int64_t id) override;
    bool Reset(std::string* error) override;

  private:
    records::Record& record_;
    std::string path_;
    bool indexed_ = false;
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
