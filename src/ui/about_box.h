#pragma once

#include <QString>

namespace platform {
class CardImages;
}

namespace ui {

// Where the program keeps its files, as the start-up code laid them out;
// the About box shows them. Unset, the box leaves those lines out.
void SetFileLocations(const QString& settingsFile, const QString& gameFolder);

// The About box's text: the version, the licence, where the files live and
// whose card faces are on the table.
QString AboutText(platform::CardImages& images);

}  // namespace ui
