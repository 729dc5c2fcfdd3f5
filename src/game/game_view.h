#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/box_score.h"
#include "game/sorted_hand.h"

namespace game {

// The 16-colour palette entries the sheet uses, as 0xRRGGBB.
inline constexpr uint32_t kWhite = 0xFFFFFF;
inline constexpr uint32_t kBlack = 0x000000;
inline constexpr uint32_t kLightGrey = 0xC0C0C0;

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

// Everything the main window shows of the game, named after its controls;
// 1-based arrays ([0] unused). The window copies it into its widgets after
// every handler.
struct GameView {
    ButtonState deal{"Deal", false};
    std::string playerCaption;  // player(0)
    std::array<PictureState, kHandSize + 1> card{};
    std::array<PanelState, kBoxCount + 1> box{};
    std::array<PanelState, kColumnCount + 1> subtotal{};
    std::array<PanelState, kColumnCount + 1> needed{};
    std::array<PanelState, kColumnCount + 1> bonus{};
    std::array<PanelState, kColumnCount + 1> total1{};
    std::array<PanelState, kColumnCount + 1> total2{};
    PanelState grandtot;
    std::array<bool, kColumnCount + 1> numcolumnsChecked{};
    std::array<bool, 8> cbackChecked{};
    std::array<bool, 6> dspeedChecked{};
    bool soundChecked = false;
};

}  // namespace game
