/*
 * Checks how a table of future worths indexes a set of open rows with a subtotal, and how it
 * survives saving. Unreachable pairs get -1 instead of an index. Serialized bytes load only with
 * the value table they were solved for, and damaged bytes are refused.
 */
#include "coach/future_table.h"

#include <gtest/gtest.h>

namespace coach {
namespace {

// Bit r - 1 set means row r is still open.
constexpr int kAll = (1 << 13) - 1;

TEST(FutureTableTest, DefaultValuesGiveFiveStepsUpToTheBonusNeed) {
    const FutureTable table(settings::DefaultValueTable());
    EXPECT_EQ(table.Step(), 5);
    EXPECT_EQ(table.LevelCount(), 51);
    // Levels round down, 249 / 5 giving 49, and stop at level 50, which is 250 points.
    EXPECT_EQ(table.LevelOf(249), 49);
    EXPECT_EQ(table.LevelOf(400), 50);
    // Nothing filled above: only a subtotal of 0 can be reached.
    EXPECT_GE(table.IndexOf(kAll, 0), 0);
    EXPECT_EQ(table.IndexOf(kAll, 1), -1);
    // Only Tens filled: 0, 10, 20, 30, 40.
    const int tensFilled = kAll & ~1;
    for (int level = 0; level < 10; ++level)
        EXPECT_EQ(table.IndexOf(tensFilled, level) >= 0, level % 2 == 0 && level <= 8) << level;
}

TEST(FutureTableTest, RoundTripsAndRefusesWhatItWasNotSolvedFor) {
    const settings::ValueTable values = settings::DefaultValueTable();
    FutureTable table(values);
    table.Set(kAll, 0, 812.5);
    // Set takes a level but Value takes points: level 40 times step 5 is the 200 read back below.
    table.Set(kAll & ~0x10, 40, 600.25);  // Aces filled with four aces
    const std::vector<uint8_t> bytes = table.Serialize();

    std::string error;
    const auto loaded = FutureTable::Load(bytes, values, &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_DOUBLE_EQ(loaded->Value(kAll, 0), 812.5);
    EXPECT_DOUBLE_EQ(loaded->Value(kAll & ~0x10, 200), 600.25);
    EXPECT_DOUBLE_EQ(loaded->Value(0, 0), 0.0);

    settings::ValueTable other = values;
    other[settings::kDraws] = 2;
    EXPECT_FALSE(FutureTable::Load(bytes, other, &error));
    EXPECT_EQ(error, "solved for other values");

    std::vector<uint8_t> shortFile(bytes.begin(), bytes.end() - 1);
    EXPECT_FALSE(FutureTable::Load(shortFile, values, &error));
    std::vector<uint8_t> damaged = bytes;
    damaged[0] = 'X';
    EXPECT_FALSE(FutureTable::Load(damaged, values, &error));
    EXPECT_FALSE(FutureTable::Load({}, values, &error));
    std::vector<uint8_t> notANumber = bytes;
    // All-one bits in the last stored number make it a NaN.
    for (int i = 1; i <= 4; ++i) notANumber[notANumber.size() - i] = 0xFF;
    EXPECT_FALSE(FutureTable::Load(notANumber, values, &error));
}

}  // namespace
}  // namespace coach
