#pragma once

#include <QString>

namespace platform {

// <user configuration folder>/FIVELET.INI; the folder is created when missing.
QString SettingsFilePath();

// <user data folder>/fivelet.
QString GameFolderPath();

// Creates the game folder when missing, puts in it every shipped file that is
// missing there (the sounds, the help file, cleared high-score files) and makes
// it the current directory. An existing file is never replaced. On failure
// returns false and, when `error` is given, a text for the player.
bool PrepareGameFolder(QString* error = nullptr);

}  // namespace platform
