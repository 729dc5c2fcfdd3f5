/*
 * Replays a played game turn by turn, asks the coach to value each hold and entry against its own
 * choice, and records the difference as a loss. The coach also plays the same decks by itself,
 * either after the replay or on a second thread. Both parts write to one Review but to separate
 * fields, and share only the progress count, which a mutex guards. Totals and the biggest losses
 * are worked out once both are done.
 */
#include "coach/review.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "coach/lookahead.h"
#include "game/box_score.h"
#include "game/sorted_hand.h"

namespace coach {

namespace {

// Losses below this are the rounding of two equal values.
constexpr double kNoLoss = 1e-6;

bool Cancelled(const std::atomic<bool>* cancel) {
    // Relaxed order is enough, since the flag announces no other data.
    return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

int32_t ScoreOf(const std::array<int, 5>& hand, int box, const settings::ValueTable& values) {
    return game::ScoreForBox(box, game::SortedHand::FromCards(hand), values);
}

struct Entry {
    int box = 0;
    int32_t score = 0;
    double worth = -std::numeric_limits<double>::infinity();
    bool exact = false;
};

// Values the entry of this hand in one open box. FutureValue is called on the sheet after the
// entry just for its exact flag; the worth comes from EntryWorth.
Entry EntryOf(const Coach& coach, const Sheet& sheet, const std::array<int, 5>& hand, int box) {
    Entry e;
    e.box = box;
    e.score = ScoreOf(hand, box, sheet.values);
    e.worth = coach.EntryWorth(sheet, box, e.score);
    Sheet after = sheet;
    after.filled[box] = true;
    after.score[box] = e.score;
    coach.FutureValue(after, &e.exact);
    return e;
}

// The coach's box: the best worth, the first box on a tie, as its advice picks.
// Where the coach weighs the best boxes by the turn after them, so does its
// review, and `looked` gets those worths; nullopt when cancelled.
std::optional<Entry> BestEntry(const Coach& coach, const Sheet& sheet,
                               const std::array<int, 5>& hand, const std::atomic<bool>* cancel,
                               std::vector<std::pair<int, double>>* looked = nullptr) {
    // At least one box must be open, or the result keeps box 0. Both callers fill one box a turn
    // and play no more turns than there are boxes.
    Entry best;
    std::vector<Entry> entries;
    std::vector<EntryCandidate> candidates;
    for (int b = 1; b <= 13 * sheet.columnCount; ++b) {
        if (sheet.filled[b]) continue;
        const Entry e = EntryOf(coach, sheet, hand, b);
        entries.push_back(e);
        candidates.push_back({e.box, e.score, e.worth});
        // A later box must win by more than 1e-9, so rounding cannot take a tie from the lower box
        // number.
        if (best.box == 0 || e.worth > best.worth + 1e-9) best = e;
    }
    if (!coach.LooksAhead(sheet)) return best;
    // The pick may change the box, but the entry returned keeps its plain worth; the looked-at
    // worths go out through `looked` for WeighEntries to put in.
    std::optional<BoxPick> pick = LookaheadBox(coach, sheet, candidates, cancel);
    if (!pick) return std::nullopt;
    for (const Entry& e : entries)
        if (e.box == pick->best) best = e;
    if (looked) *looked = std::move(pick->looked);
    return best;
}

// A played entry against the coach's: by the turn after both where the coach
// chooses so (reusing the worths its choice already `looked` at), else by
// their worths. False when cancelled.
bool WeighEntries(const Coach& coach, const Sheet& sheet, Entry& played, Entry& best,
                  const std::vector<std::pair<int, double>>& looked,
                  const std::atomic<bool>* cancel) {
    // The same box on both sides has the same worth already, so the loss is 0 without further
    // work.
    if (played.box == best.box || !coach.LooksAhead(sheet)) return true;
    // Both worths are replaced or neither is: a worth by the turn after and a plain one are not on
    // the same scale, and their difference would be no loss.
    for (Entry* e : {&played, &best}) {
        const auto known = std::find_if(looked.begin(), looked.end(),
                                        [&](const auto& l) { return l.first == e->box; });
        if (known != looked.end()) {
            e->worth = known->second;
            continue;
        }
        // The player's box may not be among those the coach looked at, so its worth is worked out
        // here from the plain one.
        const std::optional<double> worth =
            TurnAfterWorth(coach, sheet, {e->box, e->score, e->worth}, cancel);
        if (!worth) return false;
        e->worth = *worth;
    }
    return true;
}

// The pointer leads into advice.holds and lasts only as long as that Advice; null when the hold is
// not listed.
const HoldChoice* FindHold(const Advice& advice, int keep) {
    for (const HoldChoice& h : advice.holds)
        if (h.keep == keep) return &h;
    return nullptr;
}

// Replaces the cards not held, in table order, and moves `next` past those taken. Keep 21 on the
// first draw exchanges table positions 2 and 4 for deck[5] and deck[6] and leaves next at 7. The
// thrown cards join s.dead, so the next advice knows they are gone. The caller must have checked
// that the deck holds enough cards.
void Draw(Situation& s, const ReviewDeck& deck, int keep, int& next) {
    for (int i = 0; i < 5; ++i) {
        if (keep >> i & 1) continue;
        s.dead.push_back(s.hand[i]);
        s.hand[i] = deck[next++];
    }
}

// 52 cards, all in range and none twice, can only be the full pack.
bool ValidDeck(const ReviewDeck& deck) {
    std::array<bool, 53> seen{};
    for (int c : deck) {
        if (c < 1 || c > 52 || seen[c]) return false;
        seen[c] = true;
    }
    return true;
}

}  // namespace

int ReviewDrawsLeft(const settings::ValueTable& values, int drawsMade, int nextDeckIndex) {
    const int allowed = values[settings::kDraws] - drawsMade;
    // A draw may exchange all five cards, so fewer than five left ends drawing whatever the values
    // allow: at index 48 four remain and the answer is 0. Draw relies on this to stay inside the
    // deck.
    if (allowed <= 0 || 52 - nextDeckIndex < 5) return 0;
    return allowed;
}

namespace {

// The coach's own game on the decks; false when cancelled.
bool PlayOwnGame(const Coach& coach, const ReviewGame& game, int hands, Review& review,
                 const std::function<void()>& step, const std::atomic<bool>* cancel) {
    Sheet own;
    own.values = game.values;
    own.columnCount = std::clamp(game.columnCount, 1, 3);
    for (int t = 0; t < hands; ++t) {
        if (Cancelled(cancel)) return false;
        const ReviewDeck& deck = game.decks[t];
        // A bad deck ends the coach's game here, and the hands played so far still count.
        if (!ValidDeck(deck)) break;
        Situation s;
        s.sheet = own;
        std::copy_n(deck.begin(), 5, s.hand.begin());
        int next = 5, drawsMade = 0;
        // The count is taken anew before every advice, for each draw uses up both a draw and
        // cards.
        while ((s.drawsLeft = ReviewDrawsLeft(own.values, drawsMade, next)) > 0) {
            const std::optional<Advice> advice = coach.Advise(s, cancel);
            if (!advice) return false;
            // 31 holds all five cards, which means stop drawing.
            if (advice->bestKeep == 31) break;
            Draw(s, deck, advice->bestKeep, next);
            ++drawsMade;
        }
        const std::optional<Entry> found = BestEntry(coach, own, s.hand, cancel);
        if (!found) return false;
        const Entry best = *found;
        Decision d;
        d.turn = t + 1;
        d.kind = DecisionKind::kEntry;
        d.hand = s.hand;
        // Player and coach fields get the same choice, so the loss stays at its default 0.
        d.playerBox = d.coachBox = best.box;
        d.playerScore = d.coachScore = best.score;
        d.playerWorth = d.coachWorth = best.worth;
        d.exact = best.exact;
        review.coachPlay.push_back(d);
        own.filled[best.box] = true;
        own.score[best.box] = best.score;
        ++review.coachHands;
        step();
    }
    review.coachSheet = own;
    return true;
}

}  // namespace

std::optional<Review> ReviewPlayedGame(const Coach& coach, const ReviewGame& game,
                                       const ReviewProgress& progress,
                                       const std::atomic<bool>* cancel, const Coach* ownPlay) {
    Review review;
    Sheet sheet;
    sheet.values = game.values;
    sheet.columnCount = std::clamp(game.columnCount, 1, 3);
    const int boxes = 13 * sheet.columnCount;
    const int playerTurns =
        std::min({static_cast<int>(game.turns.size()), static_cast<int>(game.decks.size()), boxes});
    const int coachTurns = std::min(static_cast<int>(game.decks.size()), boxes);
    // Both parts count toward the total; if either stops early at a bad deck or turn, the last
    // report stays below it.
    const int steps = playerTurns + coachTurns;
    int done = 0;
    std::mutex stepping;
    // The callback runs under the lock, so two reports never overlap and `done` rises by one each
    // time.
    const std::function<void()> step = [&] {
        std::lock_guard lock(stepping);
        ++done;
        if (progress) progress(done, steps);
    };
    // Written by the second thread when there is one, so it may be read only after the join.
    bool ownPlayed = true;
    std::thread second;
    if (ownPlay != nullptr)
        second = std::thread(
            [&] { ownPlayed = PlayOwnGame(*ownPlay, game, coachTurns, review, step, cancel); });
    // An early return would otherwise destroy a running std::thread, which ends the program.
    // Declared last, it is destroyed first, so the thread is joined while the review, step and the
    // rest it refers to still exist.
    struct Joiner {
        std::thread& t;
        ~Joiner() {
            if (t.joinable()) t.join();
        }
    } joiner{second};

    for (int t = 0; t < playerTurns; ++t) {
        if (Cancelled(cancel)) return std::nullopt;
        const ReviewDeck& deck = game.decks[t];
        const ReviewTurn& turn = game.turns[t];
        if (!ValidDeck(deck)) break;
        Situation s;
        s.sheet = sheet;
        std::copy_n(deck.begin(), 5, s.hand.begin());
        int next = 5, drawsMade = 0;
        bool fits = true;
        // Judges one hold on the present hand without drawing. False means either no draw was left
        // or the advice was cancelled, so callers must test `cancel` to tell them apart.
        auto hold = [&](int keep) {
            s.drawsLeft = ReviewDrawsLeft(sheet.values, drawsMade, next);
            if (s.drawsLeft == 0) return false;
            const std::optional<Advice> advice = coach.Advise(s, cancel);
            if (!advice) return false;
            const HoldChoice* played = FindHold(*advice, keep & 31);
            const HoldChoice* best = FindHold(*advice, advice->bestKeep);
            // A hold the advice does not list is passed over without a decision, and the turn goes
            // on.
            if (played != nullptr && best != nullptr) {
                Decision d;
                d.turn = t + 1;
                d.kind = DecisionKind::kHold;
                d.drawsLeft = s.drawsLeft;
                d.hand = s.hand;
                d.playerKeep = keep & 31;
                d.coachKeep = advice->bestKeep;
                d.playerWorth = played->worth;
                d.coachWorth = best->worth;
                d.loss = std::max(0.0, d.coachWorth - d.playerWorth);
                // Differences this small would otherwise show up among the biggest losses.
                if (d.loss < kNoLoss) d.loss = 0;
                d.exact = played->exact && best->exact;
                review.decisions.push_back(d);
            }
            return true;
        };
        for (int keep : turn.keeps) {
            if (!hold(keep)) {
                fits = false;
                break;
            }
            // The draw follows the player's hold, not the coach's, so the next choice is judged on
            // the cards the player really had.
            Draw(s, deck, keep & 31, next);
            ++drawsMade;
        }
        // Tested before `fits`, or a cancelled advice would pass for a turn that does not fit its
        // deck.
        if (Cancelled(cancel)) return std::nullopt;
        // Box 0, a hand never entered, ends the replay here too; the holds judged above stay in
        // the decisions.
        if (!fits || turn.box < 1 || turn.box > boxes || sheet.filled[turn.box]) break;
        // Entering with draws left is a choice too: to stop drawing.
        if (ReviewDrawsLeft(sheet.values, drawsMade, next) > 0 && !hold(31)) {
            if (Cancelled(cancel)) return std::nullopt;
            break;
        }
        Entry played = EntryOf(coach, sheet, s.hand, turn.box);
        std::vector<std::pair<int, double>> looked;
        const std::optional<Entry> found = BestEntry(coach, sheet, s.hand, cancel, &looked);
        if (!found) return std::nullopt;
        Entry best = *found;
        // Has to come before the loss is taken, since it may replace both worths.
        if (!WeighEntries(coach, sheet, played, best, looked, cancel)) return std::nullopt;
        Decision d;
        d.turn = t + 1;
        d.kind = DecisionKind::kEntry;
        d.hand = s.hand;
        d.playerBox = played.box;
        d.coachBox = best.box;
        d.playerScore = played.score;
        d.coachScore = best.score;
        d.playerWorth = played.worth;
        d.coachWorth = best.worth;
        d.loss = std::max(0.0, best.worth - played.worth);
        if (d.loss < kNoLoss) d.loss = 0;
        d.exact = played.exact && best.exact;
        review.decisions.push_back(d);
        // The sheet takes the player's box, so a costly entry is charged once and later turns are
        // judged from the position it left.
        sheet.filled[turn.box] = true;
        sheet.score[turn.box] = played.score;
        step();
    }
    review.playerSheet = sheet;

    // Without a second engine the coach plays its game now, on this thread; with one, the join
    // makes ownPlayed and the coach's fields ready to read.
    if (ownPlay == nullptr) {
        ownPlayed = PlayOwnGame(coach, game, coachTurns, review, step, cancel);
    } else {
        second.join();
    }
    if (!ownPlayed || Cancelled(cancel)) return std::nullopt;

    for (const Decision& d : review.decisions) {
        review.totalLoss += d.loss;
        review.exact = review.exact && d.exact;
    }
    // With no decisions the average stays 0 and `exact` stays true.
    if (!review.decisions.empty())
        review.averageLoss = review.totalLoss / static_cast<double>(review.decisions.size());
    // Sorts indices, so the decisions keep their order in time. Losses 0, 2.5, 0.4, 2.5 give the
    // order 1, 3, 2, 0 and the biggest 1, 3, 2; the stable sort puts the earlier of two equal
    // losses first.
    std::vector<int> order(review.decisions.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return review.decisions[a].loss > review.decisions[b].loss;
    });
    for (int i : order) {
        // Losses only fall from here on, so the first zero ends the list.
        if (review.biggest.size() == 3 || review.decisions[i].loss <= 0) break;
        review.biggest.push_back(i);
    }
    return review;
}

// Indexed by row, with place 0 unused. The figures are constants: a change to the coach's play or
// to the default values does not reach them.
const std::array<double, 14>& DefaultCoachRowAverages() {
    // FIVELET_ROW_AVERAGES=1200 FIVELET_COACH_THREADS=5 build/fivelet_review_bench
    static const std::array<double, 14> kAverages = {0,      17.38,  29.81,  40.30,  52.17,
                                                     103.88, 138.50, 128.42, 113.54, 1.96,
                                                     17.20,  36.98,  3.25,   132.15};
    return kAverages;
}

std::array<double, 14> CoachRowAverages(const Coach& coach, const settings::ValueTable& values,
                                        int games, uint64_t seed) {
    std::array<double, 14> sums{};
    // A small generator of our own: the figures must not depend on the
    // standard library's shuffle.
    uint64_t state = seed * 0x9E3779B97F4A7C15ull + 1;
    // A xorshift step, which would stay at 0 for ever from state 0; the 1 added above gives seed 0
    // a start of 1.
    auto next = [&state] {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        return state;
    };
    for (int g = 0; g < games; ++g) {
        ReviewGame game;
        game.values = values;
        game.decks.resize(13);
        for (ReviewDeck& d : game.decks) {
            for (int i = 0; i < 52; ++i) d[i] = i + 1;
            // Swaps each place, from the last down, with one at or below it, so the deck stays a
            // full pack and passes ValidDeck.
            for (int i = 51; i > 0; --i) std::swap(d[i], d[next() % uint64_t(i + 1)]);
        }
        // The game has no turns, so the replay is empty and only the coach's own 13 hands are
        // played. No cancel flag is passed, hence the result is used without a test.
        const auto review = ReviewPlayedGame(coach, game);
        for (int r = 1; r <= 13; ++r) sums[r] += review->coachSheet.score[r];
    }
    // Zero games give averages of 0 instead of a division by zero.
    for (double& s : sums) s /= std::max(1, games);
    return sums;
}

}  // namespace coach
