// The record as the game writes and reads it: numbered deals, undo, the
// abandon question, assisted games and resuming an unfinished game.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/numbered_deal.h"
#include "game_fixture.h"
#include "records/memory_record.h"

namespace gametest {
namespace {

using records::EventKind;

// Everything a player sees of the game, as one text.
std::string Shown(const game::Game& g) {
    const game::GameView& v = g.view();
    std::string d = "n" + std::to_string(g.gameNumber()) + " c" + std::to_string(g.columnCount()) +
                    " p" + std::to_string(g.dealPhase()) + " [" + v.deal.caption + "|" +
                    std::to_string(v.deal.enabled) + "] " + v.playerCaption;
    // Boxes of columns not in play are included too, so a stray caption or enabled box there also
    // makes two texts differ. The totals below stop at the column count.
    for (int b = 1; b <= game::kBoxCount; ++b)
        d += " " + v.box[b].caption + (v.box[b].enabled ? "e" : "");
    for (int c = 1; c <= g.columnCount(); ++c)
        d += " |" + v.subtotal[c].caption + "," + v.needed[c].caption + "," + v.bonus[c].caption +
             "," + v.total1[c].caption + "," + v.total2[c].caption;
    d += " =" + v.grandtot.caption;
    // A place gives the card held, "u" or "d" for its face, "e" if it can be clicked, then the
    // card drawn on screen. The held card is kept apart from the shown one, so a face-down card
    // that changed its identity is still noticed.
    for (int p = 1; p <= game::kHandSize; ++p)
        d += " " + std::to_string(g.handCard(p)) + (g.faceUp(p) ? "u" : "d") +
             (v.card[p].enabled ? "e" : "") + std::to_string(v.card[p].shownCard);
    // Keep " assisted" as the last field: the undo test cuts the text at that word to compare all
    // that stands before it.
    d += " draw" + std::to_string(g.drawNumber()) + " undo" + std::to_string(g.undoAvailable()) +
         " assisted" + std::to_string(g.assisted());
    return d;
}

// The memory record that also keeps what each write to it held.
class WritesRecord : public records::MemoryRecord {
  public:
    // A single event counts as a write of its own, so it is noted as a group of one.
    void Append(const records::Event& e, platform::MessageBoxPort& messages) override {
        writes.push_back({e.kind});
        MemoryRecord::Append(e, messages);
    }
    void AppendAll(const std::vector<records::Event>& events,
                   platform::MessageBoxPort& messages) override {
        // The group is opened before the loop, so one call gives one group however many events it
        // holds.
        writes.emplace_back();
        for (const auto& e : events) {
            writes.back().push_back(e.kind);
            // The qualified call goes straight to the base class. Calling this class's own Append
            // would note a further write for each event and spoil the grouping.
            MemoryRecord::Append(e, messages);
        }
    }
    // One inner list per call to Append or AppendAll, with the kinds in the order they were handed
    // over.
    std::vector<std::vector<EventKind>> writes;
};

// Runs a game against a record held in memory. Because the record belongs to the fixture and not
// to the game, calling StartRecorded a second time acts as a restart of the program: a new game
// object finds what the earlier one wrote.
class RecordedGameTest : public GameTest {
  protected:
    // A game over the record, dealt by game number (or by `random` when stacked).
    game::Game& StartRecorded(bool stacked = false) {
        // The old game goes first, since it was built on the stores that the next line replaces.
        g.reset();
        files = std::make_unique<testsupport::FileStores>(ini);
        if (stacked) {
            // Passing `random` a second time makes it the source of the decks, so SetDeck decides
            // the cards. The other constructor takes no such source and the cards follow from the
            // game number.
            g = std::make_unique<game::Game>(ports, random, random, files->settings,
                                             files->highScores, &record);
        } else {
            g = std::make_unique<game::Game>(ports, random, files->settings, files->highScores,
                                             &record);
        }
        g->OnMainWindowLoad();
        g->OnMainWindowPaint();
        return *g;
    }
    void Paint() { g->OnMainWindowPaint(); }
    // Deals, and enters the hand in `box`, answering Yes to every question.
    void DealAndEnter(int box) {
        // No answers are queued here; the ports' own reply to an unexpected question is what lets
        // the entry through.
        g->OnDealClick();
        g->OnBoxClick(box);
        Paint();
    }
    // The events of the newest game, by reference so that a test can alter them. At least one game
    // must be in the record, which is not so before the first deal.
    std::vector<records::Event>& events() { return record.games.back(); }
    std::vector<EventKind> kinds() {
        std::vector<EventKind> k;
        for (const auto& e : events()) {
            // Turned cards are left out, because a draw is preceded by one turn for each card put
            // down and those would clutter the expected lists.
            if (e.kind != EventKind::kTurn) k.push_back(e.kind);
        }
        return k;
    }

