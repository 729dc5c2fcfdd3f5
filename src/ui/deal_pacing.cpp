#include "ui/deal_pacing.h"

#include <thread>

namespace ui {

void HoldDealFrame() { std::this_thread::sleep_for(kDealFrameHold); }

}  // namespace ui
