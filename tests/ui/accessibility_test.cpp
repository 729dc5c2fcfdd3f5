/*
 * Checks what a screen reader gets from the card table and the name dialog: names, roles, states,
 * values, actions and change events. The fixture builds a real main window on a temporary game
 * folder and installs an observer that records events in g_events. Tests drive the window by
 * clicks, menu triggers or accessible press actions, then compare the interface texts with the
 * state of the game object. g_events is shared by the whole process, so it is emptied in set-up,
 * in tear-down and before a step whose own events matter. Card naming is tested without a window,
 * and the dialog test builds its own game.
 */
#include "ui/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "game/game.h"
#include "support/null_ports.h"
#include "ui/card_picture.h"
#include "ui/main_window.h"
#include "ui/name_dialog.h"
#include "ui/panel3d.h"
#include "window_test_support.h"

// Readable failures.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
// Both overloads stand in the global namespace because GoogleTest finds PrintTo through the
// namespace of the printed type, where Qt normally declares QString and QVariant. Inside the
// unnamed namespace below they would not be found. The type name comes first, so a number and a
// string with the same digits can be told apart.
void PrintTo(const QVariant& value, std::ostream* os) {
    *os << value.typeName() << ' ' << value.toString().toStdString();
}

namespace {

using uitest::Find;

// What reached the accessibility bus: the object and the kind of event.
std::vector<std::pair<QObject*, QAccessible::Event>> g_events;

class AccessibilityTest : public ::testing::Test {
  protected:
    // A fatal failure here skips the test body, but TearDown still runs.
    void SetUp() override {
        ui::accessibility::SetObserver(
            [](QObject* object, QAccessible::Event type) { g_events.emplace_back(object, type); });
        // Two columns are in play, so the tests can compare open columns 1 and 2 with column 3,
        // which is out of play. The name turns up again in the text of player_0.
        folder = std::make_unique<uitest::GameFolder>(
            uitest::Config{{"name", "Ann"}, {"dealspeed", " 5"}, {"columns", " 2"}});
        window = std::make_unique<ui::MainWindow>(folder->settings(), folder->highScores,
                                                  uitest::Images(), &messages, &random);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Building and showing the window may already have sent events; dropping them leaves only
        // what the test itself causes.
        g_events.clear();
    }
    void TearDown() override {
        // The window goes first, while the observer is still installed, so its destruction may
        // still add events. Clearing comes last: the list holds raw object pointers, and a widget
        // of the next test could get the same address as a destroyed one.
        window.reset();
        ui::accessibility::SetObserver(nullptr);
        g_events.clear();
    }

    QWidget* control(const QString& name) { return Find(*window, name); }
    // Qt keeps ownership of the interface, so callers must not delete it. The result can be null,
    // which nameOf and Press do not check.
    QAccessibleInterface* iface(const QString& name) {
        return QAccessible::queryAccessibleInterface(control(name));
    }
    QString nameOf(const QString& name) { return iface(name)->text(QAccessible::Name); }
    ui::CardPicture* card(int p) {
        return Find<ui::CardPicture>(*window, QStringLiteral("card_%1").arg(p));
    }
    // Presses through the screen reader's action; the press is taken from the event queue.
    void Press(const QString& name) {
        QAccessibleInterface* i = iface(name);
        // ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_NE(i->actionInterface(), nullptr) << name.toStdString();
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    }
    // Looks through everything recorded since g_events was last cleared, so a test clears the list
    // just before the step it wants to judge. Repeated events count the same as one.
    bool Announced(const QString& name, QAccessible::Event type) {
        QObject* object = control(name);
        for (const auto& [o, t] : g_events) {
            if (o == object && t == type) return true;
        }
        return false;
    }
    const game::Game& game() const { return window->game(); }