    WritesRecord record;
};

// ---- numbered deals -------------------------------------------------------------

TEST(NumberedDeck, IsAWholeDeckAndAPureFunctionOfNumberAndHand) {
    // Shared by all five numbers and three hands, so the fifteen opening hands are compared with
    // one another and not just within one number.
    std::set<std::vector<int>> seen;
    // The list includes both ends of the range a player can type, 1 and 4294967295. Hand 39 is the
    // last one of a three-column game, 3 times 13.
    for (uint32_t number : {1u, 2u, 77u, 123456789u, 4294967295u}) {
        for (int hand : {1, 2, 39}) {
            const game::DeckCards deck = game::NumberedDeck(number, hand);
            EXPECT_EQ(deck, game::NumberedDeck(number, hand));
            // Element 0 is no card; the cards begin at index 1. With 52 different values, a lowest
            // of 1 and a highest of 52, each card must be present.
            std::vector<int> cards(deck.begin() + 1, deck.end());
            EXPECT_EQ(std::set<int>(cards.begin(), cards.end()).size(), 52u);
            EXPECT_EQ(*std::min_element(cards.begin(), cards.end()), 1);
            EXPECT_EQ(*std::max_element(cards.begin(), cards.end()), 52);
            // Every first hand differs from every other.
            EXPECT_TRUE(seen.insert({cards.begin(), cards.begin() + 5}).second)
                << number << " hand " << hand;
        }
    }
}

TEST(NumberedDeck, GameOneDealsTheSameCardsInEveryVersion) {
    // A number written down must bring the same cards after any change to the code.
    const game::DeckCards deck = game::NumberedDeck(1, 1);
    // Indexes 1 to 10, the opening five and the five that follow. If this fails, numbers already
    // written down deal other cards, so the list must not simply be updated to match new code.
    EXPECT_EQ(std::vector<int>(deck.begin() + 1, deck.begin() + 11),
              (std::vector<int>{14, 47, 32, 19, 39, 4, 12, 8, 1, 9}));
}

// `number` matters only where `ok` is true; for refused texts the test does not look at the
// result.
struct NumberText {
    const char* text;
    bool ok;
    uint32_t number;
};

TEST(ParseGameNumber, TakesDigitsFromOneToTheLargest) {
    // Blanks around the digits and leading zeros are accepted; signs, inner blanks and other
    // characters are not. 4294967296 is one more than 32 bits hold and must be refused, not
    // wrapped to 0, and the twenty-digit text would overflow even 64 bits.
    const NumberText cases[] = {
        {"1", true, 1},     {"4294967295", true, 4294967295u},
        {" 42 ", true, 42}, {"007", true, 7},
        {"0", false, 0},    {"4294967296", false, 0},
        {"", false, 0},     {"  ", false, 0},
        {"-5", false, 0},   {"+5", false, 0},
        {"12a", false, 0},  {"1e3", false, 0},
        {"3.0", false, 0},  {"99999999999999999999", false, 0},
        {"1 2", false, 0},
    };
    for (const NumberText& c : cases) {
        uint32_t n = 0;
        EXPECT_EQ(game::ParseGameNumber(c.text, n), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(n, c.number) << c.text;
        }
    }
}

TEST_F(RecordedGameTest, OneNumberPlayedTwiceTheSameWayGivesTheSameSheet) {
    StartRecorded();
    // Plays a whole one-column game with fixed choices and returns the opening hand with fourteen
    // figures, the thirteen boxes and the grand total. As each run ends with a full sheet, the
    // next call starts with no game in progress.
    auto play = [this](uint32_t number) {
        g->OnNumberedGameClick(number);
        Paint();
        EXPECT_EQ(g->gameNumber(), number);
        EXPECT_TRUE(g->replay());
        std::vector<int> firstHand;
        for (int box = 13; box >= 1; --box) {
            g->OnDealClick();
            // Taken after the first deal and before its draw, so it shows the cards as dealt.
            if (firstHand.empty()) firstHand = Table();
            // The same choices: turn down the two lowest places, draw once.
            Draw({1, 2});
            g->OnBoxClick(box);
            Paint();
        }
        EXPECT_EQ(g->view().deal.caption, "Well Done");
        std::vector<int32_t> sheet;
        for (int b = 1; b <= 13; ++b) sheet.push_back(g->sheet().score(b));
        sheet.push_back(g->sheet().grandTotal());
        return std::make_pair(firstHand, sheet);
    };
    const auto once = play(9876);
    const auto twice = play(9876);
    const auto other = play(9877);
    EXPECT_EQ(once, twice);
    // Only the opening hands have to differ; two different games could still end with equal
    // scores.
    EXPECT_NE(once.first, other.first);
    // Each game is in the record with its number.
    ASSERT_EQ(record.games.size(), 3u);
    EXPECT_EQ(record.games[0].front().gameNumber, 9876u);
    EXPECT_EQ(record.games[2].front().gameNumber, 9877u);
    EXPECT_TRUE(record.games[0].front().replay);
}

TEST_F(RecordedGameTest, ANewGameHasANumberAtRandomAndReplayUsesIt) {
    random.flickerValue = 0.25;
    StartRecorded();
    const uint32_t first = g->gameNumber();
    // The random fraction is stretched over the range and moved up by one, so 0 never comes out.
    // Here 0.25 gives 1073741823.75, cut to 1073741823, and the number is 1073741824.
    EXPECT_EQ(first, 1u + static_cast<uint32_t>(0.25 * 4294967295.0));
    EXPECT_FALSE(g->replay());
    // One filled box puts a game in progress, which is why the replay below has a question to be
    // answered.
    DealAndEnter(13);
    ports.Answer({kYes});  // abandon
    g->OnReplayGameClick();
    EXPECT_EQ(g->gameNumber(), first);
    EXPECT_TRUE(g->replay());
    EXPECT_EQ(g->sheet().filledCount(), 0);
}

// ---- the events ------------------------------------------------------------------

TEST_F(RecordedGameTest, DealsDrawsAndEntriesAreRecordedAsTheyHappen) {
    random.SetDeck("AS KS QS JS 9H 2C 3C");
    StartRecorded(true);
    EXPECT_TRUE(record.games.empty()) << "a game is recorded from its first deal";
    g->OnDealClick();
    Draw({4, 5});
    ports.Answer({kYes, kYes});
    g->OnBoxClick(12);  // Fivelet: none here, so 0, with draws left

    // The start and the deal both come from the one click on Deal: the start is held back until
    // there is a hand to record.
    ASSERT_EQ(kinds(), (std::vector<EventKind>{EventKind::kStart, EventKind::kDeal,
                                               EventKind::kDraw, EventKind::kEntry}));
    const auto& start = events()[0];
    EXPECT_EQ(start.player, "Ann");
    EXPECT_EQ(start.columns, 1);
    EXPECT_EQ(start.values.size(), 23u);
    EXPECT_EQ(start.values[22], 3) << "the draws limit";
    const auto& deal = events()[1];
    EXPECT_EQ(deal.hand, 1);
    // Five cards dealt and up to five replaced in each of three draws: 5 + 3 * 5 = 20.
    EXPECT_EQ(deal.deck.size(), 20u) << "the cards a hand can reach with three draws";
    EXPECT_EQ(std::vector<int>(deal.deck.begin(), deal.deck.begin() + 7),
              Cards("AS KS QS JS 9H 2C 3C"));
    // The entry is the last event and the draw stands directly before it, since no card was turned
    // in between.
    const auto& draw = events()[events().size() - 2];
    EXPECT_EQ(draw.draw, 1);
    EXPECT_EQ(draw.positions.size(), 2u);
    // The two lists run side by side: cards[i] is the card that came to positions[i].
    EXPECT_EQ(draw.cards,
              (std::vector<int>{g->handCard(draw.positions[0]), g->handCard(draw.positions[1])}));
    const auto& entry = events().back();
    EXPECT_EQ(entry.box, 12);
    EXPECT_EQ(entry.score, 0);
    // The questions are kept in the order asked, zeroing first and the draws left second, each
    // with its answer.
    ASSERT_EQ(entry.questions.size(), 2u);
    EXPECT_EQ(entry.questions[0].text, "Do you wish to\nzero this box?");
    EXPECT_TRUE(entry.questions[1].yes);
    EXPECT_NE(entry.questions[1].text.find("draws remaining"), std::string::npos);
}

// ---- undo ------------------------------------------------------------------------

TEST_F(RecordedGameTest, UndoPutsBackTheBoxTheTotalsAndTheHandAsItWas) {
    random.SetDeck("AS AH AD AC KS");
    StartRecorded(true);
    g->OnDealClick();
    g->OnCardClick(5);  // the king face down, not drawn
    Paint();
    // Taken with the king already turned down, so undo has to restore the faces of the cards as
    // well as the box and the totals.
    const std::string before = Shown(*g);
    const int32_t aces = g->ScoreForBox(5);
    EXPECT_FALSE(g->undoAvailable());
    ports.Answer({kYes});  // draws remaining
    g->OnBoxClick(5);      // aces
    Paint();
    EXPECT_EQ(g->view().box[5].caption, std::to_string(aces));
    EXPECT_TRUE(g->undoAvailable());

    // Clearing the records here means that the back seen below was painted after the undo, not by
    // the earlier click on the king.
    ports.ClearRecords();
    g->OnUndoClick();
    Paint();
    // Undo itself makes the game an assisted one, so that flag is the one permitted difference.
    // Everything before it must match, including "undo0".
    EXPECT_EQ(Shown(*g), before.substr(0, before.rfind(" assisted")) + " assisted1");
    EXPECT_EQ(ports.backs.back(), (std::pair<int, int>{5, 1})) << "the king shows its back again";
    EXPECT_EQ(events().back().kind, EventKind::kUndo);
    EXPECT_EQ(events().back().box, 5);
    // Once only: the hand is back, there is no entry to take back.
    g->OnUndoClick();
    // Had the second click done anything, another event would follow. The last two are still the
    // entry and its undo.
    EXPECT_EQ(events().back().kind, EventKind::kUndo);
    EXPECT_EQ(events()[events().size() - 2].kind, EventKind::kEntry);
    // And the hand can go elsewhere.
    ports.Answer({kYes});
    g->OnBoxClick(1);
    EXPECT_TRUE(g->sheet().filled(1));
    EXPECT_FALSE(g->sheet().filled(5));
}

// An entry can be taken back from the moment it is made until the next hand is dealt. The
// thirteenth entry ends the game and closes the record with kEnd, so there undo stays unavailable
// and the click changes nothing.
TEST_F(RecordedGameTest, UndoEndsWithTheNextDealAndNeverFollowsTheLastEntry) {
    SetConfig("columns", "1");
    StartRecorded(true);
    DealAndEnter(1);
    EXPECT_TRUE(g->undoAvailable());
    g->OnDealClick();
    EXPECT_FALSE(g->undoAvailable());
    // The hand is already on the table from the click above, so this box is entered without
    // another deal.
    g->OnBoxClick(2);
    Paint();
    for (int b = 3; b <= 13; ++b) DealAndEnter(b);
    EXPECT_EQ(g->view().deal.caption, "Well Done");
    EXPECT_FALSE(g->undoAvailable());
    g->OnUndoClick();
    EXPECT_EQ(g->sheet().filledCount(), 13);
    EXPECT_EQ(events().back().kind, EventKind::kEnd);
    EXPECT_TRUE(events().back().finished);
}

// ---- assisted games --------------------------------------------------------------

struct AssistCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*use)(game::Game&);
    bool assisted;
};

