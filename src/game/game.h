#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/ports.h"
#include "game/random.h"
#include "highscores/highscores.h"
#include "settings/settings.h"

namespace game {

// The 16-colour palette entries the sheet uses, as 0xRRGGBB.
inline constexpr uint32_t kWhite = 0xFFFFFF;
inline constexpr uint32_t kBlack = 0x000000;
inline constexpr uint32_t kLightGrey = 0xC0C0C0;

inline constexpr int kBoxCount = 39;
inline constexpr int kRowsPerColumn = 13;
inline constexpr int kDeckSize = 52;

// What a push button shows; the window mirrors it.
struct ButtonState {
    std::string caption;
    bool enabled = false;
};

// What a 3-D panel shows; the window mirrors it.
struct PanelState {
    std::string caption;
    uint32_t backColour = kWhite;
    uint32_t textColour = kBlack;
    bool enabled = true;
};

// A card picture: whether it takes clicks, and what it shows (0 = the back).
struct PictureState {
    bool enabled = false;
    int shownCard = 0;
};

// Card n's suit 1..4 (clubs, diamonds, hearts, spades) and rank 1..13.
int SuitOf(int card);
int RankOf(int card);

// The score the hand gives in box `box` (1..39), column multiplier included.
// Pure: reads only its arguments. Computed wide and saturated to 32 bits, so
// hand-edited values never wrap.
int32_t ScoreForBox(int box, const std::array<int, 6>& handRank, const std::array<int, 5>& rankGap,
                    const std::array<int, 6>& handSuit, const settings::ValueTable& values);

// Stable ascending bubble sort of two parallel 1-based arrays by rank.
void SortHand(std::array<int, 6>& ranks, std::array<int, 6>& suits);

// The whole game without windows: state named as the rules name it, 1-based
// arrays ([0] unused), and the handlers the window's controls call.
class Game {
  public:
    Game(Ports& ports, RandomSource& random, std::string settingsFileName, std::string appDir = "");

    // ---- start-up and the main window ---------------------------------
    void OnMainWindowLoad();   // options, check marks, PrepareSheet, the name
    void OnMainWindowPaint();  // enables deal when dealPhase = 2; needed refresh
    void PrepareSheet();

    // ---- deck, hand, deal/draw cycle -----------------------------------
    void ResetDeck();
    void ShuffleDeck();
    void OnDealClick();
    void OnCardClick(int position);
    void SetCardBack(int design);
    void SetDealSpeed(int speed);
    // Draw through the port and remember what picture `position` shows.
    void ShowCardFace(int position, int cardNumber);
    void ShowCardBack(int position);
    void PlaySound(const std::string& name);  // only while soundOn = 1

    // ---- score sheet ----------------------------------------------------
    void ResetSheet();
    void ApplyColumnCount();
    void RecomputeColumnSection(int box);
    void RefreshNeededPanels();
    int32_t ScoreForBox(int box) const;  // for the hand on the table
    void OnBoxClick(int box);

    // ---- end of game ----------------------------------------------------
    void InsertHighScore();
    void GameOver();
    void ShowGameFinished();

    // ---- menus ------------------------------------------------------------
    void OnNewGameClick();
    void OnNameOkClick(const std::string& text, bool& closeDialog);
    void OnHighScoresClick();
    void OnValuesClick();
    void OnColumnsClick(int index);
    void OnCardBackClick(int index);
    void OnDealSpeedClick(int index);
    void OnSoundClick();
    void OnHelpClick();
    void OnAboutClick();

    // ---- program-wide state ---------------------------------------------
    std::string settingsFileName;
    std::string appDir;
    settings::ValueTable valueTable;
    highscores::HighScoreTables highScoreTables;
    std::string playerName;
    int dealPhase = 0;

    // ---- options ----------------------------------------------------------
    int columnCount = 1;
    int cardBack = 1;
    int soundOn = 1;
    int flickerCount = 0;

    // ---- deck and hand ------------------------------------------------------
    std::array<int, 53> deck{};
    int nextDeckPos = 1;
    std::array<int, 6> handCard{};
    std::array<int, 6> cardSuit{};
    std::array<int, 6> cardRank{};
    std::array<int, 6> faceUp{};
    std::array<int, 6> held{};
    std::array<int, 6> handRank{};
    std::array<int, 6> handSuit{};
    std::array<int, 5> rankGap{};
    int drawNumber = 1;

    // ---- score sheet ----------------------------------------------------------
    std::array<int32_t, kBoxCount + 1> boxScore{};
    int filledCount = 0;
    std::array<int32_t, 4> upperSubtotal{};
    std::array<int32_t, 4> neededPoints{};
    std::array<int32_t, 4> bonusPoints{};
    std::array<int32_t, 4> upperTotal{};
    std::array<int32_t, 4> lowerTotal{};
    int32_t grandTotal = 0;

    // ---- what the window mirrors ----------------------------------------------
    ButtonState deal{"Deal", false};
    std::string playerCaption;  // player(0)
    std::array<PictureState, 6> card{};
    std::array<PanelState, kBoxCount + 1> box{};
    std::array<PanelState, 4> subtotal{};
    std::array<PanelState, 4> needed{};
    std::array<PanelState, 4> bonus{};
    std::array<PanelState, 4> total1{};
    std::array<PanelState, 4> total2{};
    PanelState grandtot;
    std::array<bool, 4> numcolumnsChecked{};
    std::array<bool, 8> cbackChecked{};
    std::array<bool, 6> dspeedChecked{};
    bool soundChecked = false;

  private:
    void DealHand();
    void DrawCards();
    void RefreshDealButton();
    void DealOneCard(int position, int deckPosition);
    void RebuildSortedView();
    bool DrawsLeft() const;
    int RandomCard();
    void EnableEmptyBoxes(bool includeQuestioned);
    void DisableBoxesInPlay();

    Ports& ports_;
    RandomSource& random_;
};

}  // namespace game
