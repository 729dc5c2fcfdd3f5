#pragma once

#include <QString>

namespace ui {

// The score sheet's rows as the table's labels name them: "Tens" for row 1
// .. "Chance" for row 13; empty outside.
QString RowName(int row);

// "Flush x2": the row and the column of box `box` (1..39).
QString BoxName(int box);

}  // namespace ui
