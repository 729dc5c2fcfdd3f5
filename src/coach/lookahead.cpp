/*
 * Picks a box by pricing the closest few candidates again, with the next turn played out in place
 * of the summed-column future. LookaheadBox ranks and trims the candidates, TurnAfterWorth enters
 * each on a copy of the sheet, and NextTurnWorth builds a hand-only model over that sheet's
 * finished-hand worths. A cancel met while a model is prepared passes up as nullopt, so no
 * half-weighed pick gets out.
 */
#include "coach/lookahead.h"

#include <algorithm>

#include "coach/hand_only_model.h"

namespace coach {

namespace {

// Candidates this far below the best are not worth the look, which costs
// one model of the next turn a candidate.
constexpr double kMargin = 20;
constexpr size_t kMaxCandidates = 3;

}  // namespace

std::optional<double> NextTurnWorth(const Coach& coach, const Sheet& after,
                                    const std::atomic<bool>* cancel) {
    bool any = false;
    for (int b = 1; b <= 13 * std::clamp(after.columnCount, 1, 3); ++b)
        any = any || !after.filled[b];
    // A full sheet has no turn left to play, so it is worth 0 and no model is built.
    if (!any) return 0.0;
    FinalValues finals;
    if (!coach.FinishedHandWorths(after, finals, cancel)) return std::nullopt;
    HandOnlyModel model;
    if (!model.Build(finals, std::clamp(after.values[settings::kDraws], 0, 9), cancel, true))
        return std::nullopt;
    return model.TurnValue();
}

std::optional<double> TurnAfterWorth(const Coach& coach, const Sheet& sheet,
                                     const EntryCandidate& entry, const std::atomic<bool>* cancel) {
    Sheet after = sheet;
    after.filled[entry.box] = true;
    after.score[entry.box] = entry.score;
    const std::optional<double> next = NextTurnWorth(coach, after, cancel);
    // An entry worth 210 whose sheet is valued at 180 becomes 216 when the next turn comes to 186.
    if (!next) return std::nullopt;
    // The entry's own score and bonus stay; the turn after replaces the future.
    return entry.worth - coach.FutureValue(after) + *next;
}

std::optional<BoxPick> LookaheadBox(const Coach& coach, const Sheet& sheet,
                                    std::vector<EntryCandidate> candidates,
                                    const std::atomic<bool>* cancel) {
    BoxPick pick;
    if (candidates.empty()) return pick;
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const EntryCandidate& a, const EntryCandidate& b) { return a.worth > b.worth + 1e-9; });
    pick.best = candidates[0].box;
    if (candidates.size() > 1) {
        pick.next = candidates[1].box;
        pick.edge = candidates[0].worth - candidates[1].worth;
    }
    // The best always counts, and the sorted order lets the scan stop at the first one outside the
    // margin: worths 200, 185 and 179 give 2.
    size_t count = 1;
    while (count < std::min(candidates.size(), kMaxCandidates) &&
           candidates[count].worth >= candidates[0].worth - kMargin)
        ++count;
    if (count == 1) return pick;
    std::vector<double> looked;
    size_t best = 0;
    for (size_t i = 0; i < count; ++i) {
        const std::optional<double> worth = TurnAfterWorth(coach, sheet, candidates[i], cancel);
        if (!worth) return std::nullopt;
        looked.push_back(*worth);
        pick.looked.emplace_back(candidates[i].box, *worth);
        // A later candidate must win by more than 1e-9, so a tie stays with the one ranked higher
        // before.
        if (*worth > looked[best] + 1e-9) best = i;
    }
    // At least two were looked at here, so index 0 or 1 is a valid start that differs from best.
    size_t next = best == 0 ? 1 : 0;
    for (size_t i = 0; i < count; ++i)
        if (i != best && looked[i] > looked[next] + 1e-9) next = i;
    pick.best = candidates[best].box;
    pick.next = candidates[next].box;
    pick.edge = looked[best] - looked[next];
    return pick;
}

}  // namespace coach
