#pragma once

#include <QString>
#include <functional>

namespace app {

// How windows reach the compositor on Wayland. Qt's Wayland client starts
// its OpenGL buffer sharing (EGL, the Mesa driver and LLVM: some 55 MB) at the
// first window, although the game draws nothing with OpenGL. Shared memory
// alone is enough for the game; but Qt 6.4 then draws no title bars, so that
// is the default only where the compositor draws them itself.
enum class WaylandBuffers {
    kQtDefault,    // Qt decides: OpenGL buffers, title bars drawn by Qt
    kSharedMemory  // shared memory only; no OpenGL can be started
};

// The choice for this start. `platform` is Qt's platform name; `qtVariableSet`
// says whether the player set QT_WAYLAND_CLIENT_BUFFER_INTEGRATION (that then
// stands); `choice` is FIVELET_WAYLAND_BUFFERS ("shm", "opengl" or anything
// else for the default); `compositorDrawsTitleBars` is asked only when needed.
WaylandBuffers ChooseWaylandBuffers(const QString& platform, bool qtVariableSet,
                                    const QString& choice,
                                    const std::function<bool()>& compositorDrawsTitleBars);

// Whether the compositor offers to draw the windows' title bars (the
// xdg-decoration protocol). A short connection of its own; false when there
// is no Wayland compositor to ask.
bool CompositorDrawsTitleBars();

// Makes the choice for this start and applies it. After the application
// object exists (Qt's platform is known then) and before the first window.
WaylandBuffers UseWaylandBuffers();

}  // namespace app