// Hint, coach window and undo mark the game as assisted; the demo does not, and such a game still
// reaches the top ten.
const AssistCase kAssists[] = {
    {"nothing", [](game::Game&) {}, false},
    {"hint", [](game::Game& g) { g.OnHintUsed(); }, true},
    {"coach window", [](game::Game& g) { g.OnCoachWindowUsed(); }, true},
    {"undo", [](game::Game& g) { g.OnUndoClick(); }, true},
    {"demo", [](game::Game& g) { g.OnDemoUsed(); }, false},
};

class AssistTest : public RecordedGameTest, public ::testing::WithParamInterface<AssistCase> {};

TEST_P(AssistTest, AnAssistedGameIsRecordedButKeptOutOfTheTopTen) {
    const AssistCase& c = GetParam();
    SetConfig("columns", "1");
    random.SetDeck("AS AH AD AC KS");
    StartRecorded(true);
    // One entry is made first so that the undo case has something to take back.
    DealAndEnter(5);
    ports.messages.clear();
    c.use(*g);
    c.use(*g);  // a second use says nothing more
    const size_t told = ports.messages.size();
    EXPECT_EQ(told, c.assisted ? 1u : 0u);
    if (told) {
        EXPECT_EQ(ports.messages[0].text,
                  "This game is now an assisted game.\nAssisted games are not entered in the "
                  "top-ten tables.");
    }
    // Undo emptied box 5 and put its hand back on the table. That hand must be entered before the
    // loop below can deal again.
    if (std::string(c.name) == "undo") {
        g->OnBoxClick(5);
        Paint();
    }
    for (int b = 1; b <= 13; ++b) {
        if (!g->sheet().filled(b)) DealAndEnter(b);
    }
    ASSERT_EQ(g->view().deal.caption, "Well Done");
    EXPECT_EQ(g->assisted(), c.assisted);
    // Compares two truths: the table is still cleared exactly when the game was assisted.
    EXPECT_EQ(dir.Read("hi1.dat") == ClearedFileBytes(), c.assisted);
    EXPECT_EQ(g->newHighScore().has_value(), !c.assisted);
    const records::Event& end = events().back();
    EXPECT_EQ(end.kind, EventKind::kEnd);
    EXPECT_EQ(end.assisted, c.assisted);
    // The table was empty, so an admitted score takes row 1. Row 0 stands for no entry.
    EXPECT_EQ(end.highScoreRow, c.assisted ? 0 : 1);
    EXPECT_EQ(end.total, g->sheet().grandTotal());
    EXPECT_EQ(dir.Read("hi2.dat"), ClearedFileBytes());
}

