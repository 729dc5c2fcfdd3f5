/*
 * Drives a game through box clicks and checks what an entry asks, what it writes to the sheet and
 * what the window then shows. A test stacks the deck and writes its settings before Start, then
 * deals and clicks a box; the fake ports record questions and sounds, and answer Yes once their
 * queue of answers is empty. Case tables cover declined entries and the wording of the draws
 * question, and the last test follows one column's running totals up to its bonus. Where recorded
 * lists are compared, the records left by the setup are cleared first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "game_fixture.h"

namespace {

using gametest::Cards;
using gametest::FakePorts;
using gametest::GameTest;
using gametest::kNo;
using gametest::kYes;

constexpr int kStyle = platform::kStyleQuestion;
const FakePorts::Message kZeroQuestion{"Do you wish to\nzero this box?", "Fivelet", kStyle};
const FakePorts::Message kThreeLeft{" 3 draws remaining\n Are you sure?", "Fivelet", kStyle};

class BoxEntry : public GameTest {
  protected:
    // Enters the hand on the table in `box`, answering Yes to everything;
    // `nextTop` is what the reshuffle after the entry puts on top.
    void Enter(int box, const char* nextTop) {
        // The deck has to be stacked before the click, because the reshuffle happens while the
        // click is being handled.
        random.SetDeck(nextTop);
        g->OnBoxClick(box);
        ports.ClearRecords();
    }
};

TEST_F(BoxEntry, ZeroScoreWithDrawsLeftAsksBothQuestionsThenEntersZero) {
    random.SetDeck("2C 5D 7H 9S JC");  // no pair
    game::Game& game = Start();
    game.OnDealClick();
    ports.ClearRecords();

    std::vector<std::string> captionsAsked;
    int enabledWhileAsked = 0;
    // Runs while the question is still open, the one moment when the "?" caption and the locked
    // boxes can be seen.
    ports.onMessage = [&](const FakePorts::Message&) {
        captionsAsked.push_back(game.view().box[6].caption);
        // Adds 1 for each open box over both questions, so a single box left clickable during
        // either one makes the sum nonzero.
        for (int b = 1; b <= 39; ++b) enabledWhileAsked += game.view().box[b].enabled;
    };
    game.OnBoxClick(6);

    EXPECT_EQ(ports.messages, (std::vector<FakePorts::Message>{kZeroQuestion, kThreeLeft}));
    EXPECT_EQ(captionsAsked, (std::vector<std::string>{"?", "?"}));
    EXPECT_EQ(enabledWhileAsked, 0);
    // A zeroed box reads "0", while an empty one has no caption at all; both score 0, so the
    // caption and filledCount tell them apart.
    EXPECT_EQ(game.view().box[6].caption, "0");
    EXPECT_EQ(game.sheet().score(6), 0);
    EXPECT_EQ(game.sheet().filledCount(), 1);
    EXPECT_EQ(ports.sounds, std::vector<std::string>{"no.wav"});
    EXPECT_EQ(game.view().total2[1].caption, "0");
    // Ready for the next hand: backs, Deal, no box open.
    EXPECT_EQ(game.view().deal.caption, "Deal");
    EXPECT_TRUE(game.view().deal.enabled);
    EXPECT_EQ(game.dealPhase(), 2);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(game.view().card[p].shownCard, 0);
    for (int b = 1; b <= 39; ++b) EXPECT_FALSE(game.view().box[b].enabled);
}

// One refused entry: the hand, the box clicked, the answers in the order they are used up, and how
// many questions must appear.
struct DeclineCase {
    const char* what;
    const char* hand;
    int box;
    std::vector<int> answers;
    size_t questions;
};

// GoogleTest finds this by argument type and prints the case in words instead of raw bytes when it
// fails.
void PrintTo(const DeclineCase& c, std::ostream* os) { *os << c.what << " (" << c.hand << ")"; }

class Decline : public BoxEntry, public ::testing::WithParamInterface<DeclineCase> {};

// A declined entry puts everything back, and the same hand can still be
// drawn on or entered elsewhere; the declined box stays out of every total.
TEST_P(Decline, LeavesTheHandAndTheSheetAsTheyWere) {
    const DeclineCase& c = GetParam();
    random.SetDeck("TC TD 2H 3S 4C");
    game::Game& game = Start();
    game.OnDealClick();
    Enter(1, c.hand);  // Tens: 20
    game.OnDealClick();
    ports.ClearRecords();
    // Kept from before the click, to show that a refused entry leaves the five cards alone.
    const std::vector<int> hand = Table();

    // Queued after the Tens entry, which would otherwise use up these answers on its own draws
    // question.
    ports.answers.assign(c.answers.begin(), c.answers.end());
    game.OnBoxClick(c.box);

    EXPECT_EQ(ports.messages.size(), c.questions);
    EXPECT_EQ(game.view().box[c.box].caption, "");
    EXPECT_EQ(game.sheet().score(c.box), 0);
    EXPECT_EQ(game.sheet().filledCount(), 1);
    EXPECT_TRUE(ports.sounds.empty());
    EXPECT_EQ(Table(), hand);
    EXPECT_EQ(game.drawNumber(), 1);
    EXPECT_EQ(game.dealPhase(), 3);
    EXPECT_EQ(game.view().deal.caption, "Draw  1");
    // Box 1 already holds the Tens, so boxes 2 to 13 of the first column are the ones that must be
    // open again.
    for (int b = 1; b <= 39; ++b) EXPECT_EQ(game.view().box[b].enabled, b >= 2 && b <= 13) << b;
    EXPECT_EQ(game.view().grandtot.caption, "20");

    // The hand goes on: a draw, then an entry in Chance.
    game.OnCardClick(5);
    game.OnDealClick();
    EXPECT_EQ(game.view().deal.caption, "Draw  2");
    // Read before the click, since the entry ends this hand. With KC KD 7H 4S 2C, card 5 is
    // replaced by the ace of clubs, the first card not stacked: 25 + 25 + 7 + 4 + 50 = 111, and
    // the grand total becomes 131.
    const int32_t chance = game.ScoreForBox(13);
    game.OnBoxClick(13);
    EXPECT_EQ(game.view().box[13].caption, std::to_string(chance));
    EXPECT_EQ(game.view().total2[1].caption, std::to_string(chance));
    EXPECT_EQ(game.view().grandtot.caption, std::to_string(20 + chance));
    EXPECT_EQ(game.view().box[c.box].caption, "");
}

// A No to zeroing ends the matter, so the draws question never comes. The pair of kings scores in
// box 6, which skips the zero question and leaves just the one about draws.
INSTANTIATE_TEST_SUITE_P(
    Answers, Decline,
    ::testing::Values(DeclineCase{"no to zeroing", "2C 5D 7H 9S JC", 6, {kNo}, 1},
                      DeclineCase{"no to the draws left", "2C 5D 7H 9S JC", 6, {kYes, kNo}, 2},
                      DeclineCase{"no to a scoring entry", "KC KD 7H 4S 2C", 6, {kNo}, 1}),
    [](const auto& info) { return gametest::CaseName(info.param.what); });

struct DrawsLeftCase {
    int draws;
    int drawsMade;
    std::string question;  // empty: none asked
};

void PrintTo(const DrawsLeftCase& c, std::ostream* os) {
    *os << c.draws << " draws, " << c.drawsMade << " made";
}

class DrawsLeft : public BoxEntry, public ::testing::WithParamInterface<DrawsLeftCase> {};

TEST_P(DrawsLeft, QuestionNamesTheDrawsStillOpen) {
    // Written before Start, so that the game is created over the changed limit.
    SetValue(settings::kDraws, GetParam().draws);
    game::Game& game = Start();
    game.OnDealClick();
    for (int i = 0; i < GetParam().drawsMade; ++i) Draw({1});
    ports.ClearRecords();
    game.OnBoxClick(13);  // Chance never scores 0 with the default values
    if (GetParam().question.empty()) {
        EXPECT_TRUE(ports.messages.empty());
    } else {
        EXPECT_EQ(ports.messages,
                  (std::vector<FakePorts::Message>{{GetParam().question, "Fivelet", kStyle}}));
    }
    EXPECT_EQ(game.sheet().filledCount(), 1);
}

// The number asked about is the limit less the draws made: 12 with 1 made gives 11. The plural
// form has a space before both lines and the singular has none; with nothing left, no question is
// asked.
INSTANTIATE_TEST_SUITE_P(
    Forms, DrawsLeft,
    ::testing::Values(DrawsLeftCase{3, 0, " 3 draws remaining\n Are you sure?"},
                      DrawsLeftCase{3, 1, " 2 draws remaining\n Are you sure?"},
                      DrawsLeftCase{3, 2, "1 draw remaining\nAre you sure?"},
                      DrawsLeftCase{3, 3, ""}, DrawsLeftCase{0, 0, ""},
                      DrawsLeftCase{9, 0, " 9 draws remaining\n Are you sure?"},
                      DrawsLeftCase{12, 1, " 11 draws remaining\n Are you sure?"}),
    [](const auto& info) {
        return std::to_string(info.param.draws) + "Draws" + std::to_string(info.param.drawsMade) +
               "Made";
    });

struct UpperCase {
    int box;
    const char* hand;
    const char* subtotal;
    const char* needed;
    const char* bonus;
    const char* total;
};

// Column 2 needs 500 for its bonus of 100; 500 exactly earns it.
TEST_F(BoxEntry, ColumnTwoEarnsItsBonusAtExactlyTheRequirement) {
    SetConfig("columns", " 2");
    // Running captions after each entry. Column 2 counts double: four aces give 4 x 50 x 2 = 400,
    // two tens add 40, two jacks add 60 and reach 500.
    const UpperCase steps[] = {
        {18, "AC AD AH AS 2C", "400", "100", "0", "400"},
        {14, "TC TD 2H 3S 4C", "440", "60", "0", "440"},
        {15, "JC JD 2H 3S 4C", "500", "0", "100", "600"},
        {16, "2C 3D 4H 5S 7C", "500", "0", "100", "600"},  // a zero keeps the bonus
    };
    random.SetDeck(steps[0].hand);
    game::Game& game = Start();
    ASSERT_EQ(game.view().needed[2].caption, "500");
    for (size_t i = 0; i < std::size(steps); ++i) {
        const UpperCase& s = steps[i];
        game.OnDealClick();
        // Each entry stacks the hand for the following round; the last has no successor and leaves
        // the deck in plain order.
        Enter(s.box, i + 1 < std::size(steps) ? steps[i + 1].hand : "");
        EXPECT_EQ(game.view().subtotal[2].caption, s.subtotal) << s.box;
        EXPECT_EQ(game.view().needed[2].caption, s.needed) << s.box;
        EXPECT_EQ(game.view().bonus[2].caption, s.bonus) << s.box;
        EXPECT_EQ(game.view().total1[2].caption, s.total) << s.box;
        EXPECT_EQ(game.view().grandtot.caption, s.total) << s.box;
        game.OnMainWindowPaint();  // the repaint leaves an earned bonus alone
        EXPECT_EQ(game.view().needed[2].caption, s.needed) << s.box;
    }
    // Column 1 keeps its own requirement and stays at zero, so nothing from column 2 leaked into
    // it.
    EXPECT_EQ(game.view().needed[1].caption, "250");
    EXPECT_EQ(game.view().subtotal[1].caption, "0");
    EXPECT_EQ(game.sheet().neededPoints(2), 0);
    EXPECT_EQ(game.sheet().bonusPoints(2), 100);
}

}  // namespace
