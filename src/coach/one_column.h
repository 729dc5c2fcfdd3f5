#pragma once

#include <cstdint>

#include "coach/final_values.h"
#include "coach/future_table.h"

namespace coach {

// The worth of each finished hand on a one-column sheet: the best over the
// open boxes of its score, the bonus it completes and the future value of
// the sheet it leaves.
void OneColumnFinalValues(const ScoreTable& scores, const FutureTable& future, int openSet,
                          int32_t subtotal, FinalValues& out);

}  // namespace coach
