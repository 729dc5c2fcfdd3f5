#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "game_fixture.h"

namespace {

using gametest::ClearedEntryBytes;
using gametest::ClearedFileBytes;
using gametest::EntryBytes;
using gametest::FakePorts;
using gametest::GameTest;
using gametest::kNo;
using gametest::kYes;

const std::string kTwoLeft = " 2 draws remaining\n Are you sure?";
const std::string kThreeLeft = " 3 draws remaining\n Are you sure?";
const std::string kZero = "Do you wish to\nzero this box?";

struct Turn {
    const char* top;                         // the deck's top cards for this hand
    std::vector<std::vector<int>> releases;  // positions turned down before each draw
    std::vector<int> boxes;                  // boxes clicked; all but the last are declined
    std::vector<int> answers;
};

class WholeGame : public GameTest {
  protected:
    // Plays the turns through the window's handlers only. The deck of the
    // next hand is chosen before the click that reshuffles for it.
    void Play(const std::vector<Turn>& turns) {
        for (size_t k = 0; k < turns.size(); ++k) {
            const Turn& t = turns[k];
            ASSERT_EQ(g->view().deal.caption, "Deal") << "turn " << k + 1;
            ASSERT_TRUE(g->view().deal.enabled) << "turn " << k + 1;
            g->OnDealClick();
            for (const std::vector<int>& release : t.releases) {
                for (int p : release) g->OnCardClick(p);
                g->OnDealClick();
            }
            ports.answers.assign(t.answers.begin(), t.answers.end());
            random.SetDeck(k + 1 < turns.size() ? turns[k + 1].top : "");
            for (int b : t.boxes) g->OnBoxClick(b);
            ASSERT_TRUE(ports.answers.empty()) << "turn " << k + 1;
        }
    }
};

std::vector<std::string> Texts(const std::vector<FakePorts::Message>& messages) {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
}

std::string TableBytes(const std::vector<std::vector<std::string>>& entries) {
    std::string out;
    for (const auto& e : entries) out += EntryBytes(e[0], e[1], e[2], e[3]);
    return out;
}

TEST_F(WholeGame, OneColumnFromDealToTheHighScoreFile) {
    const std::string before = TableBytes({{" 1500", "Bea", "01/02/26", "10:00:00"},
                                           {" 1200", "Cy", "02/02/26", "10:00:00"},
                                           {" 900", "Dot", "03/02/26", "10:00:00"},
                                           {" 844", "Eve", "04/02/26", "10:00:00"},
                                           {" 700", "Fay", "05/02/26", "10:00:00"},
                                           {" 600", "Gus", "06/02/26", "10:00:00"},
                                           {" 500", "Hal", "07/02/26", "10:00:00"},
                                           {" 400", "Ida", "08/02/26", "10:00:00"},
                                           {" 300", "Jo", "09/02/26", "10:00:00"},
                                           {" 200", "Kit", "10/02/26", "10:00:00"}});
    dir.Write("hi1.dat", before);
    const std::vector<Turn> turns = {
        {"TC TD 3H 4S 6C TH TS 2C", {{3, 4, 5}}, {1}, {}},            // Tens 40
        {"JC JD JH 2C 3C JS 4D 5D 6D", {{4, 5}, {5}, {5}}, {2}, {}},  // Jacks 60, no draw left
        {"QC QD 2H 3S 4C", {}, {3}, {}},                              // Queens 40
        {"KC KD KH 2S 3C", {}, {4}, {}},                              // Kings 75
        {"AC AD 2H 3S 4C", {}, {5}, {}},                              // Aces 100: bonus
        {"2C 5D 7H 9S JC", {}, {6}, {kYes, kYes}},                    // One Pair zeroed
        {"9C 9D 4H 4S KC", {}, {9, 7}, {kNo, kYes}},                  // Two Pairs 51
        {"8C 8D 8H 3S 2C", {}, {8}, {}},                              // Prial 29
        {"9C 9D 9H 4S 4C", {}, {9}, {}},                              // Full House 50
        {"TC JD QH KS AC", {}, {10}, {}},                             // Run 60
        {"2H 5H 7H 9H JH", {}, {11}, {}},                             // Flush 70
        {"QC QD QH QS 3C", {}, {12}, {}},                             // Fivelet 100
        {"AC KD QH JS 9C", {}, {13}, {}},                             // Chance 119
    };
    random.SetDeck(turns[0].top);
    Start();

    // What the player sees while the game-over message is open.
    std::string fileAtGameOver, lastBoxAtGameOver, totalAtGameOver;
    ports.onMessage = [&](const FakePorts::Message& m) {
        if (m.text != "GAME OVER") return;
        fileAtGameOver = dir.Read("hi1.dat");
        lastBoxAtGameOver = g->view().box[13].caption;
        totalAtGameOver = g->view().grandtot.caption;
    };
    Play(turns);

    std::vector<std::string> questions{kTwoLeft, kThreeLeft, kThreeLeft, kThreeLeft,
                                       kZero,    kThreeLeft, kZero,      kThreeLeft};
    questions.insert(questions.end(), 6, kThreeLeft);
    questions.push_back("GAME OVER");
    EXPECT_EQ(Texts(ports.messages), questions);
    EXPECT_EQ(ports.messages.back().style, platform::kStyleExclamation);
    EXPECT_EQ(ports.messages.back().title, "Fivelet");

    const std::vector<std::string> scores = {"40", "60", "40", "75", "100", "0",  "51",
                                             "29", "50", "60", "70", "100", "119"};
    for (int b = 1; b <= 13; ++b) EXPECT_EQ(g->view().box[b].caption, scores[b - 1]) << b;
    EXPECT_EQ(g->view().subtotal[1].caption, "315");
    EXPECT_EQ(g->view().needed[1].caption, "0");
    EXPECT_EQ(g->view().bonus[1].caption, "50");
    EXPECT_EQ(g->view().total1[1].caption, "365");
    EXPECT_EQ(g->view().total2[1].caption, "479");
    EXPECT_EQ(g->view().grandtot.caption, "844");
    EXPECT_EQ(g->sheet().grandTotal(), 844);

    // The last box sounds, then the table is written, then GAME OVER, then the window.
    const std::vector<std::string> tail(ports.log.end() - 3, ports.log.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"sound yes.wav", "message GAME OVER", "high scores"}));
    EXPECT_EQ(ports.highScoreWindows, 1);
    EXPECT_EQ(lastBoxAtGameOver, "119");
    EXPECT_EQ(totalAtGameOver, "844");

    // An equal score ranks below the older one; the old tenth drops out.
    const std::string after = TableBytes({{" 1500", "Bea", "01/02/26", "10:00:00"},
                                          {" 1200", "Cy", "02/02/26", "10:00:00"},
                                          {" 900", "Dot", "03/02/26", "10:00:00"},
                                          {" 844", "Eve", "04/02/26", "10:00:00"},
                                          {" 844", "Ann", "20/12/26", "14:03:00"},
                                          {" 700", "Fay", "05/02/26", "10:00:00"},
                                          {" 600", "Gus", "06/02/26", "10:00:00"},
                                          {" 500", "Hal", "07/02/26", "10:00:00"},
                                          {" 400", "Ida", "08/02/26", "10:00:00"},
                                          {" 300", "Jo", "09/02/26", "10:00:00"}});
    EXPECT_EQ(dir.Read("hi1.dat"), after);
    EXPECT_EQ(fileAtGameOver, after);
    EXPECT_EQ(dir.Read("hi2.dat"), ClearedFileBytes());
    EXPECT_EQ(dir.Read("hi.dat"), ClearedFileBytes());

    // Finished: nothing on the table answers any more.
    EXPECT_EQ(g->view().deal.caption, "Well Done");
    EXPECT_FALSE(g->view().deal.enabled);
    for (int b = 1; b <= 39; ++b) EXPECT_FALSE(g->view().box[b].enabled) << b;
    for (int p = 1; p <= 5; ++p) {
        EXPECT_FALSE(g->view().card[p].enabled);
        EXPECT_EQ(g->view().card[p].shownCard, 0);
    }
    ports.ClearRecords();
    g->OnMainWindowPaint();
    g->OnDealClick();
    g->OnCardClick(1);
    g->OnBoxClick(13);
    EXPECT_FALSE(g->view().deal.enabled);
    EXPECT_TRUE(ports.log.empty());
    EXPECT_TRUE(ports.faces[1].empty());
    EXPECT_EQ(g->sheet().filledCount(), 13);
}