    // Members are destroyed in reverse order, so the window, declared last, goes before the
    // message box, random source and folder it was built with.
    std::unique_ptr<uitest::GameFolder> folder;
    uitest::WatchingMessageBox messages;
    uitest::SeededRandom random;
    std::unique_ptr<ui::MainWindow> window;
};

// Lists 5 cards, 39 boxes (3 columns of 13), 15 totals (5 kinds in 3 columns) and 2 single panels:
// 61 names, the count the uniqueness test expects.
std::vector<QString> TableControls() {
    std::vector<QString> names;
    for (int p = 1; p <= 5; ++p) names.push_back(QStringLiteral("card_%1").arg(p));
    for (int b = 1; b <= 39; ++b) names.push_back(QStringLiteral("box_%1").arg(b));
    for (const char* total : {"subtotal", "needed", "bonus", "total1", "total2"}) {
        for (int c = 1; c <= 3; ++c) names.push_back(QStringLiteral("%1_%2").arg(total).arg(c));
    }
    names.push_back(QStringLiteral("player_0"));
    names.push_back(QStringLiteral("grandtot"));
    return names;
}

// Cards run from 1 to 52 in blocks of 13: clubs, diamonds, hearts, spades. Card 34 is 2 * 13 + 8,
// the eight of hearts. The numbers just outside the range, 0 and 53, give an empty name.
TEST(CardNameTest, NamesRankAndSuit) {
    const std::pair<int, const char*> cases[] = {
        {1, "ace of clubs"},
        {13, "king of clubs"},
        {14, "ace of diamonds"},
        {34, "eight of hearts"},
        {38, "queen of hearts"},
        {49, "ten of spades"},
        {52, "king of spades"},
        {0, ""},
        {53, ""},
    };
    for (const auto& [card, text] : cases) {
        EXPECT_EQ(ui::accessibility::CardName(card), QString::fromLatin1(text)) << card;
    }
}

TEST_F(AccessibilityTest, EveryControlHasANameARoleAndNoneIsAFiller) {
    std::set<QString> seen;
    for (const QString& name : TableControls()) {
        QAccessibleInterface* i = iface(name);
        ASSERT_NE(i, nullptr) << name.toStdString();
        const QString text = i->text(QAccessible::Name);
        EXPECT_FALSE(text.isEmpty()) << name.toStdString();
        // insert reports false for a text already in the set, so the message names the duplicate;
        // the size check at the end would only show a count below 61.
        EXPECT_TRUE(seen.insert(text).second) << "two controls share " << text.toStdString();
        // Client is the role Qt gives a plain widget that declares nothing better.
        EXPECT_NE(i->role(), QAccessible::Client) << name.toStdString();
    }
    EXPECT_EQ(seen.size(), 61u);
}

// Boxes are numbered down the columns, 13 to each: box_24 is 13 + 11, the eleventh box of column
// 2, and box_27 is 2 * 13 + 1, the first of column 3.
TEST_F(AccessibilityTest, BeforeTheDealTheTableReadsAsItLooks) {
    const std::pair<const char*, const char*> cases[] = {
        {"card_1", "Card 1, face down"},
        {"card_5", "Card 5, face down"},
        {"box_1", "Tens, column 1, empty"},
        {"box_13", "Chance, column 1, empty"},
        {"box_24", "Flush, column 2, empty"},
        {"box_27", "Tens, column 3, not in play"},
        {"subtotal_1", "Subtotal, column 1, 0"},
        {"needed_2", "Needed, column 2, 500"},
        {"needed_3", "Needed, column 3, not in play"},
        {"total1_1", "Upper total, column 1, 0"},
        {"total2_3", "Lower total, column 3, not in play"},
        {"player_0", "Player name Ann"},
        {"grandtot", "Grand total 0"},
    };
    for (const auto& [control, text] : cases) {
        EXPECT_EQ(nameOf(QString::fromLatin1(control)), QString::fromLatin1(text)) << control;
    }
    QAccessibleInterface* box = iface(QStringLiteral("box_1"));
    EXPECT_EQ(box->role(), QAccessible::Button);
    EXPECT_TRUE(box->state().focusable);
    // Disabled and focusable hold together: before a deal the box cannot be used, yet it still
    // reports that it can take the focus.
    EXPECT_TRUE(box->state().disabled);
    EXPECT_EQ(iface(QStringLiteral("card_1"))->role(), QAccessible::Button);
    EXPECT_TRUE(iface(QStringLiteral("card_1"))->state().focusable);
    EXPECT_EQ(iface(QStringLiteral("card_1"))->text(QAccessible::Value),
              QStringLiteral("face down"));

    QAccessibleInterface* total = iface(QStringLiteral("needed_1"));
    EXPECT_EQ(total->role(), QAccessible::StaticText);
    EXPECT_FALSE(total->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(total->text(QAccessible::Value), QStringLiteral("250"));
    // Qt treats a null and an empty QString as equal, so either one passes.
    EXPECT_EQ(iface(QStringLiteral("needed_3"))->text(QAccessible::Value), QString());
    EXPECT_EQ(total->valueInterface(), nullptr) << "no Increase or Decrease for a score";
}

// A column out of play shows its figures grey on grey, whatever they hold
// (a new sheet puts 750 in the third column's Needed): none is read out.
TEST_F(AccessibilityTest, TotalsOfAColumnOutOfPlayReadAsNotInPlay) {
    uitest::Trigger(*window, QStringLiteral("numcolumns_1"));
    ASSERT_EQ(game().columnCount(), 1);
    // Makes sure there is a hidden figure to leak; with an empty caption the checks below would
    // prove less.
    ASSERT_EQ(game().view().needed[3].caption, "750");
    for (const char* total : {"subtotal", "needed", "bonus", "total1", "total2"}) {
        for (int c = 2; c <= 3; ++c) {
            const QString panel = QStringLiteral("%1_%2").arg(QLatin1String(total)).arg(c);
            EXPECT_TRUE(nameOf(panel).endsWith(QStringLiteral(", not in play")))
                << panel.toStdString() << ": " << nameOf(panel).toStdString();
        }
    }
    EXPECT_EQ(nameOf(QStringLiteral("needed_1")), QStringLiteral("Needed, column 1, 250"));
    EXPECT_EQ(nameOf(QStringLiteral("box_14")), QStringLiteral("Tens, column 2, not in play"));
}

TEST_F(AccessibilityTest, ADealNamesTheCardsAndWhatEachOpenBoxWouldScore) {
    uitest::Click(control(QStringLiteral("deal")));
    ASSERT_EQ(game().dealPhase(), 3);
    for (int p = 1; p <= 5; ++p) {
        const QString card = QStringLiteral("card_%1").arg(p);
        EXPECT_EQ(nameOf(card), QStringLiteral("Card %1, %2, face up")
                                    .arg(p)
                                    .arg(ui::accessibility::CardName(game().handCard(p))));
        EXPECT_TRUE(Announced(card, QAccessible::NameChanged)) << p;
        EXPECT_EQ(iface(card)->text(QAccessible::Value), QStringLiteral("face up"));
    }
    // Covers both open columns: 1 and 11 lie in column 1, 19 and 24 in column 2. section drops the
    // first two comma-separated parts, the box name and the column, and keeps the rest, such as
    // "empty, would score 0".
    for (int b : {1, 11, 19, 24}) {
        EXPECT_EQ(nameOf(QStringLiteral("box_%1").arg(b)).section(QStringLiteral(", "), 2),
                  QStringLiteral("empty, would score %1").arg(game().ScoreForBox(b)))
            << b;
    }
    EXPECT_EQ(nameOf(QStringLiteral("box_27")), QStringLiteral("Tens, column 3, not in play"));

    // Turning a card over through its action says so.
    g_events.clear();
    Press(QStringLiteral("card_2"));
    EXPECT_EQ(game().held(2), 0);
    EXPECT_EQ(nameOf(QStringLiteral("card_2")), QStringLiteral("Card 2, face down"));
    EXPECT_TRUE(Announced(QStringLiteral("card_2"), QAccessible::NameChanged));
    EXPECT_FALSE(Announced(QStringLiteral("card_3"), QAccessible::NameChanged))
        << "an unchanged name stays quiet";
}

TEST_F(AccessibilityTest, PressingABoxEntersTheHandAndAnnouncesTheScoreAndTotal) {
    uitest::Click(control(QStringLiteral("deal")));
    // Read before the press, because entering the hand takes it off the table.
    const int32_t score = game().ScoreForBox(13);   // Chance never asks the zero question
    messages.defaultAnswer = platform::kAnswerYes;  // draws are left: enter anyway
    g_events.clear();

    Press(QStringLiteral("box_13"));

    ASSERT_EQ(game().sheet().score(13), score);
    EXPECT_EQ(nameOf(QStringLiteral("box_13")),
              QStringLiteral("Chance, column 1, scored %1").arg(score));
    EXPECT_EQ(iface(QStringLiteral("box_13"))->text(QAccessible::Value), QString::number(score));
    EXPECT_TRUE(Announced(QStringLiteral("box_13"), QAccessible::ValueChanged));
    EXPECT_TRUE(Announced(QStringLiteral("box_13"), QAccessible::NameChanged));
    // This is the first entry on the sheet, so the grand total equals the score of that one box.
    EXPECT_EQ(nameOf(QStringLiteral("grandtot")), QStringLiteral("Grand total %1").arg(score));
    EXPECT_TRUE(Announced(QStringLiteral("grandtot"), QAccessible::ValueChanged));
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(nameOf(QStringLiteral("card_%1").arg(p)),
                  QStringLiteral("Card %1, face down").arg(p));
    }
    // The open boxes no longer promise a score once the hand is gone.
    EXPECT_EQ(nameOf(QStringLiteral("box_1")), QStringLiteral("Tens, column 1, empty"));
}

TEST_F(AccessibilityTest, APressOnADisabledControlDoesNothing) {
    // No hand yet: the boxes and cards are disabled.
    Press(QStringLiteral("box_1"));
    Press(QStringLiteral("card_1"));
    EXPECT_EQ(game().sheet().filledCount(), 0);
    // Phase 2 is the state before the first deal; a deal moves it to 3, as the deal test checks.
    EXPECT_EQ(game().dealPhase(), 2);
    EXPECT_TRUE(messages.calls.empty());
    EXPECT_EQ(nameOf(QStringLiteral("box_1")), QStringLiteral("Tens, column 1, empty"));
}

TEST(NameDialogAccessibilityTest, TheBoxIsNamedByItsLabel) {
    uitest::GameFolder folder(uitest::Config{{"name", "Ann"}});
    testsupport::NullPorts ports;
    uitest::SeededRandom random;
    game::Game game(ports, random, folder.settings(), folder.highScores);
    ui::NameDialog dialog(game);
    auto* box = Find<QLineEdit>(dialog, QStringLiteral("nametext"));
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Input Name"));
    bool labelled = false;
    // The right name alone would not prove the link, since a name can also be set directly. One
    // relation whose object is Label1 is enough, whatever others are listed.
    for (const auto& [other, relation] : i->relations(QAccessible::Label)) {
        labelled |= other->object() == Find(dialog, QStringLiteral("Label1"));
    }
    EXPECT_TRUE(labelled);
}

}  // namespace
