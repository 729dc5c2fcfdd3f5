// Scores every five-card hand in every row of a column.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "game/box_score.h"
#include "game/sorted_hand.h"

namespace {

// One sorted hand, packed small so the whole set stays cache-friendly.
struct PackedHand {
    // Ten bytes a hand, about 26 MB for the whole set. Indexes run from 0 here, while SortedHand
    // counts its cards from 1.
    int8_t rank[5];
    int8_t suit[5];
};

const std::vector<PackedHand>& AllHands() {
    static const std::vector<PackedHand> hands = [] {
        std::vector<PackedHand> out;
        // 2,598,960 is the number of ways to choose 5 cards from 52; reserving it avoids regrowing
        // the vector.
        out.reserve(2598960);
        // Each card starts above the one before it, so a hand turns up once and not in its 120
        // orders.
        for (int a = 1; a <= 52; ++a)
            for (int b = a + 1; b <= 52; ++b)
                for (int c = b + 1; c <= 52; ++c)
                    for (int d = c + 1; d <= 52; ++d)
                        for (int e = d + 1; e <= 52; ++e) {
                            const game::SortedHand sorted =
                                game::SortedHand::FromCards(std::array<int, 5>{a, b, c, d, e});
                            PackedHand h;
                            for (int i = 0; i < 5; ++i) {
                                h.rank[i] = static_cast<int8_t>(sorted.rank(i + 1));
                                h.suit[i] = static_cast<int8_t>(sorted.suit(i + 1));
                            }
                            out.push_back(h);
                        }
        return out;
    }();
    return hands;
}

void BM_ScoreEveryHandInEveryRow(benchmark::State& state) {
    // The first call builds the set, here before the timed loop, so that neither dealing nor
    // sorting counts in the result.
    const std::vector<PackedHand>& hands = AllHands();
    const settings::ValueTable values = settings::DefaultValueTable();
    // Slot 0 is unused: ranks and suits are at 1 to 5 and gaps at 1 to 4, the indexes filled in
    // below.
    std::array<int, 6> rank{}, suit{};
    std::array<int, 5> gap{};
    for (auto _ : state) {
        int64_t sum = 0;
        for (const PackedHand& h : hands) {
            for (int i = 1; i <= 5; ++i) {
                rank[i] = h.rank[i - 1];
                suit[i] = h.suit[i - 1];
            }
            // Differences between neighbours in the sorted hand: a pair gives a gap of 0, and
            // ranks one apart give 1 or -1, depending on the direction of the sort.
            for (int i = 1; i <= 4; ++i) gap[i] = rank[i + 1] - rank[i];
            for (int box = 1; box <= 13; ++box) {
                sum += game::ScoreForBox(box, rank, gap, suit, values);
            }
        }
        // Marks the sum as used, or the compiler could drop the scoring whose result nobody reads.
        benchmark::DoNotOptimize(sum);
    }
    // An item is one hand in one row: 13 times 2,598,960, or 33,786,480 a pass.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hands.size()) * 13);
    state.counters["hands"] = static_cast<double>(hands.size());
}
BENCHMARK(BM_ScoreEveryHandInEveryRow)->Unit(benchmark::kMillisecond);

// The path a caller with five cards takes: sort them once, then score the
// hand in every row of a column.
void BM_SortAndScoreEveryHand(benchmark::State& state) {
    const settings::ValueTable values = settings::DefaultValueTable();
    for (auto _ : state) {
        int64_t sum = 0;
        for (int a = 1; a <= 52; ++a)
            for (int b = a + 1; b <= 52; ++b)
                for (int c = b + 1; c <= 52; ++c)
                    for (int d = c + 1; d <= 52; ++d)
                        for (int e = d + 1; e <= 52; ++e) {
                            // The cards are passed highest number first, the reverse of the order
                            // in AllHands. Sorting is inside the timed loop here, once a hand, and
                            // its result serves all 13 rows.
                            const game::SortedHand hand =
                                game::SortedHand::FromCards(std::array<int, 5>{e, d, c, b, a});
                            for (int box = 1; box <= 13; ++box) {
                                sum += game::ScoreForBox(box, hand, values);
                            }
                        }
        benchmark::DoNotOptimize(sum);
    }
    // An item here is a whole hand, sorted and scored in 13 rows, so this rate must be multiplied
    // by 13 before it is set against that of BM_ScoreEveryHandInEveryRow.
    state.SetItemsProcessed(state.iterations() * 2598960LL);
}
BENCHMARK(BM_SortAndScoreEveryHand)->Unit(benchmark::kMillisecond);

}  // namespace
