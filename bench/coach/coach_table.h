#pragma once

// What the coach benchmarks share: the shipped table's bytes, their
// comma-separated options and the deck of each turn.
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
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

// Card numbers 1 .. 52 in the order `random` shuffles them; the hand is the
// first five, the draws the next.
inline std::array<int, 52> ShuffledDeck(std::mt19937_64& random) {
    std::array<int, 52> deck;
    for (int i = 0; i < 52; ++i) deck[i] = i + 1;
    std::shuffle(deck.begin(), deck.end(), random);
    return deck;
}

}  // namespace benchsupport
