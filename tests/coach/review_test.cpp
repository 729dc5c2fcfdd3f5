#include "coach/review.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "coach/recorded_game.h"
#include "game/box_score.h"
#include "game/numbered_deal.h"
#include "game/sorted_hand.h"
#include "shipped_coach.h"

namespace coach {
namespace {

std::vector<ReviewDeck> Decks(int count, uint64_t seed) {
    std::mt19937_64 random(seed);
    std::vector<ReviewDeck> decks(count);
    for (ReviewDeck& d : decks) {
        for (int i = 0; i < 52; ++i) d[i] = i + 1;
        std::shuffle(d.begin(), d.end(), random);
    }
    return decks;
}

// A mistake put into the coach's own play: at `turn`, the first hold keeps
// `keep` instead, or the hand goes to the worst open box.
struct Mistake {
    int turn = 0;
    int keep = -1;
    bool worstBox = false;
};

// Plays the game as the coach would, so the record below is the coach's.
ReviewGame CoachPlayed(const Coach& coach, int columns, uint64_t seed, Mistake mistake = {}) {
    ReviewGame g;
    g.columnCount = columns;
    g.decks = Decks(13 * columns, seed);
    Sheet sheet;
    sheet.columnCount = columns;
    for (int t = 1; t <= 13 * columns; ++t) {
        const ReviewDeck& deck = g.decks[t - 1];
        Situation s;
        s.sheet = sheet;
        std::copy_n(deck.begin(), 5, s.hand.begin());
        int next = 5;
        ReviewTurn turn;
        for (s.drawsLeft = 3; s.drawsLeft > 0; --s.drawsLeft) {
            int keep = coach.Advise(s)->bestKeep;
            if (t == mistake.turn && turn.keeps.empty() && mistake.keep >= 0) keep = mistake.keep;
            if (keep == 31) break;
            turn.keeps.push_back(keep);
            for (int i = 0; i < 5; ++i)
                if (!(keep >> i & 1)) s.dead.push_back(s.hand[i]), s.hand[i] = deck[next++];
        }
        s.drawsLeft = 0;
        turn.box = coach.Advise(s)->bestBox;
        if (t == mistake.turn && mistake.worstBox) {
            double worst = 1e18;
            for (int b = 1; b <= 13 * columns; ++b) {
                if (sheet.filled[b]) continue;
                const int32_t score =
                    game::ScoreForBox(b, game::SortedHand::FromCards(s.hand), sheet.values);
                const double w = coach.EntryWorth(sheet, b, score);
                if (w < worst) worst = w, turn.box = b;
            }
        }
        sheet.filled[turn.box] = true;
        sheet.score[turn.box] =
            game::ScoreForBox(turn.box, game::SortedHand::FromCards(s.hand), sheet.values);
        g.turns.push_back(turn);
    }
    return g;
}

TEST(ReviewTest, TheCoachsOwnGameLosesNothingAnywhere) {
    const auto coach = ShippedCoach();
    const auto second = ShippedCoach();
    for (int columns : {1, 2}) {
        SCOPED_TRACE(columns);
        const ReviewGame g = CoachPlayed(*coach, columns, 7 + columns);
        // The coach's own game on a second engine, as the window asks for it.
        const auto review = ReviewPlayedGame(*coach, g, nullptr, nullptr, second.get());
        ASSERT_TRUE(review);
        // Every turn has at least its entry.
        EXPECT_GE(review->decisions.size(), 13u * columns);
        for (const Decision& d : review->decisions) EXPECT_EQ(d.loss, 0) << d.turn;
        EXPECT_EQ(review->totalLoss, 0);
        EXPECT_TRUE(review->biggest.empty());
        // The coach on the same decks plays the same game.
        EXPECT_EQ(review->coachHands, 13 * columns);
        EXPECT_EQ(review->coachSheet, review->playerSheet);
        // The rest of a game is only estimated, in any number of columns:
        // exact at the last hand only, at its last draw, its entry, or
        // wherever both choices stop drawing.
        for (const Decision& d : review->decisions) {
            const bool stops = d.playerKeep == 31 && d.coachKeep == 31;
            const bool known = d.kind == DecisionKind::kEntry || d.drawsLeft == 1 || stops;
            const bool exact = known && d.turn == 13 * columns;
            EXPECT_EQ(d.exact, exact) << d.turn << " " << d.drawsLeft;
        }
    }
}

TEST(ReviewTest, OneMistakeShowsAtThatDecisionOnly) {
    const auto coach = ShippedCoach();
    struct Case {
        Mistake mistake;
        DecisionKind kind;
        int columns;  // two: the entries are weighed by the turn after them
    };
    for (const Case& c :
         {Case{{5, 0, false}, DecisionKind::kHold, 1}, Case{{9, -1, true}, DecisionKind::kEntry, 1},
          Case{{9, -1, true}, DecisionKind::kEntry, 2}}) {
        SCOPED_TRACE(c.mistake.turn);
        SCOPED_TRACE(c.columns);
        const ReviewGame g = CoachPlayed(*coach, c.columns, 11, c.mistake);
        const auto review = ReviewPlayedGame(*coach, g);
        ASSERT_TRUE(review);
        int lossy = 0;
        for (const Decision& d : review->decisions) {
            if (d.loss == 0) continue;
            ++lossy;
            EXPECT_EQ(d.turn, c.mistake.turn);
            EXPECT_EQ(d.kind, c.kind);
            // Neither turn is the last: the rest of the game is an estimate.
            EXPECT_FALSE(d.exact);
            EXPECT_NEAR(d.loss, d.coachWorth - d.playerWorth, 1e-9);
            if (c.kind == DecisionKind::kHold) {
                EXPECT_EQ(d.playerKeep, 0);
            } else {
                EXPECT_NE(d.playerBox, d.coachBox);
            }
        }
        EXPECT_EQ(lossy, 1);
        ASSERT_EQ(review->biggest.size(), 1u);
        EXPECT_DOUBLE_EQ(review->totalLoss, review->decisions[review->biggest[0]].loss);
        EXPECT_DOUBLE_EQ(review->averageLoss,
                         review->totalLoss / static_cast<double>(review->decisions.size()));
    }
}

TEST(ReviewTest, StoppingWithDrawsLeftIsADecisionOfItsOwn) {
    const auto coach = ShippedCoach();
    ReviewGame g = CoachPlayed(*coach, 1, 3);
    // Turn 1 entered straight from the deal, in the coach's box for that hand.
    g.turns.resize(1);
    g.turns[0].keeps.clear();
    Sheet empty;
    Situation s;
    std::copy_n(g.decks[0].begin(), 5, s.hand.begin());
    g.turns[0].box = coach->Advise(s)->bestBox;
    const auto review = ReviewPlayedGame(*coach, g);
    ASSERT_TRUE(review);
    ASSERT_EQ(review->decisions.size(), 2u);
    EXPECT_EQ(review->decisions[0].kind, DecisionKind::kHold);
    EXPECT_EQ(review->decisions[0].playerKeep, 31);
    EXPECT_EQ(review->decisions[0].drawsLeft, 3);
    EXPECT_EQ(review->decisions[1].kind, DecisionKind::kEntry);
    EXPECT_EQ(review->decisions[1].loss, 0);
}

TEST(ReviewTest, ARecordThatDoesNotFitEndsThePlayersPartThere) {
    const auto coach = ShippedCoach();
    ReviewGame g = CoachPlayed(*coach, 1, 5);
    g.turns[2].keeps = {0, 0, 0, 0};  // a fourth draw the game never gives
    g.turns[3].box = g.turns[1].box;  // never reached
    const auto review = ReviewPlayedGame(*coach, g);
    ASSERT_TRUE(review);
    EXPECT_EQ(
        std::count(review->playerSheet.filled.begin(), review->playerSheet.filled.end(), true), 2);
    // The coach still plays every deck.
    EXPECT_EQ(review->coachHands, 13);
}

TEST(ReviewTest, CancelStopsTheReview) {
    const auto coach = ShippedCoach();
    const ReviewGame g = CoachPlayed(*coach, 1, 2);
    std::atomic<bool> cancel{false};
    int calls = 0;
    const auto review = ReviewPlayedGame(
        *coach, g,
        [&](int done, int total) {
            EXPECT_EQ(total, 26);
            if (++calls == 3) cancel = true;
            EXPECT_EQ(done, calls);
        },
        &cancel);
    EXPECT_FALSE(review);
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace coach

namespace coach {
namespace {

// A deal recorded as far as two draws reach: 15 cards.
records::Event Deal(int hand, int shift) {
    records::Event e{.kind = records::EventKind::kDeal, .hand = hand};
    for (int i = 0; i < 15; ++i) e.deck.push_back((i + shift) % 52 + 1);
    return e;
}

TEST(RecordedGameTest, EventsBecomeTheTurnsTheReviewReads) {
    using records::EventKind;
    std::vector<int32_t> values(23, 0);
    values[22] = 2;  // two draws
    const std::vector<records::Event> events = {
        {.kind = EventKind::kStart, .columns = 1, .gameNumber = 77, .values = values},
        Deal(1, 0),
        {.kind = EventKind::kDraw, .hand = 1, .draw = 1, .positions = {2, 4}, .cards = {6, 7}},
        {.kind = EventKind::kEntry, .hand = 1, .box = 5, .score = 0},
        Deal(2, 10),
        {.kind = EventKind::kEntry, .hand = 2, .box = 3},
        // Taken back: the hand is on the table again and goes elsewhere.
        {.kind = EventKind::kUndo, .box = 3},
        {.kind = EventKind::kDraw, .hand = 2, .draw = 1, .positions = {1, 2, 3, 4, 5}},
        {.kind = EventKind::kEntry, .hand = 2, .box = 13},
        Deal(3, 20),
        {.kind = EventKind::kEnd, .finished = false},
    };
    const auto g = ReviewGameOf(events);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->columnCount, 1);
    EXPECT_EQ(g->values[settings::kDraws], 2);
    ASSERT_EQ(g->turns.size(), 3u);
    EXPECT_EQ(g->turns[0].keeps, std::vector<int>{0b10101});
    EXPECT_EQ(g->turns[0].box, 5);
    EXPECT_EQ(g->turns[1].keeps, std::vector<int>{0});
    EXPECT_EQ(g->turns[1].box, 13);
    EXPECT_EQ(g->turns[2].box, 0);  // dealt, never entered
    ASSERT_EQ(g->decks.size(), 13u);
    EXPECT_EQ(g->decks[1][0], 11);
    // The rest of a short deck: the cards it lacks, in order.
    EXPECT_EQ(g->decks[1][14], 25);
    EXPECT_EQ(g->decks[1][15], 1);
    EXPECT_EQ(g->decks[1][51], 52);
    // Hands never dealt come from the game number.
    const game::DeckCards fourth = game::NumberedDeck(77, 4);
    EXPECT_TRUE(std::equal(g->decks[3].begin(), g->decks[3].end(), fourth.begin() + 1));
    EXPECT_FALSE(ReviewGameOf({}));
    EXPECT_FALSE(ReviewGameOf({Deal(1, 0)}));
}

}  // namespace
}  // namespace coach
