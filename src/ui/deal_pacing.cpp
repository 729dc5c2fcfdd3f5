#include "ui/deal_pacing.h"

#include <thread>

namespace ui {

void HoldDealFrame() {
    using Clock = std::chrono::steady_clock;
    // Frames keep to a 4 ms beat: a wake-up that comes late (a busy
    // machine) is made up at the next frame, so a deal lasts what its
    // pictures times the hold say. A deal starts a fresh beat.
    static Clock::time_point due;
    const Clock::time_point now = Clock::now();
    if (due < now - kDealFrameHold) due = now;
    due += kDealFrameHold;
    std::this_thread::sleep_until(due);
}

}  // namespace ui
