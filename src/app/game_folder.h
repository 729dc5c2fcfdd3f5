#pragma once

#include <QString>
#include <QStringList>

namespace app {

// <user configuration folder>/FIVELET.INI; the folder is created when missing.
QString SettingsFilePath();

// <user data folder>/fivelet.
QString GameFolderPath();

// Creates the game folder when missing, puts in it every shipped file that is
// missing there (the sounds, the help file, cleared high-score files) and makes
// it the current directory. An existing file is never replaced. A shipped file
// is taken from the first of `dataFolders` that holds it (the installed data),
// else from the copy built into the program. On failure returns false and,
// when `error` is given, a text for the player.
bool PrepareGameFolder(QString* error = nullptr, const QStringList& dataFolders = {});

}  // namespace app
