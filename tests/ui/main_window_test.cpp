/*
 * Plays the game through the main window with clicks and menu actions, then compares captions,
 * enabled states, card faces and stored files with the game object the window holds. A test first
 * writes its settings to a game folder and builds the window with Open, then calls Show, because
 * some start-up state is set only by the first paint. Questions go to a message box that records
 * them and gives prepared answers. Dialogs go to a hook, which must be set before the action that
 * opens them.
 */
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>

#include "game/game.h"
#include "settings/settings.h"
#include "settings/values_dialog_model.h"
#include "ui/about_box.h"
#include "ui/card_picture.h"
#include "ui/help_window.h"
#include "ui/panel3d.h"
#include "window_test_support.h"

namespace {

using testsupport::ScriptedMessageBox;
using uitest::CaptionOf;
using uitest::Click;
using uitest::Config;
using uitest::Find;
using uitest::PanelOf;

// Boxes are numbered column by column, 13 to a column: 1 to 13, 14 to 26 and 27 to 39. Box 31 is
// therefore the fifth box of the third column (26 + 5).
QString Box(int b) { return QStringLiteral("box_%1").arg(b); }
QString Card(int p) { return QStringLiteral("card_%1").arg(p); }

// Builds nothing in a SetUp, so each test can choose its settings and look at the window before it
// is shown.
class MainWindowTest : public ::testing::Test {
  protected:
    // Ann plays at the fastest speed unless a test says otherwise.
    void Open(const Config& config = {{"name", "Ann"}, {"dealspeed", " 5"}}) {
        // The folder must exist before Construct, which takes the settings and the high scores
        // from it.
        folder = std::make_unique<uitest::GameFolder>(config);
        Construct();
    }
    // Kept apart from Open for tests that change the folder's settings before the window reads
    // them.
    void Construct() {
        window = std::make_unique<ui::MainWindow>(folder->settings(), folder->highScores,
                                                  uitest::Images(), &messages, &random);
    }
    // Waits until the window is exposed, because the Deal button and the needed figures depend on
    // a paint having happened.
    void Show() {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Refers to the window's own game, so each call sees the current state and not a copy from an
    // earlier moment.
    const game::Game& game() const { return window->game(); }
    QPushButton* deal() { return Find<QPushButton>(*window, QStringLiteral("deal")); }
    ui::CardPicture* card(int p) { return Find<ui::CardPicture>(*window, Card(p)); }
    ui::Panel3D* box(int b) { return PanelOf(*window, Box(b)); }
    std::string caption(const QString& name) { return CaptionOf(*window, name); }
    std::string dealCaption() { return deal()->text().toStdString(); }
    // Counts the paints of every card picture from now on.
    void CountCardPaints() {
        for (int p = 1; p <= 5; ++p)
            cardPaints[p] = std::make_unique<uitest::PaintCounter>(card(p));
    }
    // Valid only after CountCardPaints, since the counters are null until then.
    int paintCount(int p) { return cardPaints[p]->count(); }

    // Deal, answer every question with Yes and enter the hand in `b`.
    void EnterHandIn(int b) {
        // The caller must have dealt already, as boxes are disabled between hands. The Yes stays
        // the default for the rest of the test.
        messages.defaultAnswer = platform::kAnswerYes;
        Click(box(b));
    }
    // An open box is both enabled and empty. The default limit covers the first column, and 0
    // means that no box up to the limit is open.
    int FirstOpenBox(int last = 13) {
        for (int b = 1; b <= last; ++b) {
            if (box(b)->isEnabled() && box(b)->caption().isEmpty()) return b;
        }
        return 0;
    }

    std::unique_ptr<uitest::GameFolder> folder;
    uitest::WatchingMessageBox messages;
    uitest::SeededRandom random;
    // Declared after the folder, the message box and the random source, so it is destroyed before
    // them. The paint counters below are declared later still and go before the cards they watch.
    std::unique_ptr<ui::MainWindow> window;
    uitest::ModalDialogs dialogs;
    // Indexed by card number 1 to 5, so slot 0 stays null.
    std::array<std::unique_ptr<uitest::PaintCounter>, 6> cardPaints;
};

// ---- start-up ---------------------------------------------------------------

struct NameCase {
    const char* label;
    const char* stored;  // nullptr: no name key at all
    const char* shown;
    bool dealEnabled;
};

// Makes a failing case print its label instead of the bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

class StartUpName : public MainWindowTest, public ::testing::WithParamInterface<NameCase> {};

// Checks the button twice, after construction and after the first paint, because the name decides
// its state only at the second point.
TEST_P(StartUpName, DealIsEnabledByTheFirstPaintOnlyWhenAPlayerIsNamed) {
    const NameCase& c = GetParam();
    folder = std::make_unique<uitest::GameFolder>(c.stored == nullptr ? Config{}
                                                                      : Config{{"name", c.stored}});
    // An empty Config alone might still leave a name written by the folder itself, so the key is
    // removed to get a file without one.
    if (c.stored == nullptr) folder->RemoveKey("name");
    Construct();

    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Fivelet V2.2"));
    EXPECT_EQ(dealCaption(), "Deal");
    EXPECT_FALSE(deal()->isEnabled()) << "the Load leaves deal disabled";

    Show();
    EXPECT_EQ(deal()->isEnabled(), c.dealEnabled);
    EXPECT_EQ(caption(QStringLiteral("player_0")), c.shown);
    // A name enables Deal but not the cards. They stay disabled and face down until a hand is
    // dealt, with back 1 when no other back is stored.
    for (int p = 1; p <= 5; ++p) {
        EXPECT_FALSE(card(p)->isEnabled());
        EXPECT_EQ(card(p)->backDesign(), 1);
    }
}

// A missing key and a blank one differ: without the key the player is "noname" and may deal, while
// a stored " " shows as empty text and keeps Deal disabled.
INSTANTIATE_TEST_SUITE_P(Names, StartUpName,
                         ::testing::Values(NameCase{"noKey", nullptr, "noname", true},
                                           NameCase{"blank", " ", "", false},
                                           NameCase{"named", "Ann", "Ann", true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(MainWindowTest, StoredOptionsSetTheCheckMarksTheBacksAndTheGreyedColumns) {
    // Numbers are stored with a leading blank, the same form in which the window writes them back,
    // as in "columns= 3".
    Open({{"name", "Ann"},
          {"columns", " 2"},
          {"cardbacks", " 4"},
          {"dealspeed", " 1"},
          {"sound", " 0"}});
    Show();
    // Each loop checks the whole group, so a second mark left on another entry fails as well as a
    // missing one.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Find<QAction>(*window, QStringLiteral("numcolumns_%1").arg(i))->isChecked(),
                  i == 2);
    }
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(Find<QAction>(*window, QStringLiteral("cback_%1").arg(i))->isChecked(), i == 4);
    }
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(Find<QAction>(*window, QStringLiteral("dspeed_%1").arg(i))->isChecked(), i == 1);
    }
    EXPECT_FALSE(Find<QAction>(*window, QStringLiteral("sound"))->isChecked());
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(card(p)->backDesign(), 4);

