#pragma once

#include <QString>
#include <QStringList>

namespace app {

// <user configuration folder>/FIVELET.INI; the folder is created when missing.
QString SettingsFilePath();

// <user data folder>/fivelet; empty when there is no user data folder at all
// (neither XDG_DATA_HOME nor HOME set).
QString GameFolderPath();

// Creates the game folder when missing, puts in it every shipped file that is
// missing there (the sounds, the help file, cleared high-score files) and makes
// it the current directory. An existing file is never replaced, unless it is a
// shipped file's start only, as a full disk leaves it. A shipped file is taken
// from the first of `dataFolders` that holds it (the installed data), else from
// the copy built into the program. On failure returns false and, when `error`
// is given, a text for the player naming each file, its folder and the reason.
// `usable` tells whether the game works in the folder; when it does not, nothing
// may be written for the run, since the current folder is not the game's.
bool PrepareGameFolder(QString* error = nullptr, const QStringList& dataFolders = {},
                       bool* usable = nullptr);

}  // namespace app
