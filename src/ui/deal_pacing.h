#pragma once

#include <chrono>

namespace ui {

// How long each picture of a deal stays on screen before the next one is
// drawn. Without it a whole Sluggish deal reaches the screen in a blink and
// the dealing speeds look alike; with it Sluggish (405 pictures) takes about
// 1.6 s, Medium about 0.6 s and Flying about 40 ms.
inline constexpr std::chrono::microseconds kDealFrameHold{4000};

// Keeps the picture just drawn on screen until kDealFrameHold has passed
// since the one before. It waits in place: no timer runs and no event is
// taken meanwhile, so the deal stays one handler from the click to the last
// card.
void HoldDealFrame();

// Takes the input that arrived while a deal or draw was being shown and throws
// it away: it was given at cards the player had not yet seen. For the end of
// the deal's handler, which itself took no event.
void DropInputGivenDuringTheDeal();

}  // namespace ui