    const QColor grey(0xC0, 0xC0, 0xC0);
    // With two columns, box 14 is the first of the second column and in play, while box 27 opens
    // the third and must be grey.
    EXPECT_EQ(box(14)->backColor(), QColor(Qt::white));
    EXPECT_EQ(box(27)->backColor(), grey);
    EXPECT_EQ(PanelOf(*window, QStringLiteral("subtotal_3"))->textColor(), grey);
    EXPECT_EQ(PanelOf(*window, QStringLiteral("subtotal_2"))->textColor(), QColor(Qt::black));
    // The figure grows with the column: 250 for the first, 2 x 250 = 500 for the second. The third
    // is not in play and stays empty.
    EXPECT_EQ(caption(QStringLiteral("needed_1")), "250");
    EXPECT_EQ(caption(QStringLiteral("needed_2")), "500");
    EXPECT_EQ(caption(QStringLiteral("needed_3")), "");
}

// ---- layout -------------------------------------------------------------------

TEST_F(MainWindowTest, ControlsStandAtTheirTwipPositions) {
    Open();
    const double dpi = window->logicalDpiX();
    // A twip is 1/1440 inch. At 96 dpi a left edge of 1275 gives 1275 x 96 / 1440 = 85 pixels, and
    // a card width of 1070 gives 71.33, rounded to 71.
    auto tw = [dpi](int twips) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); };
    struct Place {
        const char* name;
        int left, top, width, height;
    };
    // The samples take corners of the sheet. Rows are 300 twips apart and columns 600; boxes 1 to
    // 5 of a column stand in the left block and 6 to 13 in the right, so box 32 (26 + 6) starts
    // the right block again.
    const Place places[] = {
        {"player_0", 225, 285, 1440, 240},  {"deal", 1875, 60, 2040, 480},
        {"grandtot", 5025, 75, 1140, 465},  {"card_1", 225, 750, 1070, 1440},
        {"card_3", 2625, 750, 1070, 1440},  {"card_5", 5025, 750, 1070, 1440},
        {"box_1", 1275, 2775, 540, 240},    {"box_5", 1275, 3975, 540, 240},
        {"box_6", 4350, 2775, 540, 240},    {"box_13", 4350, 4875, 540, 240},
        {"box_14", 1875, 2775, 540, 240},   {"box_26", 4950, 4875, 540, 240},
        {"box_31", 2475, 3975, 540, 240},   {"box_32", 5550, 2775, 540, 240},
        {"box_39", 5550, 4875, 540, 240},   {"subtotal_1", 1275, 4350, 540, 240},
        {"needed_2", 1875, 4650, 540, 240}, {"bonus_3", 2475, 4950, 540, 240},
        {"total1_1", 1275, 5325, 540, 240}, {"total2_1", 4350, 5325, 540, 240},
        {"total2_3", 5550, 5325, 540, 240},
    };
    for (const Place& p : places) {
        QWidget* widget = Find(*window, QString::fromLatin1(p.name));
        ASSERT_NE(widget, nullptr) << p.name;
        // Position and size are rounded each on its own. Rounding the right and bottom edges
        // instead could differ by a pixel.
        EXPECT_EQ(widget->geometry(), QRect(tw(p.left), tw(p.top), tw(p.width), tw(p.height)))
            << p.name;
    }
    for (int b = 1; b <= 39; ++b) EXPECT_NE(box(b), nullptr) << b;

    // The client holds the sheet frame (to x 6240, y 5640); the border is fixed.
    QWidget* client = window->centralWidget();
    // A lower bound only, as the client area may be larger than the frame but must not cut it off.
    EXPECT_GE(client->width(), tw(6240));
    EXPECT_GE(client->height(), tw(5640));
    Show();
    // Equal minimum and maximum sizes leave the player no room to resize the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());

    EXPECT_TRUE(deal()->font().bold());
    EXPECT_EQ(deal()->font().pointSizeF(), 12.0);
    EXPECT_TRUE(PanelOf(*window, QStringLiteral("grandtot"))->font().bold());
    EXPECT_EQ(PanelOf(*window, QStringLiteral("grandtot"))->font().pointSizeF(), 12.0);
}

