// Any bytes as the player's name, stored in both files it goes to: the
// settings file (the name key) and a high-score entry. Each must read back as
// the documented form of the name, and nothing else in either file may change.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "highscores/highscores.h"
#include "platform/ini.h"
#include "platform/utf8.h"

namespace {

namespace ini = platform::ini;

constexpr char kSettings[] =
    "[configuration]\r\ncardbacks=1\r\ncolumns= 2\r\ndealspeed=3\r\nname=Ann\r\nsound=1\r\n"
    "[values]\r\ntwos=2\r\naces= 50\r\ndraws=3\r\n";
const char* const kOtherKeys[][2] = {
    {"configuration", "cardbacks"},
    {"configuration", "columns"},
    {"configuration", "dealspeed"},
    {"configuration", "sound"},
    {"values", "twos"},
    {"values", "aces"},
    {"values", "draws"},
};

std::string Trimmed(std::string s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.erase(s.begin());
    while (!s.empty() && blank(s.back())) s.pop_back();
    return s;
}

std::string Replaced(std::string s, bool quotes) {
    for (char& c : s) {
        if (c == '\r' || c == '\n')
            c = ' ';
        else if (quotes && c == '"')
            c = '\'';
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);

    // The settings file: line breaks become blanks, the blanks around go.
    std::string file = kSettings;
    if (!ini::SetValue(file, "configuration", "name", name)) std::abort();
    const auto back = ini::FindValue(file, "configuration", "name");
    if (!back || *back != Trimmed(Replaced(name, false))) std::abort();
    for (const auto& key : kOtherKeys) {
        if (ini::FindValue(file, key[0], key[1]) != ini::FindValue(kSettings, key[0], key[1]))
            std::abort();
    }
    // Only the name line differs from what was there.
    const std::string before = kSettings;
    const size_t at = before.find("name=") + 5;
    const size_t end = before.find("\r\n", at);
    if (file.compare(0, at, before, 0, at) != 0) std::abort();
    if (file.compare(file.size() - (before.size() - end), std::string::npos, before, end) != 0)
        std::abort();

    // A high-score entry: quotes become apostrophes, line breaks blanks, and a
    // name beyond 255 bytes keeps its start, cut at a character. The neighbours
    // keep theirs.
    highscores::HighScoreTable table = highscores::ParseHighScoreFile("");
    table[5] = {" 120", name, "20/12/26", "06:00:00"};
    const highscores::HighScoreTable read =
        highscores::ParseHighScoreFile(highscores::FormatHighScoreFile(table));
    if (read[5].name != platform::CutAtCharacter(Replaced(name, true), 255)) std::abort();
    if (read[5].score != " 120" || read[5].date != "20/12/26" || read[5].time != "06:00:00")
        std::abort();
    for (int r = 1; r <= 10; ++r)
        if (r != 5 && !(read[r] == highscores::ClearedEntry())) std::abort();
    return 0;
}