INSTANTIATE_TEST_SUITE_P(Uses, AssistTest, ::testing::ValuesIn(kAssists),
                         [](const auto& info) { return CaseName(info.param.name); });

// ---- the top-ten entry across a stop ------------------------------------------------

// The program stopping dead (a kill, a power cut) at one of the end's writes.
struct Stopped {};

// The end of a game goes in three steps: the end event into the record, the score into the tables,
// then the row back to the record through TopTenDone. The two values stop the program in the gaps
// between them.
enum class StopAt { kAfterTheRecord, kAfterTheTables };

// Stops right after the end reaches the record, or right after the tables
// were written (when the record would be told the row).
class StoppingRecord : public WritesRecord {
  public:
    void AppendAll(const std::vector<records::Event>& events,
                   platform::MessageBoxPort& messages) override {
        // Written before the throw, so the stop finds the end event already in the record.
        WritesRecord::AppendAll(events, messages);
        if (armed && stopAt == StopAt::kAfterTheRecord && events.back().kind == EventKind::kEnd) {
            // Disarmed before throwing, as the same record object serves the restarted game, which
            // must be able to finish these steps.
            armed = false;
            throw Stopped{};
        }
    }
    void TopTenDone(int row, platform::MessageBoxPort& messages) override {
        if (armed && stopAt == StopAt::kAfterTheTables) {
            armed = false;
            // Thrown before the base class is told, so the tables hold the score while the record
            // still lacks its row.
            throw Stopped{};
        }
        WritesRecord::TopTenDone(row, messages);
    }
    StopAt stopAt = StopAt::kAfterTheRecord;
    bool armed = false;
};

