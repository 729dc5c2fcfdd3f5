#include "game/game.h"

#include <cstdint>
#include <string>
#include <utility>

#include "game/saturate.h"

namespace game {

namespace {

constexpr char kTitle[] = "Fivelet";

}  // namespace

Game::Game(Ports& ports, RandomSource& random, std::string settingsFileName, std::string appDir)
    : settingsFileName(std::move(settingsFileName)),
      appDir(std::move(appDir)),
      ports_(ports),
      random_(random) {
    // The panels as the window is laid out, before the first sheet set-up.
    for (int b = 1; b <= kBoxCount; ++b) box[b].enabled = false;
    for (int c = 1; c <= 3; ++c) {
        subtotal[c].caption = "0";
        bonus[c].caption = "0";
        total1[c].caption = "0";
        total2[c].caption = "0";
    }
    grandtot.caption = "0";
}

void Game::OnMainWindowLoad() {
    cardBack = settings::ReadCardBacks(settingsFileName);
    columnCount = settings::ReadColumns(settingsFileName);
    const int speed = settings::ReadDealSpeed(settingsFileName);
    dspeedChecked.fill(false);
    dspeedChecked[speed] = true;
    SetDealSpeed(speed);
    soundOn = settings::ReadSound(settingsFileName);
    soundChecked = soundOn == 1;
    numcolumnsChecked.fill(false);
    numcolumnsChecked[columnCount] = true;
    cbackChecked.fill(false);
    cbackChecked[cardBack] = true;
    PrepareSheet();
    // So that a requirement changed in the values dialog before the first
    // game shows at the next repaint, as it does in every later game.
    for (int c = 1; c <= columnCount; ++c) {
        neededPoints[c] = Saturate(int64_t{valueTable[settings::kBonReq]} * c);
    }
    playerName =
        settings::ReadTextSetting(settings::kConfiguration, "name", "noname", settingsFileName);
    if (!playerName.empty()) {
        playerCaption = playerName;
        dealPhase = 2;
    }
}

void Game::OnMainWindowPaint() {
    if (dealPhase == 2) {
        playerCaption = playerName;
        deal.enabled = true;
    }
    RefreshNeededPanels();
}

void Game::PrepareSheet() {
    numcolumnsChecked[columnCount] = true;
    for (int p = 1; p <= 5; ++p) card[p].enabled = false;
    ApplyColumnCount();
    settings::LoadValueTable(valueTable, settingsFileName);
    for (int c = 1; c <= columnCount; ++c) {
        needed[c].caption = std::to_string(int64_t{valueTable[settings::kBonReq]} * c);
    }
    ResetDeck();
    ShuffleDeck();
    highscores::LoadHighScoreTables(highScoreTables, appDir);
}

void Game::OnNewGameClick() {
    ports_.ShowNameDialog();
    // A dialog closed without OK must not leave the old hand's phase behind:
    // the sheet is about to be emptied, so the next press of Deal deals.
    if (dealPhase != 0) dealPhase = 2;
    ResetSheet();
    // Nobody named yet: Deal would enable boxes with no hand on the table.
    if (dealPhase == 0) deal.enabled = false;
}

void Game::OnNameOkClick(const std::string& text, bool& closeDialog) {
    if (text.empty()) {
        closeDialog = false;
        return;
    }
    playerName = text;
    settings::WriteSetting(settings::kConfiguration, settingsFileName, "name", playerName, ports_);
    dealPhase = 2;
    closeDialog = true;
}

void Game::OnHighScoresClick() { ports_.ShowHighScoreWindow(); }

void Game::OnValuesClick() { ports_.ShowValuesDialog(); }

void Game::OnColumnsClick(int index) {
    if (index < 1 || index > 3) return;
    if (filledCount != 0 && ports_.MessageBox("Do you wish to\nstart a new game?", kTitle,
                                              platform::kStyleQuestion) != platform::kAnswerYes) {
        return;
    }
    settings::WriteSetting(settings::kConfiguration, settingsFileName, "columns",
                           settings::SignedText(index), ports_);
    numcolumnsChecked[columnCount] = false;
    columnCount = index;
    numcolumnsChecked[index] = true;
    if (!playerName.empty()) dealPhase = 2;
    ResetSheet();
    if (playerName.empty()) deal.enabled = false;
}

void Game::OnCardBackClick(int index) {
    if (index < 1 || index > 7) return;
    cbackChecked.fill(false);
    settings::WriteSetting(settings::kConfiguration, settingsFileName, "cardbacks",
                           settings::SignedText(index), ports_);
    cbackChecked[index] = true;
    SetCardBack(index);
}

void Game::OnDealSpeedClick(int index) {
    if (index < 1 || index > 5) return;
    settings::WriteSetting(settings::kConfiguration, settingsFileName, "dealspeed",
                           settings::SignedText(index), ports_);
    dspeedChecked.fill(false);
    dspeedChecked[index] = true;
    SetDealSpeed(index);
}

void Game::OnSoundClick() {
    soundOn = soundOn == 1 ? 0 : 1;
    settings::WriteSetting(settings::kConfiguration, settingsFileName, "sound",
                           settings::SignedText(soundOn), ports_);
    soundChecked = soundOn == 1;
}

void Game::OnHelpClick() { ports_.ShowHelp(appDir + "fivelet.hlp"); }

void Game::OnAboutClick() {
    ports_.MessageBox("Fivelet Version 2.2", "About", platform::kStyleInformation);
}

}  // namespace game