TEST_F(MainWindowTest, MenuBarHasTheCaptionsSeparatorsAndSubmenus) {
    Open();
    // Turns separators into "-", so one comparison covers the captions, their order and the places
    // of the separators.
    auto texts = [](QWidget* menu) {
        std::vector<std::string> out;
        for (QAction* a : menu->actions()) {
            out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
        }
        return out;
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(texts(window->menuBar()), (Texts{"&File", "&Configure", "H&int", "&Help"}));

    QMenu* file = Find<QMenu>(*window, QStringLiteral("File"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(texts(file),
              (Texts{"&New Game", "-", "&High Scores...", "-", "&About...", "-", "&Quit"}));
    QMenu* config = Find<QMenu>(*window, QStringLiteral("config"));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(texts(config),
              (Texts{"&Values...", "&Columns", "Card&Backs", "&Dealspeed", "&Sound"}));
    EXPECT_EQ(texts(Find<QMenu>(*window, QStringLiteral("columns"))),
              (Texts{"One", "Two", "Three"}));
    EXPECT_EQ(texts(Find<QMenu>(*window, QStringLiteral("cardback"))),
              (Texts{"&Crown", "&Butterfly", "&Monroe", "&Fractal", "&Smiley", "&Grey", "D&ull"}));
    EXPECT_EQ(texts(Find<QMenu>(*window, QStringLiteral("dlspeed"))),
              (Texts{"&Sluggish", "S&low", "&Medium", "&Quick", "&Flying"}));

    QAction* help = Find<QAction>(*window, QStringLiteral("help"));
    ASSERT_NE(help, nullptr);
    // Without a submenu, a click on Help triggers the action itself instead of opening a list.
    EXPECT_EQ(help->menu(), nullptr) << "Help acts from the bar";
    EXPECT_TRUE(Find<QAction>(*window, QStringLiteral("sound"))->isCheckable());
}

// ---- deal and draw ------------------------------------------------------------

TEST_F(MainWindowTest, DealDrawsEveryFlickerFrameAndShowsTheHand) {
    Open({{"name", "Ann"}, {"dealspeed", " 4"}});  // Quick: 15 random faces per card
    Show();
    CountCardPaints();
    // Baseline for the deal alone. Paints counted before the click are subtracted below.
    std::array<int, 6> before{};
    for (int p = 1; p <= 5; ++p) before[p] = paintCount(p);

    Click(deal());

    for (int p = 1; p <= 5; ++p) {
        // 15 random faces and then the dealt card make 16 paints. Fewer would mean that frames
        // were merged, for example when an update is queued and not painted at once.
        EXPECT_EQ(paintCount(p) - before[p], 16) << "card " << p;
        EXPECT_EQ(card(p)->face(), game().handCard(p));
        EXPECT_TRUE(card(p)->isEnabled());
    }
    EXPECT_EQ(dealCaption(), "Draw  1");
    // All five cards are held after the deal, so there is nothing to draw yet. Only the 13 boxes
    // of the single column in play open.
    EXPECT_FALSE(deal()->isEnabled());
    for (int b = 1; b <= 39; ++b) EXPECT_EQ(box(b)->isEnabled(), b <= 13) << b;
}

TEST_F(MainWindowTest, HeldCardsStayAndReleasedOnesAreReplacedUntilInputScore) {
    Open();
    Show();
    Click(deal());

    // The first click releases the card: face 0 shows its back, and Draw becomes available. The
    // second click takes the same card back and disables Draw again.
    Click(card(2));
    EXPECT_EQ(card(2)->face(), 0);
    EXPECT_EQ(card(2)->backDesign(), 1);
    EXPECT_TRUE(deal()->isEnabled());
    Click(card(2));
    EXPECT_EQ(card(2)->face(), game().deck().card(2));
    EXPECT_FALSE(deal()->isEnabled());

    // A copy taken before the draw, so the expected cards do not depend on what the draw does to
    // the deck.
    const std::array<int, 53> deck = game().deck().cards();
    Click(card(2));
    Click(card(5));
    Click(deal());
    EXPECT_EQ(dealCaption(), "Draw  2");
    // The hand uses deck places 1 to 5. Cards 2 and 5 were released, so they take the next places
    // in order, 6 and then 7, while 1, 3 and 4 stay.
    EXPECT_EQ(card(1)->face(), deck[1]);
    EXPECT_EQ(card(2)->face(), deck[6]);
    EXPECT_EQ(card(3)->face(), deck[3]);
    EXPECT_EQ(card(4)->face(), deck[4]);
    EXPECT_EQ(card(5)->face(), deck[7]);

    // Uses up the second and third draw, which takes the caption from "Draw  2" over "Draw  3" to
    // "Input Score". A card has to be released each time, or the button would stay disabled.
    for (int draw = 2; draw <= 3; ++draw) {
        Click(card(1));
        Click(deal());
    }
    EXPECT_EQ(dealCaption(), "Input Score");
    EXPECT_FALSE(deal()->isEnabled());
    const int shown = card(1)->face();
    for (int p = 1; p <= 5; ++p) EXPECT_FALSE(card(p)->isEnabled());
    // After the last draw a card click must not turn the card. The boxes stay open, because the
    // hand still has to be entered.
    Click(card(1));
    EXPECT_EQ(card(1)->face(), shown);
    EXPECT_TRUE(box(1)->isEnabled());
}

// ---- entering a hand ------------------------------------------------------------

TEST_F(MainWindowTest, DeclinedEntryLeavesTheHandAndConfirmedEntryScoresIt) {
    Open();
    Show();
    Click(deal());
    const int chance = game().ScoreForBox(13);
    // A score above 0 keeps the question about zeroing a box out of this test, so exactly one
    // question is expected.
    ASSERT_GT(chance, 0);

    std::string shownDuringQuestion;
    // Starts as true, so the check below fails if the question is never asked.
    bool otherBoxEnabledDuringQuestion = true;
    // Runs while the question is open, the only time when the box shows "?" and the other boxes
    // are locked.
    messages.onAsk = [&](const ScriptedMessageBox::Call&) {
        shownDuringQuestion = caption(Box(13));
        otherBoxEnabledDuringQuestion = box(1)->isEnabled();
    };
    messages.Answer(platform::kAnswerNo);
    Click(box(13));

    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(messages.calls[0], (ScriptedMessageBox::Call{" 3 draws remaining\n Are you sure?",
                                                           "Fivelet", platform::kStyleQuestion}));
    EXPECT_EQ(shownDuringQuestion, "?");
    EXPECT_FALSE(otherBoxEnabledDuringQuestion);
    // A No must undo all of that: the box is empty and open again, the cards stay and the total
    // has not moved.
    EXPECT_EQ(caption(Box(13)), "");
    EXPECT_TRUE(box(13)->isEnabled());
    EXPECT_EQ(card(1)->face(), game().handCard(1));
    EXPECT_EQ(caption(QStringLiteral("grandtot")), "0");

    EnterHandIn(13);
    const std::string score = std::to_string(chance);
    EXPECT_EQ(caption(Box(13)), score);
    // Box 13 belongs to the right block, so its score appears in that block's total. As the only
    // entry it is also the grand total.
    EXPECT_EQ(caption(QStringLiteral("total2_1")), score);
    EXPECT_EQ(caption(QStringLiteral("grandtot")), score);
    EXPECT_EQ(dealCaption(), "Deal");
    EXPECT_TRUE(deal()->isEnabled());
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(card(p)->face(), 0);
    // Between hands no box accepts an entry, not even an empty one. The next deal opens them
    // again.
    for (int b = 1; b <= 13; ++b) EXPECT_FALSE(box(b)->isEnabled()) << b;
    Click(card(2));
    EXPECT_EQ(card(2)->face(), 0) << "between hands a card click does nothing";
}

TEST_F(MainWindowTest, ZeroEntryAsksBothQuestionsAndShowsZero) {
    Open();
    Show();
    Click(deal());
    int zeroBox = 0;
    // Stops at the first box in which the hand is worth nothing. The random source is seeded, and
    // the assertion below reports a hand without such a box.
    for (int b = 1; b <= 13 && zeroBox == 0; ++b) {
        if (game().ScoreForBox(b) == 0) zeroBox = b;
    }
    ASSERT_NE(zeroBox, 0) << "the seeded first hand scores 0 somewhere";

    EnterHandIn(zeroBox);
    // The order matters: the question about zeroing comes first, then the one about unused draws.
    ASSERT_EQ(messages.calls.size(), 2u);
    EXPECT_EQ(messages.calls[0].text, "Do you wish to\nzero this box?");
    EXPECT_EQ(messages.calls[1].text, " 3 draws remaining\n Are you sure?");
    // A used box shows "0", which sets it apart from an open box with its empty caption.
    EXPECT_EQ(caption(Box(zeroBox)), "0");
    EXPECT_FALSE(box(zeroBox)->isEnabled());
}

TEST_F(MainWindowTest, OneColumnGameEndsInWellDoneWithTheHighScoreWindow) {
    Open();
    Show();
    std::string title, topScore, topName;
    size_t messagesBeforeWindow = 0;
    int windowsShown = 0;
    dialogs.setHook([&](QDialog& dialog) {
        ++windowsShown;
        EXPECT_EQ(dialog.objectName(), QStringLiteral("hiscore"));
        EXPECT_TRUE(dialog.isVisible());
        // The number of questions so far is noted when the window appears. The last of them must
        // be "GAME OVER", which proves that the message came before the window.
        messagesBeforeWindow = messages.calls.size();
        title = Find<QLabel>(dialog, QStringLiteral("title"))->text().toStdString();
        topScore = CaptionOf(dialog, QStringLiteral("hs_1"));
        topName = CaptionOf(dialog, QStringLiteral("nam_1"));
        // Closes the high score window through its own button, so that the last entry can finish.
        Click(Find<QPushButton>(dialog, QStringLiteral("Command1")));
    });

    // One column has 13 boxes, so 13 hands fill it. Each hand goes into the lowest open box,
    // whatever it is worth there.
    for (int hand = 1; hand <= 13; ++hand) {
        ASSERT_EQ(dealCaption(), "Deal") << "hand " << hand;
        Click(deal());
        const int b = FirstOpenBox();
        ASSERT_NE(b, 0) << "hand " << hand;
        EnterHandIn(b);
        ASSERT_FALSE(caption(Box(b)).empty()) << "hand " << hand;
    }

    const int32_t total = game().sheet().grandTotal();
    ASSERT_GT(total, 0);
    EXPECT_EQ(windowsShown, 1);
    // Guards the index in the next check, which would be below zero if no message had been shown.
    ASSERT_GE(messagesBeforeWindow, 1u);
    EXPECT_EQ(messages.calls[messagesBeforeWindow - 1],
              (ScriptedMessageBox::Call{"GAME OVER", "Fivelet", platform::kStyleExclamation}));
    EXPECT_EQ(title, "HIGH SCORES (x 1)");
    // The list and the file hold the score as SignedText gives it, while the grand total on the
    // sheet is the plain number.
    EXPECT_EQ(topScore, settings::SignedText(total));
    EXPECT_EQ(topName, "Ann");

    EXPECT_EQ(dealCaption(), "Well Done");
    EXPECT_FALSE(deal()->isEnabled());
    EXPECT_EQ(caption(QStringLiteral("grandtot")), std::to_string(total));
    // Unlike between hands, Deal is disabled too, so nothing on the table can be played until a
    // new game starts.
    for (int b = 1; b <= 39; ++b) EXPECT_FALSE(box(b)->isEnabled()) << b;
    for (int p = 1; p <= 5; ++p) EXPECT_FALSE(card(p)->isEnabled()) << p;
    const std::string file = folder->dir.Read("hi1.dat");
    EXPECT_NE(file.find("\"" + settings::SignedText(total) + "\""), std::string::npos) << file;
    EXPECT_NE(file.find("\"Ann\""), std::string::npos);
}

// ---- new game and the name ------------------------------------------------------

TEST_F(MainWindowTest, NewGameMidHandDropsTheHandAndShowsTheNewName) {
    Open();
    Show();
    Click(deal());
    // Sets up everything a new game has to clear: a score on the sheet, a second hand in play and
    // a released card.
    EnterHandIn(13);
    Click(deal());
    Click(card(3));

    std::string offered;
    dialogs.setHook([&](QDialog& dialog) {
        auto* text = Find<QLineEdit>(dialog, QStringLiteral("nametext"));
        // Reads the field before overwriting it, to check that the dialog offers the current name.
        offered = text->text().toStdString();
        text->setText(QStringLiteral("Bob"));
        Click(Find<QPushButton>(dialog, QStringLiteral("ok")));
    });
    uitest::Trigger(*window, QStringLiteral("newgame"));

    EXPECT_EQ(offered, "Ann");
    EXPECT_EQ(caption(QStringLiteral("player_0")), "Bob");
    EXPECT_EQ(dealCaption(), "Deal");
    EXPECT_TRUE(deal()->isEnabled());
    EXPECT_EQ(caption(Box(13)), "");
    EXPECT_EQ(caption(QStringLiteral("grandtot")), "0");
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(card(p)->face(), 0) << p;
        EXPECT_FALSE(card(p)->isEnabled()) << p;
    }
    // Read back from the settings file, so the name must have been stored and not just shown.
    EXPECT_EQ(
        settings::ReadTextSetting(settings::kConfiguration, "name", "", folder->settingsFile()),
        "Bob");
    // Dropping a hand in progress asks nothing. The one recorded question came from entering the
    // first hand with draws left.
    EXPECT_TRUE(messages.calls.size() == 1u) << "only the draws question of the first hand";
}

TEST_F(MainWindowTest, FirstRunNeedsANameFromNewGameBeforeDealing) {
    Open({{"name", " "}, {"dealspeed", " 5"}});
    Show();
    ASSERT_FALSE(deal()->isEnabled());

    // Closing the dialog without OK names nobody.
    dialogs.setHook([](QDialog& dialog) { dialog.reject(); });
    uitest::Trigger(*window, QStringLiteral("newgame"));
    EXPECT_FALSE(deal()->isEnabled());

    // Replaces the rejecting hook. The same menu entry now ends with OK, and only that may enable
    // Deal.
    dialogs.setHook([](QDialog& dialog) {
        Find<QLineEdit>(dialog, QStringLiteral("nametext"))->setText(QStringLiteral("Cy"));
        Click(Find<QPushButton>(dialog, QStringLiteral("ok")));
    });
    uitest::Trigger(*window, QStringLiteral("newgame"));
    EXPECT_EQ(caption(QStringLiteral("player_0")), "Cy");
    ASSERT_TRUE(deal()->isEnabled());
    Click(deal());
    EXPECT_EQ(dealCaption(), "Draw  1");
}

// ---- options ----------------------------------------------------------------------

TEST_F(MainWindowTest, CardBackChangeRedrawsOnlyFaceDownCards) {
    Open();
    Show();
    Click(deal());
    // Turns one card face down. The other four stay face up and serve as the cards that must not
    // change.
    Click(card(3));
    // Counting starts after the click on card 3, so the paint for turning it is not mixed with
    // those of the new back.
    CountCardPaints();
    std::array<int, 6> paints{};
    std::array<int, 6> faces{};
    for (int p = 1; p <= 5; ++p) {
        paints[p] = paintCount(p);
        faces[p] = card(p)->face();
    }

    uitest::Trigger(*window, QStringLiteral("cback_4"));

    EXPECT_EQ(card(3)->backDesign(), 4);
    EXPECT_GT(paintCount(3), paints[3]);
    for (int p : {1, 2, 4, 5}) {
        EXPECT_EQ(card(p)->face(), faces[p]) << p;
        // An exact match: a face-up card does not show its back, so not even one extra paint is
        // accepted.
        EXPECT_EQ(paintCount(p), paints[p]) << p;
    }
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(Find<QAction>(*window, QStringLiteral("cback_%1").arg(i))->isChecked(), i == 4);
    }

    // Between hands every picture shows the new back.
    EnterHandIn(13);
    // Entering the hand turns all cards down, including those that were left alone when the back
    // was changed.
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(card(p)->backDesign(), 4) << p;
}

TEST_F(MainWindowTest, OptionMenusMoveTheirCheckMarksAndStoreTheChoice) {
    Open();
    Show();
    uitest::Trigger(*window, QStringLiteral("dspeed_2"));
    // The sound entry is a toggle, so one trigger switches it off here, and " 0" is what reaches
    // the file.
    uitest::Trigger(*window, QStringLiteral("sound"));
    uitest::Trigger(*window, QStringLiteral("numcolumns_3"));

    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(Find<QAction>(*window, QStringLiteral("dspeed_%1").arg(i))->isChecked(), i == 2);
    }
    EXPECT_FALSE(Find<QAction>(*window, QStringLiteral("sound"))->isChecked());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Find<QAction>(*window, QStringLiteral("numcolumns_%1").arg(i))->isChecked(),
                  i == 3);
    }
    // The third column is now in play: its last box is white and its needed figure is 3 x 250 =
    // 750.
    EXPECT_EQ(box(39)->backColor(), QColor(Qt::white));
    EXPECT_EQ(caption(QStringLiteral("needed_3")), "750");
    const std::string file = folder->dir.Read("FIVELET.INI");
    EXPECT_NE(file.find("dealspeed= 2"), std::string::npos) << file;
    EXPECT_NE(file.find("sound= 0"), std::string::npos);
    EXPECT_NE(file.find("columns= 3"), std::string::npos);

    Click(deal());
    // With three columns the deal opens all 39 boxes, so the choice has reached the game as well
    // as the menu.
    for (int b = 1; b <= 39; ++b) EXPECT_TRUE(box(b)->isEnabled()) << b;
}

