/*
 * Follows a hand from the deal through its draws to the point where it can only be entered,
 * checking captions, enabled controls, cards and recorded output along the way. The stacked deck
 * makes each replacement card predictable, and settings are written before Start so that the game
 * is created over them. Case tables vary the draw limit, the cards released per draw and the deal
 * speed; the remaining tests cover clicks between hands, sound and card backs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "game_fixture.h"

namespace {

using gametest::Card;
using gametest::Cards;
using gametest::GameTest;

class DealCycle : public GameTest {};

TEST_F(DealCycle, DealThenThreeDrawsToInputScore) {
    // The first five cards form the deal and the other five are used up by draws of two, one and
    // two cards.
    random.SetDeck("KS 3D 9H 3C AH 7C JD 2S 5H 8D");
    game::Game& game = Start();
    ASSERT_EQ(game.view().deal.caption, "Deal");
    ASSERT_TRUE(game.view().deal.enabled);

    game.OnDealClick();
    EXPECT_EQ(game.view().deal.caption, "Draw  1");
    EXPECT_FALSE(game.view().deal.enabled);  // nothing released yet
    EXPECT_EQ(game.dealPhase(), 3);
    // Five cards have left the deck, so the sixth is next.
    EXPECT_EQ(game.deck().nextPosition(), 6);
    EXPECT_EQ(Table(), Cards("KS 3D 9H 3C AH"));
    for (int p = 1; p <= 5; ++p) {
        EXPECT_TRUE(game.view().card[p].enabled);
        EXPECT_EQ(game.view().card[p].shownCard, game.handCard(p));
    }
    for (int b = 1; b <= 39; ++b) EXPECT_EQ(game.view().box[b].enabled, b <= 13) << b;
    // Sorted with the ace lowest; the two threes keep their table order.
    EXPECT_EQ(game.sortedHand().ranks(), (std::array<int, 6>{0, 1, 3, 3, 9, 13}));
    EXPECT_EQ(game.sortedHand().suits(), (std::array<int, 6>{0, 3, 2, 1, 3, 4}));
    // Each gap is the step in rank to the next card, counted from index 1: 1 to 3 is 2, 3 to 3 is
    // 0, 3 to 9 is 6 and 9 to 13 is 4.
    EXPECT_EQ(game.sortedHand().gaps(), (std::array<int, 5>{0, 2, 0, 6, 4}));

    // One card down enables Draw; turned up again, Draw is off again.
    game.OnCardClick(2);
    EXPECT_TRUE(game.view().deal.enabled);
    EXPECT_EQ(game.view().card[2].shownCard, 0);
    game.OnCardClick(2);
    EXPECT_FALSE(game.view().deal.enabled);
    EXPECT_EQ(game.view().card[2].shownCard, Card("3D"));

    // Released positions are filled from left to right: position 2 gets the 7C and position 5 the
    // JD, while the other cards stay in place.
    Draw({2, 5});
    EXPECT_EQ(Table(), Cards("KS 7C 9H 3C JD"));
    EXPECT_EQ(game.deck().nextPosition(), 8);
    EXPECT_EQ(game.drawNumber(), 2);
    EXPECT_EQ(game.view().deal.caption, "Draw  2");
    EXPECT_FALSE(game.view().deal.enabled);
    // The sorted copy has to follow the table after a draw, since the ace and one of the threes
    // are gone.
    EXPECT_EQ(game.sortedHand().ranks(), (std::array<int, 6>{0, 3, 7, 9, 11, 13}));

    Draw({1});
    EXPECT_EQ(Table(), Cards("2S 7C 9H 3C JD"));
    EXPECT_EQ(game.view().deal.caption, "Draw  3");

    Draw({3, 4});
    EXPECT_EQ(Table(), Cards("2S 7C 5H 8D JD"));
    // The deal and the three draws used 5 + 2 + 1 + 2 = 10 cards.
    EXPECT_EQ(game.deck().nextPosition(), 11);
    EXPECT_EQ(game.view().deal.caption, "Input Score");
    EXPECT_FALSE(game.view().deal.enabled);
    for (int p = 1; p <= 5; ++p) EXPECT_FALSE(game.view().card[p].enabled);

    // The final hand can no longer be touched, only entered.
    ports.ClearRecords();
    // Both clicks must do nothing: no back is drawn, card 1 stays face up and no new card arrives.
    game.OnCardClick(1);
    game.OnDealClick();
    EXPECT_TRUE(ports.backs.empty());
    EXPECT_EQ(game.faceUp(1), 1);
    EXPECT_EQ(Table(), Cards("2S 7C 5H 8D JD"));
    for (int b = 1; b <= 13; ++b) EXPECT_TRUE(game.view().box[b].enabled);
}

TEST_F(DealCycle, CardClicksBetweenHandsAreIgnored) {
    game::Game& game = Start();
    game.OnCardClick(3);
    EXPECT_TRUE(game.view().deal.enabled);  // still ready to deal
    EXPECT_EQ(game.faceUp(3), 0);
    EXPECT_TRUE(ports.faces[3].empty());
    EXPECT_TRUE(ports.backs.empty());
}

// The draw limit, how many cards go back at each draw, and the Deal button's captions in order.
struct DrawLimitCase {
    int draws;
    int releasedPerDraw;
    std::vector<std::string> captions;  // after the deal and after each draw
};

void PrintTo(const DrawLimitCase& c, std::ostream* os) {
    *os << c.draws << " draws, " << c.releasedPerDraw << " released per draw";
}

class DrawLimit : public GameTest, public ::testing::WithParamInterface<DrawLimitCase> {};

// SignedText puts a space before a positive number, hence the two spaces in "Draw  1". A limit of
// 0 gives just "Input Score".
std::vector<std::string> DrawCaptions(int upTo) {
    std::vector<std::string> c;
    for (int n = 1; n <= upTo; ++n) c.push_back("Draw " + settings::SignedText(n));
    c.push_back("Input Score");
    return c;
}

// A hand-edited limit above 9 draws until the deck can no longer fill a
// full redraw: never a card past the 52nd, never a card twice.
TEST_P(DrawLimit, CaptionsFollowTheLimitAndTheDeck) {
    const DrawLimitCase& c = GetParam();
    SetValue(settings::kDraws, c.draws);
    game::Game& game = Start();
    game.OnDealClick();
    std::vector<std::string> seen{game.view().deal.caption};
    const std::vector<int> first = Table();
    // A set drops repeats, so its size matches dealtCount only if no card came up twice.
    std::set<int> dealt(first.begin(), first.end());
    int dealtCount = 5;
    // The bound of 20 captions ends the loop even if "Input Score" never appears.
    while (game.view().deal.caption != "Input Score" && seen.size() < 20) {
        for (int p = 1; p <= c.releasedPerDraw; ++p) game.OnCardClick(p);
        game.OnDealClick();
        seen.push_back(game.view().deal.caption);
        for (int p = 1; p <= c.releasedPerDraw; ++p) dealt.insert(game.handCard(p));
        dealtCount += c.releasedPerDraw;
    }
    EXPECT_EQ(seen, c.captions);
    EXPECT_EQ(static_cast<int>(dealt.size()), dealtCount);
    // Position 53 is one past the last card, the furthest the deck may ever get.
    EXPECT_LE(game.deck().nextPosition(), 53);
    EXPECT_TRUE(std::all_of(dealt.begin(), dealt.end(), [](int x) { return x >= 1 && x <= 52; }));

    // No draw is left, so entering the hand asks nothing.
    ports.ClearRecords();
    // This also holds when the deck ends the hand early: at 12 draws of five cards the limit is
    // not used up, yet no question about remaining draws may appear.
    game.OnBoxClick(13);
    EXPECT_TRUE(ports.messages.empty());
    EXPECT_EQ(game.sheet().filledCount(), 1);
}

// With five cards released each time, nine draws bring the count to 5 + 9 x 5 = 50. Two cards
// cannot fill another redraw, so a limit of 12 stops at 9, whereas releasing one card at a time
// uses just 17 and reaches all 12.
INSTANTIATE_TEST_SUITE_P(Draws, DrawLimit,
                         ::testing::Values(DrawLimitCase{0, 1, DrawCaptions(0)},
                                           DrawLimitCase{1, 1, DrawCaptions(1)},
                                           DrawLimitCase{3, 2, DrawCaptions(3)},
                                           DrawLimitCase{9, 5, DrawCaptions(9)},
                                           DrawLimitCase{12, 5, DrawCaptions(9)},
                                           DrawLimitCase{12, 1, DrawCaptions(12)}),
                         [](const auto& info) {
                             return std::to_string(info.param.draws) + "Draws" +
                                    std::to_string(info.param.releasedPerDraw) + "Released";
                         });

// A deal speed setting and the number of random faces shown before each real card.
struct SpeedCase {
    int speed;
    int flicker;
};

void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << "speed " << c.speed << ", " << c.flicker << " flickers";
}

class DealSpeed : public GameTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(DealSpeed, RandomFacesFlashBeforeEachRealCard) {
    SetConfig("dealspeed", settings::SignedText(GetParam().speed));
    random.SetDeck("2H 3H 4H 5H 6H");
    // The stacked hearts are cards 28 to 32, so a flashed 52 cannot be mistaken for a dealt card.
    random.flickerValue = 0.9999;  // shows the 52nd card
    game::Game& game = Start();
    EXPECT_EQ(game.flickerCount(), GetParam().flicker);
    game.OnDealClick();
    for (int p = 1; p <= 5; ++p) {
        // The real card must come last, as the face that stays. At speed 5, position 1 shows 52
        // and then 28.
        std::vector<int> want(GetParam().flicker, 52);
        want.push_back(game.handCard(p));
        EXPECT_EQ(ports.faces[p], want) << "position " << p;
    }
    EXPECT_EQ(Table(), Cards("2H 3H 4H 5H 6H"));
}

INSTANTIATE_TEST_SUITE_P(Speeds, DealSpeed,
                         ::testing::Values(SpeedCase{1, 80}, SpeedCase{2, 50}, SpeedCase{3, 30},
                                           SpeedCase{4, 15}, SpeedCase{5, 1}),
                         [](const auto& info) {
                             return "Speed" + std::to_string(info.param.speed);
                         });

TEST_F(DealCycle, EachDealtCardSoundsOnlyWhileSoundIsOn) {
    game::Game& game = Start();
    game.OnDealClick();
    EXPECT_EQ(ports.sounds, std::vector<std::string>(5, "deal.wav"));

    game.OnSoundClick();
    // Draw is disabled until a card is released, so without this click the silence would prove
    // nothing.
    game.OnCardClick(1);
    ports.ClearRecords();
    game.OnDealClick();
    EXPECT_TRUE(ports.sounds.empty());
}

TEST_F(DealCycle, ANewCardBackRedrawsOnlyTheCardsFaceDown) {
    game::Game& game = Start();
    // Before the first deal all five positions lie face down, so each is redrawn with the new
    // design.
    game.OnCardBackClick(2);
    EXPECT_EQ(ports.backs,
              (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}));

    game.OnDealClick();
    game.OnCardClick(2);
    game.OnCardClick(4);
    // Turning cards 2 and 4 over drew backs as well; clearing them leaves just what the change of
    // design draws.
    ports.ClearRecords();
    game.OnCardBackClick(6);
    EXPECT_EQ(ports.backs, (std::vector<std::pair<int, int>>{{2, 6}, {4, 6}}));
    EXPECT_EQ(game.view().card[1].shownCard, game.handCard(1));
    EXPECT_EQ(game.view().card[2].shownCard, 0);
}

}  // namespace
