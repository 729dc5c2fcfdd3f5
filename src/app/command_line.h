#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace app {

// The version the build was made from, "2.2" for example.
QString ProgramVersion();

// Call before the application object exists. A request for the version or the
// usage opens no window, and without a display an argument still gets its
// answer, so in those cases the toolkit is started without a screen (unless a
// platform was named).
void PrepareForCommandLine(int argc, char** argv);

// Reads the arguments left once the toolkit has taken its own options
// (-platform, -style, ...). No arguments: nothing is printed and the game
// starts. --version and --help print their text and give exit status 0;
// anything else is refused with the usage and exit status 2; toolkit options
// alone where there is no display give exit status 1. Returns the exit status
// when the program is to stop here.
std::optional<int> HandleCommandLine(const QStringList& arguments);

}  // namespace app
