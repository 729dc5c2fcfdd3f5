#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <deque>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "settings/settings.h"
#include "support/file_stores.h"
#include "support/temp_dir.h"

namespace gametest {

// Card from a two-letter name: rank A 2..9 T J Q K, suit C D H S ("TC" = ten of clubs).
inline int Card(std::string_view name) {
    const std::string ranks = "A23456789TJQK";
    const std::string suits = "CDHS";
    const auto rank = ranks.find(name.at(0));
    const auto suit = suits.find(name.at(1));
    if (rank == std::string::npos || suit == std::string::npos) {
        ADD_FAILURE() << "bad card name " << name;
        return 1;
    }
    return static_cast<int>(13 * suit + rank + 1);
}

inline std::vector<int> Cards(std::string_view names) {
    std::vector<int> out;
    std::istringstream in{std::string(names)};
    for (std::string name; in >> name;) out.push_back(Card(name));
    return out;
}

using Deck = std::array<int, 53>;

// A deck whose first cards are `top` and the rest of the 52 in order after them.
inline Deck DeckStartingWith(std::string_view top) {
    Deck deck{};
    std::array<bool, 53> used{};
    int pos = 1;
    for (int c : Cards(top)) {
        if (used[c]) ADD_FAILURE() << "card " << c << " twice in " << top;
        used[c] = true;
        deck[pos++] = c;
    }
    for (int c = 1; c <= 52; ++c) {
        if (!used[c]) deck[pos++] = c;
    }
    return deck;
}

// Lays out every new deck as the last SetDeck asked, in place of a shuffle;
// the numbers the game asks for (the flicker) are all `flickerValue`.
class StackedDeck : public game::RandomSource, public game::DeckOrder {
  public:
    StackedDeck() { SetDeck(DeckStartingWith("")); }

    void SetDeck(const Deck& target) { target_ = target; }
    void SetDeck(std::string_view top) { SetDeck(DeckStartingWith(top)); }

    void Arrange(game::DeckCards& cards) override {
        ++decks;
        cards = target_;
    }
    void Reseed() override { ++reseeds; }
    double Next() override {
        ++flickerDraws;
        return flickerValue;
    }

    int decks = 0;
    int reseeds = 0;
    int flickerDraws = 0;
    double flickerValue = 0.0;

  private:
    Deck target_{};
};

// Records everything the game shows and plays; answers questions from a queue
// (Yes when it is empty). Every outside call also goes into `log`, in order.
class FakePorts : public game::Ports {
  public:
    struct Message {
        std::string text;
        std::string title;
        int style = 0;
        bool operator==(const Message&) const = default;
    };

    int MessageBox(const std::string& text, const std::string& title, int style) override {
        messages.push_back({text, title, style});
        log.push_back("message " + text);
        if (onMessage) onMessage(messages.back());
        if (answers.empty()) return platform::kAnswerYes;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    void ShowCardFace(int position, int card) override { faces[position].push_back(card); }
    void ShowCardBack(int position, int design) override { backs.push_back({position, design}); }
    void PlaySound(const std::string& fileName) override {
        sounds.push_back(fileName);
        log.push_back("sound " + fileName);
    }
    void ShowHighScoreWindow() override {
        ++highScoreWindows;
        log.push_back("high scores");
        if (onHighScoreWindow) onHighScoreWindow();
    }
    void ShowNameDialog() override {
        ++nameDialogs;
        if (onNameDialog) onNameDialog();
    }
    void ShowValuesDialog() override { ++valuesDialogs; }
    void ShowHelp(const std::string& path) override { helpPaths.push_back(path); }
    std::string CurrentDate() override { return date; }
    std::string CurrentTime() override { return time; }

    void Answer(std::initializer_list<int> list) { answers.insert(answers.end(), list); }
    void ClearRecords() {
        messages.clear();
        log.clear();
        sounds.clear();
        backs.clear();
        for (auto& f : faces) f.clear();
    }

    std::vector<Message> messages;
    std::deque<int> answers;
    std::function<void(const Message&)> onMessage;
    std::function<void()> onHighScoreWindow;
    std::function<void()> onNameDialog;
    std::vector<std::string> log;
    std::array<std::vector<int>, 6> faces;
    std::vector<std::pair<int, int>> backs;
    std::vector<std::string> sounds;
    int highScoreWindows = 0;
    int nameDialogs = 0;
    int valuesDialogs = 0;
    std::vector<std::string> helpPaths;
    std::string date = "20/12/26";
    std::string time = "14:03:00";
};

constexpr int kYes = platform::kAnswerYes;
constexpr int kNo = platform::kAnswerNo;

// The bytes of one high-score entry in its file.
inline std::string EntryBytes(std::string_view score, std::string_view name, std::string_view date,
                              std::string_view time) {
    std::string out;
    for (std::string_view f : {score, name, date, time}) {
        out += '"';
        out += f;
        out += "\"\r\n";
    }
    return out;
}

inline std::string ClearedEntryBytes() { return EntryBytes("0", "Nobody", "dd/mm/yy", "hh:mm:ss"); }

inline std::string ClearedFileBytes() {
    std::string out;
    for (int i = 0; i < 10; ++i) out += ClearedEntryBytes();
    return out;
}

// A scratch working folder with a settings file of defaults, a named player
// and cleared high-score files; the game is created by Start().
class GameTest : public ::testing::Test {
  protected:
    GameTest() {
        dir.Enter();
        ini = dir.file(settings::kSettingsFileName);
        settings::WriteAllDefaults(ini, ports);
        SetConfig("name", "Ann");
        for (const char* f : {"hi1.dat", "hi2.dat", "hi.dat"}) dir.Write(f, ClearedFileBytes());
    }

    void SetConfig(const std::string& key, const std::string& value) {
        settings::WriteSetting(settings::kConfiguration, ini, key, value, ports);
    }
    void SetValue(int index, int value) {
        settings::WriteSetting(settings::kValues, ini, settings::ValueKey(index),
                               std::to_string(value), ports);
    }

    // Loads and paints the main window, the way the program opens it.
    game::Game& Start() {
        NewGame();
        g->OnMainWindowLoad();
        g->OnMainWindowPaint();
        ports.ClearRecords();
        return *g;
    }

    // Turns the cards at `positions` face down and presses Draw.
    void Draw(std::initializer_list<int> positions) {
        for (int p : positions) g->OnCardClick(p);
        g->OnDealClick();
    }

    // The five cards on the table, left to right.
    std::vector<int> Table() const {
        return {g->handCard(1), g->handCard(2), g->handCard(3), g->handCard(4), g->handCard(5)};
    }

    testsupport::TempDir dir;
    std::string ini;
    FakePorts ports;
    StackedDeck random;
    // A game over the settings file and the high-score files of the folder.
    void NewGame() {
        g.reset();
        files = std::make_unique<testsupport::FileStores>(ini);
        g = std::make_unique<game::Game>(ports, random, random, files->settings, files->highScores);
    }

    std::unique_ptr<testsupport::FileStores> files;
    std::unique_ptr<game::Game> g;
};

// A test name from a case's words: "no to the draws left" -> "NoToTheDrawsLeft".
inline std::string CaseName(std::string_view words) {
    std::string name;
    bool startWord = true;
    for (const char ch : words) {
        const auto u = static_cast<unsigned char>(ch);
        if (std::isalnum(u) == 0) {
            startWord = true;
            continue;
        }
        name += startWord ? static_cast<char>(std::toupper(u)) : ch;
        startWord = false;
    }
    return name;
}

}  // namespace gametest