// Hands that fill every row: four of a rank for the upper rows, one of the
// rank only (column 3, which then misses its bonus), and one hand per lower row.
const char* kStrongUpper[6] = {
    "", "TC TD TH TS 2C", "JC JD JH JS 2C", "QC QD QH QS 2C", "KC KD KH KS 2C", "AC AD AH AS 2C"};
const char* kWeakUpper[6] = {
    "", "TC 2D 3H 4S 6C", "JC 2D 3H 4S 6C", "QC 2D 3H 4S 6C", "KC 2D 3H 4S 6C", "AC 2D 3H 4S 6C"};
const char* kLower[14] = {"",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "KC KD 7H 4S 2C",   // One Pair: 63
                          "9C 9D 4H 4S KC",   // Two Pairs: 51
                          "8C 8D 8H 3S 2C",   // Prial: 29
                          "9C 9D 9H 4S 4C",   // Full House: 50
                          "TC JD QH KS AC",   // Run: 60
                          "2H 5H 7H 9H JH",   // Flush: 70
                          "QC QD QH QS 3C",   // Fivelet: 100
                          "AC KD QH JS 9C"};  // Chance: 119

struct ColumnTotals {
    const char* subtotal;
    const char* needed;
    const char* bonus;
    const char* total1;
    const char* total2;
};

