#pragma once

#include <QString>

class QWidget;

namespace ui {

// Shows the help file `path` in the program's own help window, which does not
// block the game. A second call brings the same window forward (reloading the
// file). A missing or unreadable file opens nothing and says nothing.
void ShowHelpWindow(const QString& path, QWidget* parent);

// The open help window, or nullptr; for tests.
QWidget* CurrentHelpWindow();

}  // namespace ui
