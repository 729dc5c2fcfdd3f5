#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "records/folded_log.h"
#include "records/record.h"

namespace records {

// The record in an SQLite database (WAL, one transaction per event). Shared
// safely by every copy of the game: each copy appends to its own game, and a
// copy's open game is held by a lock that a killed copy loses with its life.
//
// When the file cannot be opened or written (a read-only folder, a full disk,
// a directory or FIFO in its place) the game goes on without a record; one
// message says why, and recording starts again when a write succeeds. A
// damaged or foreign file is moved aside as "<path>.damaged-<date>" and a
// fresh record begins.
class SqliteRecord : public Record {
  public:
    // `decks`, when given, works deals' decks out from the game number, so
    // that an ended game's record keeps only those that differ from it; it
    // must outlive the record.
    explicit SqliteRecord(std::string path, const DeckSource* decks = nullptr);
    ~SqliteRecord() override;
    SqliteRecord(const SqliteRecord&) = delete;
    SqliteRecord& operator=(const SqliteRecord&) = delete;

    void Append(const Event& event, platform::MessageBoxPort& messages) override;
    void AppendAll(const std::vector<Event>& events, platform::MessageBoxPort& messages) override;
    std::optional<std::vector<Event>> ResumeUnfinished(platform::MessageBoxPort& messages) override;
    std::vector<GameSummary> Games() override;
    std::vector<Event> GameEvents(int64_t id) override;
    int64_t CurrentGame() const override;
    void TopTenDone(int row, platform::MessageBoxPort& messages) override;
    std::optional<PendingTopTen> TakePendingTopTen(platform::MessageBoxPort& messages) override;

    const std::string& path() const;
    // Whether the last write reached the file.
    bool recording() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A time in milliseconds since the epoch as the record keeps it,
// "YYYY-MM-DDTHH:MM:SS.mmmZ" (UTC).
std::string IsoTime(int64_t ms);

// The schema version this program writes (PRAGMA user_version).
inline constexpr int kSchemaVersion = 2;

}  // namespace records