struct MultiColumnCase {
    int columns;
    const char* file;
    std::vector<ColumnTotals> totals;
    const char* grandTotal;
};

void PrintTo(const MultiColumnCase& c, std::ostream* os) {
    *os << c.columns << " columns, " << c.file << ", total " << c.grandTotal;
}

class MultiColumnGame : public WholeGame, public ::testing::WithParamInterface<MultiColumnCase> {};

// Chosen on the columns menu from a one-column start, then played row by row
// across the columns; only the table of that column count is rewritten.
TEST_P(MultiColumnGame, TotalsAndOnlyItsOwnHighScoreFile) {
    const MultiColumnCase& c = GetParam();
    std::vector<Turn> turns;
    for (int row = 1; row <= 13; ++row) {
        for (int col = 1; col <= c.columns; ++col) {
            const char* hand =
                row <= 5 ? (col == 3 ? kWeakUpper[row] : kStrongUpper[row]) : kLower[row];
            turns.push_back({hand, {}, {13 * (col - 1) + row}, {}});
        }
    }
    dir.Write("hi1.dat", ClearedFileBytes() + "\r\n");  // odd bytes that must stay
    Start();
    random.SetDeck(turns[0].top);
    g->OnColumnsClick(c.columns);
    EXPECT_NE(dir.Read("FIVELET.INI").find("columns= " + std::to_string(c.columns) + "\r\n"),
              std::string::npos);
    Play(turns);

    std::vector<std::string> questions(13 * c.columns, kThreeLeft);
    questions.push_back("GAME OVER");
    EXPECT_EQ(Texts(ports.messages), questions);
    for (int col = 1; col <= c.columns; ++col) {
        const ColumnTotals& t = c.totals[col - 1];
        EXPECT_EQ(g->view().subtotal[col].caption, t.subtotal) << col;
        EXPECT_EQ(g->view().needed[col].caption, t.needed) << col;
        EXPECT_EQ(g->view().bonus[col].caption, t.bonus) << col;
        EXPECT_EQ(g->view().total1[col].caption, t.total1) << col;
        EXPECT_EQ(g->view().total2[col].caption, t.total2) << col;
    }
    EXPECT_EQ(g->view().grandtot.caption, c.grandTotal);
    EXPECT_EQ(g->view().deal.caption, "Well Done");

    std::string expected =
        EntryBytes(std::string(" ") + c.grandTotal, "Ann", "20/12/26", "14:03:00");
    for (int i = 0; i < 9; ++i) expected += ClearedEntryBytes();
    for (const char* f : {"hi1.dat", "hi2.dat", "hi.dat"}) {
        const std::string want = std::string(f) == c.file      ? expected
                                 : std::string(f) == "hi1.dat" ? ClearedFileBytes() + "\r\n"
                                                               : ClearedFileBytes();
        EXPECT_EQ(dir.Read(f), want) << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, MultiColumnGame,
                         ::testing::Values(MultiColumnCase{2,
                                                           "hi2.dat",
                                                           {{"480", "0", "50", "530", "542"},
                                                            {"960", "0", "100", "1060", "1084"}},
                                                           "3216"},
                                           MultiColumnCase{3,
                                                           "hi.dat",
                                                           {{"480", "0", "50", "530", "542"},
                                                            {"960", "0", "100", "1060", "1084"},
                                                            {"360", "390", "0", "360", "1626"}},
                                                           "5202"}),
                         [](const auto& info) {
                             return std::to_string(info.param.columns) + "Columns";
                         });

std::vector<std::vector<std::string>> TenEntries() {
    std::vector<std::vector<std::string>> e;
    for (int i = 1; i <= 10; ++i) {
        e.push_back({" " + std::to_string(1100 - 100 * i), "P" + std::to_string(i), "01/01/26",
                     "09:00:00"});
    }
    return e;  // 1000 down to 100
}

struct InsertCase {
    int32_t total;
    int rank;  // 0: does not get in
};

void PrintTo(const InsertCase& c, std::ostream* os) {
    *os << "total " << c.total << ", rank " << c.rank;
}

class HighScoreInsert : public GameTest, public ::testing::WithParamInterface<InsertCase> {
  protected:
    // Before Start: no card is worth anything, a pair is worth `total`, and
    // no draws, so a game's only questions are the zeros.
    void ValueOnlyAPair(int32_t total) {
        for (int i = settings::kAce; i <= settings::kKing; ++i) SetValue(i, 0);
        SetValue(settings::kOnePair, total);
        SetValue(settings::kDraws, 0);
        random.SetDeck("KC KD 7H 4S 2C");
    }
    // Fills the one column with zeros and the pair last; what the final
    // entry asked and showed is left in `ports`.
    void PlayOut() {
        for (int box : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13}) {
            g->OnDealClick();
            g->OnBoxClick(box);
        }
        g->OnDealClick();
        ports.ClearRecords();
        g->OnBoxClick(6);
    }
    // The last entry ends the game and the insertion asks and reports nothing.
    void ExpectOnlyGameOver() {
        ASSERT_EQ(ports.messages.size(), 1u);
        EXPECT_EQ(ports.messages[0].text, "GAME OVER");
    }
};

