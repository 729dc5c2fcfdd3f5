/*
 * Compares the review's sentences word for word with decisions filled in by hand, so no window is
 * opened and no coach runs. The kept cards are put into words first, then whole decisions that
 * contain such phrases, and last the bare point figures.
 */
#include "ui/review_text.h"

#include <gtest/gtest.h>

namespace {

// Cards: 8 of clubs 8, of diamonds 21, of hearts 34, of spades 47; queen of
// hearts 38, ace of clubs 1.
TEST(ReviewTextTest, KeptCardsInWords) {
    const std::array<int, 5> hand = {8, 21, 38, 34, 1};
    struct Case {
        int keep;
        const char* words;
    };
    // Bit 0 of the mask stands for the first card: 0b01011 keeps cards 8, 21 and 34, which makes
    // three eights.
    for (const Case& c :
         {Case{0, "nothing"}, Case{31, "all five cards"},
          Case{0b00100, "the queen of hearts alone"}, Case{0b00011, "the pair of eights"},
          Case{0b01011, "three eights"},
          Case{0b10101, "the eight of clubs, the queen of hearts and the ace of clubs"}}) {
        EXPECT_EQ(ui::KeptInWords(hand, c.keep).toStdString(), c.words) << c.keep;
    }
    EXPECT_EQ(ui::KeptInWords({8, 21, 34, 47, 1}, 0b01111).toStdString(), "four eights");
}

TEST(ReviewTextTest, ADecisionSaysWhatItCostAndWhetherItIsAnEstimate) {
    coach::Decision hold;
    hold.kind = coach::DecisionKind::kHold;
    hold.drawsLeft = 2;
    hold.hand = {8, 21, 38, 34, 1};
    hold.playerKeep = 0b00011;
    hold.coachKeep = 0b00100;
    hold.loss = 3.14;
    EXPECT_EQ(ui::DecisionInWords(hold).toStdString(),
              "With 2 draws left you kept the pair of eights; keeping the queen of hearts alone "
              "was worth about 3.1 points more on average.");
    hold.loss = 0;
    hold.coachKeep = hold.playerKeep;
    EXPECT_EQ(ui::DecisionInWords(hold).toStdString(),
              "With 2 draws left you kept the pair of eights; the coach would have done the same.");

    coach::Decision entry;
    entry.kind = coach::DecisionKind::kEntry;
    entry.playerBox = 13;
    entry.playerScore = 23;
    entry.coachBox = 9;
    entry.coachScore = 25;
    // The loss is what the sentence prints: 4.0, though the two scores differ by only 2. With
    // exact set the word "about" is dropped.
    entry.loss = 4;
    entry.exact = true;
    EXPECT_EQ(ui::DecisionInWords(entry).toStdString(),
              "You entered the hand in Chance x1 for 23 points; Full House x1 (25 points) was "
              "worth 4.0 points more on average.");
    // Zero has neither a decimal nor "about", even as an estimate.
    EXPECT_EQ(ui::PointsInWords(0, false).toStdString(), "0");
    EXPECT_EQ(ui::PointsInWords(2.04, false).toStdString(), "about 2.0");
    EXPECT_EQ(ui::PointsInWords(2.04, true).toStdString(), "2.0");
}

}  // namespace
