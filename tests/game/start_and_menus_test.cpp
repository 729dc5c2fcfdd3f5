/*
 * Drives the game object through its click, load and paint handlers and checks the view state, the
 * settings file and the recorded dialogs that result. The fixture's tests share the helpers below,
 * one game and one set of fake ports. Starting settings go in before the game starts, and answers
 * or name-dialog hooks are set before the click that needs them. Handlers change the game's state
 * at once, while some captions and the state of Deal follow only at the next main-window paint, so
 * many tests repaint before they look.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "game_fixture.h"
#include "settings/values_dialog_model.h"

namespace {

using gametest::FakePorts;
using gametest::GameTest;
using gametest::kNo;
using gametest::kYes;

class MainWindow : public GameTest {
  protected:
    // ASSERT_NE needs a void function and leaves only this helper, not the calling test. The erase
    // takes the CR LF as well, so removing name=Ann cuts 8 + 2 = 10 bytes and leaves no empty line
    // behind.
    void RemoveConfigLine(const std::string& line) {
        std::string ini = dir.Read(settings::kSettingsFileName);
        const auto at = ini.find(line + "\r\n");
        ASSERT_NE(at, std::string::npos) << line;
        ini.erase(at, line.size() + 2);
        dir.Write(settings::kSettingsFileName, ini);
    }
    // Matching up to the CR LF makes the value exact at its end: columns= 1 is not found in a line
    // reading columns= 12. The file is read from disk on each call, so true means the choice was
    // stored, not just held by the game.
    bool IniHas(const std::string& line) {
        return dir.Read(settings::kSettingsFileName).find(line + "\r\n") != std::string::npos;
    }
    // Enters the hand on the table in Chance, which always scores.
    void FillChance() {
        // One deal is enough, with no draw. Box 13 is the last of column 1, since each column has
        // 13 boxes. A filled box is also what makes a later column change ask first.
        g->OnDealClick();
        g->OnBoxClick(13);
        ASSERT_EQ(g->sheet().filledCount(), 1);
    }
    // The values dialog opened, box `index` typed over with `value`, and OK.
    void EditValue(int index, int value) {
        // Nothing here repaints the main window, so a caller that wants to read a requirement
        // caption calls OnMainWindowPaint afterwards.
        settings::ValuesDialogModel dialog = g->ValuesDialog(ports);
        dialog.OnValuesDialogPaint();
        dialog.SetBoxText(index, std::to_string(value));
        dialog.OnValuesOkClick();
    }
    // The name dialog's OK pressed with `text`, once the dialog opens.
    void TypeNameOnOpen(const std::string& text) {
        // The text is captured by value because the hook runs later, after this function has
        // returned. close starts as false, so the true expected below can only have been set by
        // OnNameOkClick.
        ports.onNameDialog = [this, text] {
            bool close = false;
            g->OnNameOkClick(text, close);
            EXPECT_TRUE(close);
        };
    }
};

// One start-up state and what the window must show for it. speed is the menu position and flicker
// the count that goes with it: the cases pair 1 with 80, 3 with 30 and 5 with 1. needed is indexed
// by column from 1, so slot 0 is unused.
struct LoadCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> config;  // written over the defaults
    const char* removeLine;                                   // or nullptr
    int columns, cardBack, speed, flicker, sound;
    const char* name;
    const char* needed[4];
};

// googletest finds this function by argument-dependent lookup and prints the label in failure
// output; without it the struct would be shown as raw bytes.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.what; }

class Load : public MainWindow, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Load, OptionsChecksSheetAndPlayer) {
    const LoadCase& c = GetParam();
    // Removal runs first because it looks for the exact default line, which a SetConfig could
    // already have changed. Both steps come before NewGame, so the game starts from the finished
    // file.
    if (c.removeLine) RemoveConfigLine(c.removeLine);
    for (const auto& [key, value] : c.config) SetConfig(key, value);
    NewGame();
    g->OnMainWindowLoad();
    EXPECT_FALSE(g->view().deal.enabled) << "Deal waits for the first repaint";
    g->OnMainWindowPaint();

    EXPECT_EQ(g->columnCount(), c.columns);
    EXPECT_EQ(g->cardBack(), c.cardBack);
    EXPECT_EQ(g->flickerCount(), c.flicker);
    EXPECT_EQ(g->soundOn(), c.sound);
    EXPECT_EQ(g->view().soundChecked, c.sound == 1);
    // The menu marks exclude one another: walking through every position, counted from 1, shows
    // that the chosen one is on and the others are off.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(g->view().numcolumnsChecked[i], i == c.columns) << i;
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(g->view().cbackChecked[i], i == c.cardBack) << i;
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(g->view().dspeedChecked[i], i == c.speed) << i;

    EXPECT_EQ(g->playerName(), c.name);
    EXPECT_EQ(g->view().playerCaption, c.name);
    // A stored name of one blank comes back as the empty name and leaves the game in phase 0 with
    // Deal off. A missing key gives noname, which counts as a name, so the phase is 2 and Deal is
    // on.
    const bool named = std::string(c.name) != "";
    EXPECT_EQ(g->dealPhase(), named ? 2 : 0);
    EXPECT_EQ(g->view().deal.caption, "Deal");
    EXPECT_EQ(g->view().deal.enabled, named);

    for (int col = 1; col <= 3; ++col) {
        EXPECT_EQ(g->view().needed[col].caption, c.needed[col]) << col;
        // Columns out of play get the same light grey for text and background, so a caption in one
        // of their panels cannot be seen.
        const bool inPlay = col <= c.columns;
        for (const game::PanelState* p :
             {&g->view().subtotal[col], &g->view().needed[col], &g->view().bonus[col],
              &g->view().total1[col], &g->view().total2[col]}) {
            EXPECT_EQ(p->backColour, inPlay ? game::kWhite : game::kLightGrey) << col;
            EXPECT_EQ(p->textColour, inPlay ? game::kBlack : game::kLightGrey) << col;
        }
    }
    // Boxes are numbered straight through the columns: with two columns, 1 to 26 are white and 27
    // to 39 grey. Even those in play are disabled, because no hand has been dealt yet.
    for (int b = 1; b <= 39; ++b) {
        EXPECT_FALSE(g->view().box[b].enabled) << b;
        EXPECT_EQ(g->view().box[b].caption, "") << b;
        EXPECT_EQ(g->view().box[b].backColour,
                  b <= 13 * c.columns ? game::kWhite : game::kLightGrey)
            << b;
    }
    for (int p = 1; p <= 5; ++p) {
        EXPECT_FALSE(g->view().card[p].enabled);
        EXPECT_EQ(g->view().card[p].shownCard, 0);
    }
    ASSERT_FALSE(ports.backs.empty());
    EXPECT_EQ(ports.backs.back(), std::make_pair(5, c.cardBack));
    EXPECT_EQ(g->view().grandtot.caption, "0");
}

// In the last case 7 columns, back 0, speed 9 and sound 5 are all refused, and each setting goes
// back to its own default (1, 1, 3 and 1) while the name Ann is kept. The labels pass through
// CaseName because they contain blanks and punctuation, which googletest does not accept in test
// names.
INSTANTIATE_TEST_SUITE_P(
    Settings, Load,
    ::testing::Values(
        LoadCase{"first run: the default name is one blank",
                 {{"name", " "}},
                 nullptr,
                 1,
                 1,
                 3,
                 30,
                 1,
                 "",
                 {"", "250", "", ""}},
        LoadCase{"no name key", {}, "name=Ann", 1, 1, 3, 30, 1, "noname", {"", "250", "", ""}},
        LoadCase{"values written by the menus",
                 {{"columns", " 3"}, {"cardbacks", " 5"}, {"dealspeed", " 1"}, {"sound", " 0"}},
                 nullptr,
                 3,
                 5,
                 1,
                 80,
                 0,
                 "Ann",
                 {"", "250", "500", "750"}},
        LoadCase{"two columns, flying",
                 {{"columns", " 2"}, {"dealspeed", " 5"}},
                 nullptr,
                 2,
                 1,
                 5,
                 1,
                 1,
                 "Ann",
                 {"", "250", "500", ""}},
        LoadCase{"out of range falls back to the defaults",
                 {{"columns", "7"}, {"cardbacks", "0"}, {"dealspeed", "9"}, {"sound", "5"}},
                 nullptr,
                 1,
                 1,
                 3,
                 30,
                 1,
                 "Ann",
                 {"", "250", "", ""}}),
    [](const auto& info) { return gametest::CaseName(info.param.what); });

// With the sheet still empty, a new requirement applies to the game in progress. The caption is
// the requirement times the column number: 100 gives 100 for column 1 and 200 for column 2.
TEST_F(MainWindow, ARequirementChangedBeforeTheFirstBoxShowsAtTheRepaint) {
    game::Game& game = Start();
    EditValue(settings::kBonReq, 300);
    game.OnMainWindowPaint();
    EXPECT_EQ(game.view().needed[1].caption, "300");

    game.OnColumnsClick(2);
    EditValue(settings::kBonReq, 100);
    game.OnMainWindowPaint();
    EXPECT_EQ(game.view().needed[1].caption, "100");
    EXPECT_EQ(game.view().needed[2].caption, "200");
}

TEST_F(MainWindow, NewGameTakesTheNameAndEmptiesTheSheetMidHand) {
    game::Game& game = Start();
    // Leaves a filled box, a second hand on the table and a clicked card behind, so the new game
    // has several kinds of old state to clear.
    FillChance();
    game.OnDealClick();
    game.OnCardClick(1);
    SetValue(settings::kAce, 75);  // edited by hand: takes effect from the new game
    TypeNameOnOpen("Zed");
    game.OnNewGameClick();

    EXPECT_EQ(ports.nameDialogs, 1);
    EXPECT_EQ(game.playerName(), "Zed");
    EXPECT_TRUE(IniHas("name=Zed"));
    EXPECT_EQ(game.valueTable()[settings::kAce], 75);
    EXPECT_EQ(game.sheet().filledCount(), 0);
    EXPECT_EQ(game.view().box[13].caption, "");
    EXPECT_EQ(game.view().grandtot.caption, "0");
    EXPECT_EQ(game.view().total2[1].caption, "0");
    EXPECT_EQ(game.view().needed[1].caption, "250");
    EXPECT_EQ(game.dealPhase(), 2);
    EXPECT_EQ(game.view().deal.caption, "Deal");
    EXPECT_TRUE(game.view().deal.enabled);
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(game.view().card[p].shownCard, 0);
        EXPECT_FALSE(game.view().card[p].enabled);
    }
    for (int b = 1; b <= 39; ++b) EXPECT_FALSE(game.view().box[b].enabled);
    // The new name is in force and stored already, but the caption is set by the paint handler and
    // lags until the repaint.
    EXPECT_EQ(game.view().playerCaption, "Ann");
    game.OnMainWindowPaint();
    EXPECT_EQ(game.view().playerCaption, "Zed");

    // Dealing once more shows a fresh deck: five cards use positions 1 to 5, so the next is 6
    // however far the abandoned hand had got.
    game.OnDealClick();
    EXPECT_EQ(game.view().deal.caption, "Draw  1");
    EXPECT_EQ(game.deck().nextPosition(), 6);
}

TEST_F(MainWindow, NewGameWithoutANameKeepsDealOff) {
    SetConfig("name", " ");
    game::Game& game = Start();
    game.OnNewGameClick();  // dialog closed without OK
    game.OnMainWindowPaint();
    EXPECT_EQ(game.dealPhase(), 0);
    EXPECT_FALSE(game.view().deal.enabled);
    // The handler is called directly although Deal is off in the view. In phase 0 it has to ignore
    // the press, so no box opens for scoring.
    game.OnDealClick();
    for (int b = 1; b <= 39; ++b) EXPECT_FALSE(game.view().box[b].enabled);

    // Blanks are no name: refused with a word, as a dialog closed without OK.
    ports.onNameDialog = [this] {
        // Starting from true means that the false below comes from the refusal.
        bool close = true;
        g->OnNameOkClick(" ", close);
        EXPECT_FALSE(close);
    };
    game.OnNewGameClick();
    game.OnMainWindowPaint();
    EXPECT_FALSE(game.view().deal.enabled);
    ASSERT_FALSE(ports.messages.empty());
    EXPECT_EQ(ports.messages.back().text,
              "A name needs at least one character that is not a blank.");

    // Replaces the refusing hook. An accepted name is what takes the game out of phase 0 and lets
    // the repaint turn Deal on.
    TypeNameOnOpen("Al");
    game.OnNewGameClick();
    game.OnMainWindowPaint();
    EXPECT_EQ(game.playerName(), "Al");
    EXPECT_TRUE(game.view().deal.enabled);
}

// Closing the dialog without OK in the middle of a hand must not leave the
// old hand's phase: the next press of Deal deals a fresh hand.
TEST_F(MainWindow, NewGameDialogClosedMidHandStillDealsAfresh) {
    game::Game& game = Start();
    game.OnDealClick();
    game.OnCardClick(2);
    game.OnNewGameClick();
    EXPECT_EQ(game.dealPhase(), 2);
    game.OnDealClick();
    EXPECT_EQ(game.view().deal.caption, "Draw  1");
    EXPECT_EQ(game.drawNumber(), 1);
    // A first deal puts deck position p in place p. Together with draw number 1 this shows that
    // the press dealt a new hand and did not draw for the old one.
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(game.handCard(p), game.deck().card(p));
}

TEST_F(MainWindow, NameOkRefusesTheEmptyTextAndKeepsOddNamesAsTyped) {
    game::Game& game = Start();
    // Snapshot of the whole file: a refused name must leave every byte alone, not just the name
    // line.
    const std::string before = dir.Read(settings::kSettingsFileName);
    bool close = true;
    game.OnNameOkClick("", close);
    EXPECT_FALSE(close);
    EXPECT_EQ(game.playerName(), "Ann");
    EXPECT_EQ(dir.Read(settings::kSettingsFileName), before);

    // close is still false from the refusal, so the true below is set by this call. Outer blanks,
    // the comma and the quotes all survive, as the name is not trimmed or rewritten.
    game.OnNameOkClick("  Al, \"the\" ace ", close);
    EXPECT_TRUE(close);
    EXPECT_EQ(game.playerName(), "  Al, \"the\" ace ");
    EXPECT_EQ(game.dealPhase(), 2);
}

TEST_F(MainWindow, ColumnsChangeWithoutAFilledBoxAsksNothing) {
    game::Game& game = Start();
    // A hand on the table is no reason to ask; only a filled box is. The hand is given up, and the
    // next deal opens box 39, the last of column 3 (13 x 3).
    game.OnDealClick();
    game.OnColumnsClick(3);
    EXPECT_TRUE(ports.messages.empty());
    EXPECT_TRUE(IniHas("columns= 3"));
    EXPECT_EQ(game.columnCount(), 3);
    EXPECT_EQ(game.view().numcolumnsChecked, (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(game.view().needed[3].caption, "750");
    EXPECT_EQ(game.view().box[39].backColour, game::kWhite);
    EXPECT_EQ(game.view().deal.caption, "Deal");
    EXPECT_TRUE(game.view().deal.enabled);
    game.OnDealClick();
    EXPECT_TRUE(game.view().box[39].enabled);
}

TEST_F(MainWindow, ColumnsChangeAfterAFilledBoxAsksFirst) {
    game::Game& game = Start();
    FillChance();
    // Drops what was recorded up to here, so that messages holds only what the column clicks
    // cause.
    ports.ClearRecords();
    const std::string iniBefore = dir.Read(settings::kSettingsFileName);

    // Answering no must leave the count, the check mark, the file and the score as they were.
    ports.Answer({kNo});
    game.OnColumnsClick(2);
    const FakePorts::Message question{"Do you wish to\nstart a new game?", "Fivelet",
                                      platform::kStyleQuestion};
    EXPECT_EQ(ports.messages, std::vector<FakePorts::Message>{question});
    EXPECT_EQ(game.columnCount(), 1);
    EXPECT_EQ(game.view().numcolumnsChecked, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(dir.Read(settings::kSettingsFileName), iniBefore);
    EXPECT_EQ(game.sheet().filledCount(), 1);
    EXPECT_NE(game.view().box[13].caption, "");

    // Records add up across clicks, so a size of 2 means that the question was asked a second
    // time.
    ports.Answer({kYes});
    game.OnColumnsClick(1);  // the column count in force still starts a new game
    EXPECT_EQ(ports.messages.size(), 2u);
    EXPECT_EQ(game.sheet().filledCount(), 0);
    EXPECT_EQ(game.view().box[13].caption, "");
    EXPECT_TRUE(IniHas("columns= 1"));
}

TEST_F(MainWindow, ColumnsChangeWithNobodyNamedKeepsDealOff) {
    SetConfig("name", " ");
    game::Game& game = Start();
    // A column change starts a new game, but that alone must not turn Deal on while there is no
    // name.
    game.OnColumnsClick(2);
    game.OnMainWindowPaint();
    EXPECT_EQ(game.columnCount(), 2);
    EXPECT_EQ(game.dealPhase(), 0);
    EXPECT_FALSE(game.view().deal.enabled);
}

// click works one menu item and state inspects the game afterwards. line is the exact settings
// line expected, including the blank after the equals sign.
struct OptionCase {
    const char* what;
    std::function<void(game::Game&)> click;
    const char* line;
    std::function<bool(const game::Game&)> state;
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.what; }

class OptionMenu : public MainWindow, public ::testing::WithParamInterface<OptionCase> {};

// Unlike a column change, these choices ask nothing and start no new game, so the phase stays at
// 2.
TEST_P(OptionMenu, StoresTheChoiceAndChecksIt) {
    game::Game& game = Start();
    GetParam().click(game);
    EXPECT_TRUE(IniHas(GetParam().line));
    EXPECT_TRUE(GetParam().state(game));
    EXPECT_EQ(game.dealPhase(), 2);  // the game goes on
    EXPECT_TRUE(ports.messages.empty());
}

// Sound is a toggle that starts switched on: one click stores 0 and a second stores 1 again.
// Comparing whole arrays also catches a mark left on the old choice: for back 4, slot 4 must be
// the only true one of slots 0 to 7.
INSTANTIATE_TEST_SUITE_P(
    Choices, OptionMenu,
    ::testing::Values(
        OptionCase{"card back", [](game::Game& g) { g.OnCardBackClick(4); }, "cardbacks= 4",
                   [](const game::Game& g) {
                       return g.cardBack() == 4 &&
                              g.view().cbackChecked == std::array<bool, 8>{false, false, false,
                                                                           false, true,  false,
                                                                           false, false};
                   }},
        OptionCase{"deal speed", [](game::Game& g) { g.OnDealSpeedClick(5); }, "dealspeed= 5",
                   [](const game::Game& g) {
                       return g.flickerCount() == 1 &&
                              g.view().dspeedChecked ==
                                  std::array<bool, 6>{false, false, false, false, false, true};
                   }},
        OptionCase{"sound off", [](game::Game& g) { g.OnSoundClick(); }, "sound= 0",
                   [](const game::Game& g) { return g.soundOn() == 0 && !g.view().soundChecked; }},
        OptionCase{"sound off and on again",
                   [](game::Game& g) {
                       g.OnSoundClick();
                       g.OnSoundClick();
                   },
                   "sound= 1",
                   [](const game::Game& g) { return g.soundOn() == 1 && g.view().soundChecked; }}),
    [](const auto& info) { return gametest::CaseName(info.param.what); });

TEST_F(MainWindow, MenuItemsThatOpenOtherWindows) {
    game::Game& game = Start();
    game.OnHighScoresClick();
    game.OnValuesClick();
    game.OnHelpClick();
    game.OnAboutClick();
    EXPECT_EQ(ports.highScoreWindows, 1);
    EXPECT_EQ(ports.valuesDialogs, 1);
    EXPECT_EQ(ports.helpPaths, std::vector<std::string>{"fivelet.hlp"});
    // Comparing the whole list also shows that the other three items put up no message box.
    EXPECT_EQ(ports.messages, (std::vector<FakePorts::Message>{
                                  {"Fivelet Version 2.2", "About", platform::kStyleInformation}}));
}

}  // namespace
