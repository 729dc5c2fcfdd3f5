#pragma once

#include <optional>

#include "coach/coach.h"

namespace game {
class Game;
}

namespace ui {

// The game's sheet as the coach reads it.
coach::Sheet SheetOf(const game::Game& game);

// What the coach is asked about a game: the sheet, the hand, the cards
// already gone and the draws left; nullopt while no hand is on the table.
std::optional<coach::Situation> SituationOf(const game::Game& game);

}  // namespace ui
