#pragma once

#include <QString>
#include <memory>
#include <string>

#include "coach/coach.h"

namespace ui {

// A coach on the solved table in `file`, by default the one the program
// ships (as a resource); without it, a coach that estimates, and `error`
// says why.
std::unique_ptr<coach::Coach> ShippedCoach(
    const QString& file = QStringLiteral(":/coach/coach.table"), std::string* error = nullptr);

}  // namespace ui
