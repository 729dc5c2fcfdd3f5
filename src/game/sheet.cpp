#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "game/game.h"
#include "game/saturate.h"

namespace game {

namespace {

constexpr char kTitle[] = "Fivelet";

void SetPanelColours(PanelState& panel, uint32_t back, uint32_t text) {
    panel.backColour = back;
    panel.textColour = text;
}

}  // namespace

int32_t Game::ScoreForBox(int boxNumber) const {
    return game::ScoreForBox(boxNumber, handRank, rankGap, handSuit, valueTable);
}

void Game::ResetSheet() {
    for (int b = 1; b <= kBoxCount; ++b) {
        box[b].enabled = false;
        boxScore[b] = 0;
        box[b].caption.clear();
    }
    for (int c = 1; c <= 3; ++c) {
        upperSubtotal[c] = 0;
        subtotal[c].caption = "0";
        neededPoints[c] = Saturate(int64_t{valueTable[settings::kBonReq]} * c);
        needed[c].caption = std::to_string(neededPoints[c]);
        bonusPoints[c] = 0;
        bonus[c].caption = "0";
        upperTotal[c] = 0;
        total1[c].caption = "0";
        lowerTotal[c] = 0;
        total2[c].caption = "0";
    }
    grandTotal = 0;
    filledCount = 0;
    grandtot.caption = "0";
    deal.caption = "Deal";
    deal.enabled = true;
    PrepareSheet();
    ResetDeck();
    ShuffleDeck();
}

void Game::ApplyColumnCount() {
    for (int b = 1; b <= kBoxCount; ++b) {
        box[b].enabled = false;
        box[b].backColour = kWhite;
    }
    for (int c = 1; c <= 3; ++c) {
        for (PanelState* panel : {&subtotal[c], &needed[c], &bonus[c], &total1[c], &total2[c]}) {
            SetPanelColours(*panel, kWhite, kBlack);
        }
    }
    for (int b = kRowsPerColumn * columnCount + 1; b <= kBoxCount; ++b) {
        box[b].backColour = kLightGrey;
    }
    for (int c = columnCount + 1; c <= 3; ++c) {
        for (PanelState* panel : {&subtotal[c], &needed[c], &bonus[c], &total1[c], &total2[c]}) {
            SetPanelColours(*panel, kLightGrey, kLightGrey);
        }
    }
}

void Game::RecomputeColumnSection(int boxNumber) {
    if (boxNumber < 1 || boxNumber > kBoxCount) return;
    const int c = (boxNumber - 1) / kRowsPerColumn + 1;
    const int r = boxNumber - kRowsPerColumn * (c - 1);
    const int first = kRowsPerColumn * (c - 1);
    if (r <= 5) {
        int64_t s = 0;
        for (int i = 1; i <= 5; ++i) s += boxScore[first + i];
        // Held wide: with large card values the difference goes far below
        // the 16-bit range; only its sign and a positive value matter.
        const int64_t need = int64_t{valueTable[settings::kBonReq]} * c - s;
        if (need <= 0) {
            neededPoints[c] = 0;
            bonusPoints[c] = Saturate(int64_t{valueTable[settings::kBonVal]} * c);
        } else {
            neededPoints[c] = Saturate(need);
        }
        upperSubtotal[c] = Saturate(s);
        upperTotal[c] = Saturate(s + bonusPoints[c]);
        subtotal[c].caption = std::to_string(upperSubtotal[c]);
        needed[c].caption = std::to_string(neededPoints[c]);
        bonus[c].caption = std::to_string(bonusPoints[c]);
        total1[c].caption = std::to_string(upperTotal[c]);
    } else {
        int64_t s = 0;
        for (int i = 6; i <= kRowsPerColumn; ++i) s += boxScore[first + i];
        lowerTotal[c] = Saturate(s);
        total2[c].caption = std::to_string(lowerTotal[c]);
    }
    int64_t sum = 0;
    for (int col = 1; col <= 3; ++col) sum += int64_t{upperTotal[col]} + lowerTotal[col];
    grandTotal = Saturate(sum);
    grandtot.caption = std::to_string(grandTotal);
}

void Game::RefreshNeededPanels() {
    for (int c = 1; c <= 3; ++c) {
        if (neededPoints[c] != 0) {
            needed[c].caption =
                std::to_string(int64_t{valueTable[settings::kBonReq]} * c - upperSubtotal[c]);
        }
    }
}

void Game::OnBoxClick(int boxNumber) {
    if (boxNumber < 1 || boxNumber > kBoxCount || !box[boxNumber].enabled) return;
    PanelState& clicked = box[boxNumber];
    DisableBoxesInPlay();
    const int32_t trial = ScoreForBox(boxNumber);

    bool confirmed = true;
    if (trial == 0) {
        clicked.caption = "?";
        confirmed = ports_.MessageBox("Do you wish to\nzero this box?", kTitle,
                                      platform::kStyleQuestion) == platform::kAnswerYes;
    }
    if (confirmed && DrawsLeft()) {
        clicked.caption = "?";
        const int64_t left = int64_t{valueTable[settings::kDraws]} - drawNumber + 1;
        const std::string question =
            left > 1 ? " " + std::to_string(left) + " draws remaining\n Are you sure?"
                     : "1 draw remaining\nAre you sure?";
        confirmed =
            ports_.MessageBox(question, kTitle, platform::kStyleQuestion) == platform::kAnswerYes;
    }

    if (!confirmed) {
        clicked.caption.clear();
        EnableEmptyBoxes(true);
        return;
    }

    ++filledCount;
    boxScore[boxNumber] = trial;
    clicked.caption = std::to_string(trial);
    RecomputeColumnSection(boxNumber);
    // A hand-edited negative value can make a score below 0; that is no success either.
    PlaySound(trial > 0 ? "yes.wav" : "no.wav");
    const bool over = filledCount == kRowsPerColumn * columnCount;
    if (over) {
        InsertHighScore();
        GameOver();
    }
    ResetDeck();
    ShuffleDeck();
    if (!over) {
        deal.caption = "Deal";
        deal.enabled = true;
        dealPhase = 2;
    }
}

void Game::InsertHighScore() {
    highscores::InsertHighScore(
        highScoreTables, columnCount,
        {settings::SignedText(grandTotal), playerName, ports_.CurrentDate(), ports_.CurrentTime()},
        ports_, appDir);
}

void Game::GameOver() {
    ports_.MessageBox("GAME OVER", kTitle, platform::kStyleExclamation);
    ports_.ShowHighScoreWindow();
    ShowGameFinished();
}

void Game::ShowGameFinished() {
    for (int b = 1; b <= kBoxCount; ++b) box[b].enabled = false;
    for (int p = 1; p <= 5; ++p) card[p].enabled = false;
    deal.caption = "Well Done";
    deal.enabled = false;
}

}  // namespace game