TEST_F(MainWindowTest, ColumnChangeAnsweredNoKeepsTheCheckMark) {
    Open();
    Show();
    Click(deal());
    EnterHandIn(13);
    // Entering the hand asked a question of its own. It is dropped here so that the count below
    // covers the column change alone.
    messages.calls.clear();
    // This single answer goes ahead of the default Yes that EnterHandIn left behind.
    messages.Answer(platform::kAnswerNo);

    uitest::Trigger(*window, QStringLiteral("numcolumns_2"));

    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(messages.calls[0].text, "Do you wish to\nstart a new game?");
    // The clicked entry must not keep a mark of its own after the No. The old mark and the score
    // on the sheet both stay.
    EXPECT_TRUE(Find<QAction>(*window, QStringLiteral("numcolumns_1"))->isChecked());
    EXPECT_FALSE(Find<QAction>(*window, QStringLiteral("numcolumns_2"))->isChecked());
    EXPECT_FALSE(caption(Box(13)).empty());
}

TEST_F(MainWindowTest, MenuEntriesOpenTheirWindows) {
    Open();
    Show();
    std::vector<std::string> opened;
    dialogs.setHook([&](QDialog& dialog) {
        opened.push_back(dialog.objectName().toStdString());
        // Closes each window again, so that the trigger can return and the next entry can be
        // tried.
        dialog.reject();
    });
    uitest::Trigger(*window, QStringLiteral("highscores"));
    uitest::Trigger(*window, QStringLiteral("pts"));
    EXPECT_EQ(opened, (std::vector<std::string>{"hiscore", "values"}));

    // The About box: version, licence, where the files are, whose faces.
    ui::SetFileLocations(QStringLiteral("/home/ann/.config/FIVELET.INI"),
                         QStringLiteral("/home/ann/.local/share/fivelet"));
    uitest::Trigger(*window, QStringLiteral("about"));
    // The locations are set by a free function and not through the window, so they are reset for
    // the tests that follow.
    ui::SetFileLocations({}, {});
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_EQ(messages.calls[0].title, "About");
    EXPECT_EQ(messages.calls[0].style, platform::kStyleInformation);
    const std::string about = messages.calls[0].text;
    // The last paragraph depends on the machine: with a deck installed it names the file up to its
    // first dot, so "name.svg.gz" would give "name".
    const std::string faces =
        uitest::Images().hasDeck()
            ? "Card faces: the \"" +
                  QFileInfo(uitest::Images().deckFile())
                      .fileName()
                      .section('.', 0, 0)
                      .toStdString() +
                  "\" deck of the AisleRiot card themes (gnome-cards-data), under the GNU GPL, "
                  "version 3 or later."
            : "Card faces: drawn by Fivelet itself (no card deck is installed).";
    EXPECT_EQ(about,
              "Fivelet Version 2.2\n\n"
              "Free software under the MIT licence.\n\n"
              "Settings: /home/ann/.config/FIVELET.INI\n"
              "High scores, sounds and help: /home/ann/.local/share/fivelet\n\n" +
                  faces);

    // Written before the action runs, so the help window has a text to show.
    folder->dir.Write("fivelet.hlp", "# Fivelet\n\nHow to play.\n");
    uitest::Trigger(*window, QStringLiteral("help"));
    QWidget* help = ui::CurrentHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // The help is a window of its own, so the test closes it and does not leave it to the main
    // window.
    help->close();
}

