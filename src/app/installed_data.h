#pragma once

#include <QStringList>

namespace app {

// The folders that may hold the game's installed data files (sounds, help),
// in the order to look in: the one at the same place relative to the program
// as in the install layout, so that an unpacked copy anywhere finds its own,
// then the one the build was configured to install into.
// Needs the application object.
QStringList InstalledDataFolders();

}  // namespace app
