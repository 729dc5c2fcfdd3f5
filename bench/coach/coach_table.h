#pragma once

// What the coach benchmarks share: the shipped table's bytes and their
// comma-separated options.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace benchsupport {

// Read once a process.
inline const std::vector<uint8_t>& CoachTableBytes() {
    static const std::vector<uint8_t> bytes = [] {
        std::ifstream in(FIVELET_COACH_TABLE, std::ios::binary);
        return std::vector<uint8_t>{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    }();
    return bytes;
}

inline std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) items.push_back(item);
    return items;
}

}  // namespace benchsupport
