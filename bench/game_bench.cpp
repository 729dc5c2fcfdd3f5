// A whole game played through the handlers, files included.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/clock_random.h"
#include "game/game.h"
#include "highscores/high_score_files.h"
#include "highscores/highscores.h"
#include "settings/settings.h"
#include "settings/settings_file.h"

namespace {

// Every question answered Yes; pictures, sounds and windows cost nothing.
class QuietPorts : public game::Ports {
  public:
    int MessageBox(const std::string&, const std::string&, int) override {
        return platform::kAnswerYes;
    }
    // Counted, not drawn; BM_WholeGame reports the count a game.
    void ShowCardFace(int, int) override { ++pictures; }
    void ShowCardBack(int, int) override { ++pictures; }
    void PlaySound(const std::string&) override {}
    void ShowHighScoreWindow() override {}
    void ShowNameDialog() override {}
    void ShowValuesDialog() override {}
    void ShowHelp(const std::string&) override {}
    // A fixed date and time give whatever asks for them the same text on every run.
    std::string CurrentDate() override { return "20/12/26"; }
    std::string CurrentTime() override { return "14:03:00"; }
    long pictures = 0;
};

// A scratch working folder with default settings and cleared tables.
class Scratch {
  public:
    Scratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "fivelet-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and
        // `pattern` holds the real name only afterwards. Without a folder there is nowhere to
        // work, so the bench stops.
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        // Read before the change of folder, or the destructor would have nowhere to return to.
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
        QuietPorts ports;
        // The defaults go first and the player's name after them, so that the name is what remains
        // in the file.
        settings::WriteAllDefaults(ini(), ports);
        settings::WriteSetting(settings::kConfiguration, ini(), "name", "Bench", ports);
        highscores::HighScoreTables tables;
        highscores::ClearHighScoreFiles(tables, ports);
    }
    ~Scratch() {
        // Steps out of the folder before deleting it. The error_code form of remove_all reports a
        // failed deletion without throwing, which would end the program in a destructor.
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string ini() const { return (path_ / settings::kSettingsFileName).string(); }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// Deals, draws once on the lowest card, and enters each hand in the first
// empty box, until the sheet is full.
void BM_WholeGame(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0));
    // Declared first and so destroyed last: the folder outlives the game and the high scores that
    // use it.
    Scratch scratch;
    QuietPorts ports;
    game::ClockRandom random;
    highscores::HighScoreFiles highScores;  // in the working folder
    game::Game game(ports, random, settings::SettingsFile::At(scratch.ini()), highScores);
    game.OnMainWindowLoad();
    game.OnMainWindowPaint();
    game.OnColumnsClick(columns);
    for (auto _ : state) {
        game.OnNewGameClick();
        game.OnMainWindowPaint();
        // The button's caption tells when the game is over: once it no longer reads "Deal", the
        // loop ends. The first click below deals, the second draws.
        while (game.view().deal.caption == "Deal") {
            game.OnDealClick();
            game.OnCardClick(1);
            game.OnDealClick();
            // An empty box has an empty caption. The search has no upper limit and relies on the
            // loop's condition: while a deal is on offer, some box is still empty.
            int box = 1;
            while (!game.view().box[box].caption.empty()) ++box;
            game.OnBoxClick(box);
        }
        benchmark::DoNotOptimize(game.sheet().grandTotal());
    }
    // An item is one whole game, so the rate reads as games a second.
    state.SetItemsProcessed(state.iterations());
    state.counters["pictures/game"] =
        benchmark::Counter(static_cast<double>(ports.pictures) / state.iterations());
}
BENCHMARK(BM_WholeGame)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
