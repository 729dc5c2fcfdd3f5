#pragma once

#include <optional>
#include <vector>

#include "coach/review.h"
#include "records/events.h"

namespace coach {

// A recorded game's events as the review reads them: the values and columns
// of its start (or of a later values event), each hand's deck, the holds of
// its draws and the box that kept it (an entry taken back by Undo does not
// count). A deck recorded only as far as its hand reaches is completed with
// the cards no draw takes; a deck that is no part of one is left out, and
// the review stops there. The hands not dealt come from the game number.
// None when the events hold no start.
std::optional<ReviewGame> ReviewGameOf(const std::vector<records::Event>& events);

}  // namespace coach