TEST_P(HighScoreInsert, BeatsTheTenthToGetInAndRanksBelowEqualScores) {
    const std::string before = TableBytes(TenEntries());
    dir.Write("hi1.dat", before);
    ValueOnlyAPair(GetParam().total);
    Start();
    PlayOut();
    ASSERT_EQ(g->sheet().grandTotal(), GetParam().total);

    std::vector<std::vector<std::string>> want = TenEntries();
    if (GetParam().rank != 0) {
        want.pop_back();
        want.insert(want.begin() + GetParam().rank - 1,
                    {" " + std::to_string(GetParam().total), "Ann", "20/12/26", "14:03:00"});
    }
    EXPECT_EQ(dir.Read("hi1.dat"), TableBytes(want));
    ExpectOnlyGameOver();
}

// What the window lights up in the table: the entry made, and only while
// its game is on the sheet.
TEST_P(HighScoreInsert, TheGameNamesTheEntryItMadeUntilANewSheet) {
    dir.Write("hi1.dat", TableBytes(TenEntries()));
    ValueOnlyAPair(GetParam().total);
    Start();
    PlayOut();
    if (GetParam().rank == 0) {
        EXPECT_FALSE(g->newHighScore().has_value());
    } else {
        const highscores::HighScoreEntry made{" " + std::to_string(GetParam().total), "Ann",
                                              "20/12/26", "14:03:00"};
        ASSERT_TRUE(g->newHighScore().has_value());
        EXPECT_EQ(*g->newHighScore(), made);
    }
    g->OnNewGameClick();
    EXPECT_FALSE(g->newHighScore().has_value());
}

// The window finds the new row by comparing it with the entry made, in the
// table read back from the file; a name the file cannot keep as typed (a
// double quote, more than a field holds) must still match its row.
TEST_F(HighScoreInsert, TheEntryMadeIsTheRowTheFileGivesBack) {
    for (const std::string& name : {std::string("Al \"the\" ace"), std::string(300, 'z')}) {
        ValueOnlyAPair(500);
        Start();
        bool close = false;
        g->OnNameOkClick(name, close);
        PlayOut();
        g->ReloadHighScoreTables();
        ASSERT_TRUE(g->newHighScore().has_value()) << name;
        EXPECT_EQ(g->highScoreTables()[1][1], *g->newHighScore()) << name;
        dir.Write("hi1.dat", "");
    }
}

INSTANTIATE_TEST_SUITE_P(Totals, HighScoreInsert,
                         ::testing::Values(InsertCase{100, 0}, InsertCase{101, 10},
                                           InsertCase{550, 6}, InsertCase{1000, 2},
                                           InsertCase{1001, 1}),
                         [](const auto& info) {
                             return "Total" + std::to_string(info.param.total);
                         });

// Another copy of the game wrote its score after this one loaded the table;
// both entries must survive.
TEST_F(HighScoreInsert, KeepsAScoreWrittenSinceTheTableWasLoaded) {
    ValueOnlyAPair(500);
    game::Game& game = Start();
    dir.Write("hi1.dat", EntryBytes(" 900", "Zoe", "19/12/26", "23:59:00") +
                             std::string(ClearedFileBytes()).substr(39));
    PlayOut();
    ASSERT_EQ(game.sheet().grandTotal(), 500);
    std::string want = EntryBytes(" 900", "Zoe", "19/12/26", "23:59:00") +
                       EntryBytes(" 500", "Ann", "20/12/26", "14:03:00");
    for (int i = 0; i < 8; ++i) want += ClearedEntryBytes();
    EXPECT_EQ(dir.Read("hi1.dat"), want);
    EXPECT_EQ(game.highScoreTables()[1][1].name, "Zoe");
}

}  // namespace