// ---- repaint and quit --------------------------------------------------------------

TEST_F(MainWindowTest, ShowingTheWindowAgainRefreshesTheNeededFigures) {
    Open();
    Show();
    // Accepts the offered name unchanged, which starts a game with the figure of 250 that the next
    // check relies on.
    dialogs.setHook(
        [](QDialog& dialog) { Click(Find<QPushButton>(dialog, QStringLiteral("ok"))); });
    uitest::Trigger(*window, QStringLiteral("newgame"));
    ASSERT_EQ(caption(QStringLiteral("needed_1")), "250");
    dialogs.setHook([](QDialog& dialog) {
        // The value fields are named by their setting number, so kBonReq picks the one behind the
        // needed figure.
        Find<QLineEdit>(dialog, QStringLiteral("valbox_%1").arg(settings::kBonReq))
            ->setText(QStringLiteral("300"));
        Click(Find<QPushButton>(dialog, QStringLiteral("ok")));
    });
    uitest::Trigger(*window, QStringLiteral("pts"));
    // Hiding and showing forces a fresh paint, which must pick up the new value: 300 for the first
    // column.
    window->hide();
    Show();
    EXPECT_EQ(caption(QStringLiteral("needed_1")), "300");
}

TEST_F(MainWindowTest, QuitHidesTheWindowAtOnce) {
    Open();
    Show();
    uitest::Trigger(*window, QStringLiteral("Quit"));
    // Checked right after the trigger, with no wait, and the empty list shows that quitting asks
    // no question.
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(messages.calls.empty());
}

}  // namespace