struct StopCase {
    const char* name;
    StopAt at;
    bool tablesWritten;  // before the stop
};

const StopCase kStops[] = {
    {"after the record", StopAt::kAfterTheRecord, false},
    {"after the tables", StopAt::kAfterTheTables, true},
};

// Uses its own record in place of the fixture's, so the tests build the game by hand:
// StartRecorded would attach the other one.
class TopTenStopTest : public RecordedGameTest, public ::testing::WithParamInterface<StopCase> {
  protected:
    StoppingRecord stopping;
};

TEST_P(TopTenStopTest, TheEntryIsMadeExactlyOnceAndTheGameIsNotPlayedAgain) {
    const StopCase& c = GetParam();
    SetConfig("columns", "1");
    random.SetDeck("AS AH AD AC KS");
    files = std::make_unique<testsupport::FileStores>(ini);
    g = std::make_unique<game::Game>(ports, random, random, files->settings, files->highScores,
                                     &stopping);
    g->OnMainWindowLoad();
    Paint();
    for (int b = 1; b < 13; ++b) DealAndEnter(b);
    // Armed only for the last hand, after twelve boxes have been filled undisturbed.
    stopping.armed = true;
    stopping.stopAt = c.at;
    g->OnDealClick();
    EXPECT_THROW(g->OnBoxClick(13), Stopped);
    EXPECT_EQ(dir.Read("hi1.dat") != ClearedFileBytes(), c.tablesWritten);
    // A copy, not a reference: the next start changes this very event, and the total is needed
    // afterwards.
    const records::Event recorded = stopping.games.back().back();
    ASSERT_EQ(recorded.kind, EventKind::kEnd);
    // A filled `topTen` marks an offer still to be settled. Settling it empties the field and sets
    // `highScoreRow`, as checked further down.
    EXPECT_FALSE(recorded.topTen.empty()) << "offered, the row not known yet";

    // The next start completes the offer instead of resuming the game.
    g.reset();
    files = std::make_unique<testsupport::FileStores>(ini);
    g = std::make_unique<game::Game>(ports, random, random, files->settings, files->highScores,
                                     &stopping);
    ports.messages.clear();
    g->OnMainWindowLoad();
    Paint();
    EXPECT_EQ(g->sheet().filledCount(), 0);
    EXPECT_EQ(g->view().deal.caption, "Deal");
    EXPECT_TRUE(ports.messages.empty());
    const highscores::HighScoreTable& table = files->highScores.tables()[1];
    EXPECT_EQ(table[1].score, settings::SignedText(recorded.total));
    EXPECT_EQ(table[1].name, "Ann");
    // When the stop came after the tables, the score is already in row 1. Offering it again
    // blindly would put a second copy in row 2, so that row must still be blank.
    EXPECT_EQ(table[2], highscores::ClearedTable()[2]) << "entered once";
    const records::Event& end = stopping.games.back().back();
    EXPECT_EQ(end.highScoreRow, 1);
    EXPECT_TRUE(end.topTen.empty());
    // Nothing is left to complete at the start after.
    EXPECT_FALSE(stopping.TakePendingTopTen(ports).has_value());
    EXPECT_EQ(stopping.games.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Stops, TopTenStopTest, ::testing::ValuesIn(kStops),
                         [](const auto& info) { return CaseName(info.param.name); });

// ---- the abandon question -----------------------------------------------------------

TEST_F(RecordedGameTest, NewGameAsksBeforeDroppingAGameInProgress) {
    random.SetDeck("AS AH AD AC KS");
    StartRecorded(true);
    g->OnNewGameClick();  // nothing filled: no question
    EXPECT_TRUE(ports.messages.empty());
    EXPECT_EQ(ports.nameDialogs, 1);

    DealAndEnter(5);
    const int32_t aces = g->sheet().score(5);
    g->OnDealClick();
    g->OnCardClick(2);
    // The snapshot has a hand dealt and one card turned, so answering No must preserve more than
    // the filled boxes.
    const std::string before = Shown(*g);
    ports.messages.clear();
    ports.Answer({kNo});
    g->OnNewGameClick();
    ASSERT_EQ(ports.messages.size(), 1u);
    EXPECT_EQ(ports.messages[0],
              (FakePorts::Message{"Abandon the game in progress?", "Fivelet",
                                  platform::kStyleQuestion | platform::kStyleDefaultNo}));
    EXPECT_EQ(Shown(*g), before) << "No leaves the hand on the table";
    EXPECT_EQ(ports.nameDialogs, 1);
    // The refused question leaves no trace in the record: the last event is still the turn of card
    // 2.
    EXPECT_EQ(events().back().kind, EventKind::kTurn);

    ports.Answer({kYes});
    g->OnNewGameClick();
    EXPECT_EQ(ports.nameDialogs, 2);
    EXPECT_EQ(g->sheet().filledCount(), 0);
    EXPECT_EQ(events().back().kind, EventKind::kEnd);
    EXPECT_FALSE(events().back().finished);
    // An abandoned game is closed with the total reached so far, here the one filled box.
    EXPECT_EQ(events().back().total, aces);
}

// ---- resuming -----------------------------------------------------------------------

TEST_F(RecordedGameTest, AnUnfinishedGameComesBackExactlyAsItWas) {
    SetConfig("columns", "2");
    StartRecorded();
    DealAndEnter(3);
    // Box 20 lies in the second column, 13 + 7, and box 26 below is that column's last, 13 + 13.
    DealAndEnter(20);
    g->OnDealClick();
    Draw({1, 4});
    g->OnCardClick(3);
    ports.Answer({kYes, kYes});
    g->OnBoxClick(26);
    g->OnUndoClick();  // the hand again, after one draw, with the third card down
    // Turns on both sides of a hint, with card 5 clicked twice, check that the resumed hand
    // follows the events in order, not just the last draw.
    g->OnCardClick(2);
    g->OnCardClick(5);
    g->OnHintUsed();  // leaves the cards as they lie
    g->OnCardClick(5);
    Paint();
    const std::string before = Shown(*g);
    // Kept to show that the restart continues this game and does not open a copy of it.
    const int64_t id = record.CurrentGame();

    // The column count of a resumed game comes from its own start event, so the text must still
    // say two columns.
    SetConfig("columns", "1");  // what the settings say does not matter
    ports.ClearRecords();
    StartRecorded();
    EXPECT_EQ(Shown(*g), before);
    EXPECT_TRUE(ports.messages.empty()) << "no question, no message";
    EXPECT_TRUE(ports.sounds.empty());
    EXPECT_EQ(record.CurrentGame(), id);
    // Play goes on in the same game.
    g->OnDealClick();
    // With cards face down the Deal button draws, and the event joins the resumed game, which is
    // why the count of games stays at one.
    EXPECT_EQ(events().back().kind, EventKind::kDraw);
    EXPECT_EQ(record.games.size(), 1u);
}

TEST_F(RecordedGameTest, ValuesChangedAfterTheDealAreRecordedBeforeTheyCount) {
    StartRecorded();
    // Dealt while three draws were allowed; the limit then drops to one in the middle of the hand.
    g->OnDealClick();
    {
        settings::ValuesDialogModel values = g->ValuesDialog(ports);
        values.OnValuesDialogPaint();
        values.SetBoxText(settings::kDraws, "1");
        values.OnValuesOkClick();
    }
    // Uses up the single draw now allowed. A resumed game that kept the old limit would show a
    // different state.
    Draw({1});
    g->OnBoxClick(13);
    Paint();
    const std::string before = Shown(*g);
    EXPECT_NE(std::find_if(events().begin(), events().end(),
                           [](const auto& e) { return e.kind == EventKind::kValues; }),
              events().end());
    StartRecorded();
    EXPECT_EQ(Shown(*g), before);
    EXPECT_EQ(g->valueTable()[settings::kDraws], 1);
}

// A kill between two writes of one click would leave half of it in the file.
TEST_F(RecordedGameTest, EachClickReachesTheRecordInOneWrite) {
    StartRecorded();
    auto changeDraws = [&](const char* draws) {
        settings::ValuesDialogModel values = g->ValuesDialog(ports);
        values.OnValuesDialogPaint();
        values.SetBoxText(settings::kDraws, draws);
        values.OnValuesOkClick();
    };
    g->OnHintUsed();  // before the game's start is in the record
    record.writes.clear();
    g->OnDealClick();
    using W = std::vector<std::vector<EventKind>>;
    // A hint used before the first deal waits with the start. The start comes first in the group
    // because the other events belong to the game it opens.
    EXPECT_EQ(record.writes, (W{{EventKind::kStart, EventKind::kHint, EventKind::kDeal}}));
    changeDraws("2");
    g->OnCardClick(1);
    // Cleared after the card click, whose turn is a write of its own, so that just the draw is
    // measured. The changed value was not written with that turn; it travels with the draw.
    record.writes.clear();
    g->OnDealClick();
    EXPECT_EQ(record.writes, (W{{EventKind::kValues, EventKind::kDraw}}));
    changeDraws("1");
    record.writes.clear();
    g->OnBoxClick(13);
    Paint();
    EXPECT_EQ(record.writes, (W{{EventKind::kValues, EventKind::kEntry}}));
}

TEST_F(RecordedGameTest, ARecordThatCannotBeFollowedGivesAFreshSheet) {
    StartRecorded();
    DealAndEnter(3);
    g->OnDealClick();
    // Event 0 is the start and event 1 the first deal, so the damage lies in a hand already
    // entered. The whole game is then given up, including the box that was filled.
    events()[1].deck[0] = events()[1].deck[1];  // a card twice
    StartRecorded();
    EXPECT_EQ(g->sheet().filledCount(), 0);
    EXPECT_EQ(g->view().deal.caption, "Deal");
    EXPECT_EQ(record.games[0].back().kind, EventKind::kEnd) << "closed as abandoned";
    EXPECT_FALSE(record.games[0].back().finished);
}

}  // namespace
}  // namespace gametest
