// Any bytes as a high-score file: reading must not crash, what was read must
// save in the forty-line form, and loading that must give back every field as
// the writer stores it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "highscores/highscores.h"

namespace {

// What the writer makes of a field: no escape exists inside the quotes.
std::string Stored(std::string field) {
    for (char& c : field) {
        if (c == '"')
            c = '\'';
        else if (c == '\r' || c == '\n')
            c = ' ';
    }
    return field;
}

bool FortyQuotedLines(const std::string& saved) {
    size_t pos = 0;
    for (int line = 0; line < 40; ++line) {
        if (pos >= saved.size() || saved[pos] != '"') return false;
        const size_t close = saved.find('"', pos + 1);
        if (close == std::string::npos || saved.compare(close, 3, "\"\r\n") != 0) return false;
        pos = close + 3;
    }
    return pos == saved.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const highscores::HighScoreTable first = highscores::ParseHighScoreFile(bytes);
    for (int r = 1; r <= 10; ++r) (void)highscores::ScoreValue(first[r].score);

    const std::string saved = highscores::FormatHighScoreFile(first);
    if (!FortyQuotedLines(saved)) std::abort();
    const highscores::HighScoreTable second = highscores::ParseHighScoreFile(saved);
    for (int r = 1; r <= 10; ++r) {
        const highscores::HighScoreEntry& a = first[r];
        const highscores::HighScoreEntry& b = second[r];
        if (b.score != Stored(a.score) || b.name != Stored(a.name) || b.date != Stored(a.date) ||
            b.time != Stored(a.time))
            std::abort();
    }
    // Saving what was loaded changes nothing.
    if (highscores::FormatHighScoreFile(second) != saved) std::abort();
    return 0;
}
