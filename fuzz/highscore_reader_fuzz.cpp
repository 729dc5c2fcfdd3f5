// Any bytes as a high-score file: reading must not crash, and what was read must
// save and load back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "highscores/highscores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const highscores::HighScoreTable first = highscores::ParseHighScoreFile(bytes);
    for (int r = 1; r <= 10; ++r) (void)highscores::ScoreValue(first[r].score);

    const std::string saved = highscores::FormatHighScoreFile(first);
    const highscores::HighScoreTable second = highscores::ParseHighScoreFile(saved);
    if (highscores::FormatHighScoreFile(second) != saved) std::abort();
    if (highscores::ParseHighScoreFile(saved) != second) std::abort();
    return 0;
}
