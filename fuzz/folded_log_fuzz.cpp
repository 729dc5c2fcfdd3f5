// Any text as a finished game's folded events, as a damaged or hand-edited
// record would hold it: reading it back never crashes, and what it reads
// folds again into a line that reads back the same.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/folded_log.h"

namespace {

// Every hand's deck is the ordered deck turned by the game number and hand.
class TurnedDecks : public records::DeckSource {
  public:
    std::vector<int> Deck(uint32_t number, int hand) const override {
        std::vector<int> d;
        for (int c = 1; c <= 52; ++c)
            d.push_back(1 + (c - 1 + int((number + uint32_t(hand)) % 52)) % 52);
        return d;
    }
};

bool Same(const std::vector<records::TimedEvent>& a, const std::vector<records::TimedEvent>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].ms != b[i].ms || !(a[i].event == b[i].event)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string log(reinterpret_cast<const char*>(data), size);
    records::Event start;
    start.kind = records::EventKind::kStart;
    start.player = "Ann";
    start.columns = 3;
    start.gameNumber = 7;
    const TurnedDecks decks;
    const std::vector<records::TimedEvent> events = records::UnfoldEvents(log, start, &decks);
    (void)records::UnfoldEvents(log, start, nullptr);
    std::vector<int32_t> values;
    std::array<std::optional<int32_t>, records::kMaxBoxes + 1> boxes;
    records::FoldedSheet(log, values, boxes);
    if (events.empty()) return 0;
    const std::string again = records::FoldEvents(events, start.gameNumber, &decks);
    if (!Same(records::UnfoldEvents(again, start, &decks), events)) __builtin_trap();
    return 0;
}
