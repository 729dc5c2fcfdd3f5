#pragma once

// Zoom: the windows at 100, 125, 150, 200, 250 or 300 %, stepped with
// Ctrl+Plus and Ctrl+Minus and reset with Ctrl+0, and remembered in the
// settings file once the player has changed it.

#include <QObject>
#include <QString>
#include <array>

#include "platform/message_box.h"
#include "settings/settings_store.h"

class QAction;
class QWidget;

namespace ui::zoom {

inline constexpr std::array<int, 6> kSteps = {100, 125, 150, 200, 250, 300};
// Key of section configuration; missing until the player first zooms.
inline constexpr char kZoomKey[] = "zoom";

// The step stored in `settings`: 100 when the key is missing or holds
// anything but one of the steps.
int ReadStep(settings::SettingsStore& settings);

// The steps either side of `percent`; the ends stay where they are.
int StepUp(int percent);
int StepDown(int percent);

// Puts the whole program at `percent`: the scale of every window made from
// now on and of every one open now, and the size of the fonts they inherit.
void Apply(int percent);

// Whether `window`, laid out at the zoom in force, would fit its screen's
// available area at `percent`, frame and all.
bool Fits(QWidget* window, int percent);

// Steps the zoom down, without storing it, until `window` fits its screen:
// a step kept from a larger screen must not put the sheet off this one.
void FitToScreen(QWidget* window);

// The zoom keys of a main window, on actions of its own that no menu shows.
// A change is applied to the program and stored in `settings`; a key
// that changes nothing (Ctrl+Plus at the top step) writes nothing. Ctrl+Plus
// goes only to a step whose window fits the screen, and says so when it
// stops short of the top. The window's menus are kept wide enough for their
// texts, shortcuts and arrows at every step.
class ZoomKeys : public QObject {
    Q_OBJECT

  public:
    ZoomKeys(QWidget* window, settings::SettingsStore& settings,
             platform::MessageBoxPort& messages);

    void zoomTo(int percent);
    void zoomIn();

    static constexpr const char* kWouldNotFit = "At %1 % the window would not fit on this screen.";

  private:
    QWidget* window_;
    settings::SettingsStore& settings_;
    platform::MessageBoxPort& messages_;
};

}  // namespace ui::zoom
