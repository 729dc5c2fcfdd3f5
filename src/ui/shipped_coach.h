#pragma once

#include <memory>
#include <string>

#include "coach/coach.h"

namespace ui {

// A coach on the solved table the program ships (as a resource); without
// it, a coach that estimates, and `error` says why.
std::unique_ptr<coach::Coach> ShippedCoach(std::string* error = nullptr);

}  // namespace ui
