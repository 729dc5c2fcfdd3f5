#pragma once

#include <QString>

class QWidget;

namespace ui {

// Shows the help file `path` in the program's own help window, which does not
// block the game. A second call brings the same window forward. A missing file
// is taken from the copy built into the program, when there is one; an
// unreadable file opens nothing and says nothing. The file is Markdown.
void ShowHelpWindow(const QString& path, QWidget* parent);

// The open help window, or nullptr.
QWidget* CurrentHelpWindow();

}  // namespace ui
