#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "coach/coach.h"

namespace coach {

// The coach with the solved table the program ships.
inline std::unique_ptr<Coach> ShippedCoach() {
    std::ifstream in(FIVELET_COACH_TABLE, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    std::string error;
    auto coach = Coach::FromTableBytes(bytes, &error);
    EXPECT_NE(coach->table(), nullptr) << error;
    return coach;
}

// The expected total at the start of a game with `values`.
inline double AtTheStart(const Coach& coach, const settings::ValueTable& values, int columns) {
    Sheet sheet;
    sheet.values = values;
    sheet.columnCount = columns;
    return coach.FutureValue(sheet);
}

}  // namespace coach
