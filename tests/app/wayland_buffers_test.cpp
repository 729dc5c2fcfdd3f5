#include "app/wayland_buffers.h"

#include <gtest/gtest.h>

namespace {

using app::ChooseWaylandBuffers;
using app::WaylandBuffers;

struct Case {
    const char* platform;
    bool qtVariableSet;
    const char* choice;
    // The answer the callback gives; it has no effect in rows where asksCompositor is false.
    bool compositorDrawsTitleBars;
    WaylandBuffers expected;
    // Whether the callback may run at all: a platform or setting that already decides the matter
    // must not cost a query.
    bool asksCompositor;
};

TEST(WaylandBuffers, ChoiceFollowsPlatformPlayerAndCompositor) {
    const auto shm = WaylandBuffers::kSharedMemory;
    const auto qt = WaylandBuffers::kQtDefault;
    const Case cases[] = {
        // Not Wayland's generic platform: nothing to choose, nobody asked.
        {"xcb", false, "shm", true, qt, false},
        {"offscreen", false, "", true, qt, false},
        {"wayland-egl", false, "shm", true, qt, false},
        // The player's own Qt setting stands, whatever ours says.
        {"wayland", true, "shm", true, qt, false},
        // Ours, in any case and with spaces round it.
        {"wayland", false, "shm", false, shm, false},
        {"wayland", false, " SHM ", false, shm, false},
        {"wayland", false, "opengl", true, qt, false},
        {"wayland", false, "OpenGL", true, qt, false},
        // Unset or unknown: shared memory only where title bars stay.
        {"wayland", false, "", true, shm, true},
        {"wayland", false, "", false, qt, true},
        {"wayland", false, "vulkan", false, qt, true},
    };
    for (const Case& c : cases) {
        bool asked = false;
        const WaylandBuffers got = ChooseWaylandBuffers(
            QString::fromLatin1(c.platform), c.qtVariableSet, QString::fromLatin1(c.choice), [&] {
                // Records the call, so a needless query fails the row even when the result is
                // right.
                asked = true;
                return c.compositorDrawsTitleBars;
            });
        EXPECT_EQ(got, c.expected) << c.platform << " '" << c.choice << "'";
        EXPECT_EQ(asked, c.asksCompositor) << c.platform << " '" << c.choice << "'";
    }
}

TEST(WaylandBuffers, NoCompositorDrawsNoTitleBars) {
    const QByteArray saved = qgetenv("WAYLAND_DISPLAY");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("WAYLAND_DISPLAY", "fivelet-no-such-compositor");
    EXPECT_FALSE(app::CompositorDrawsTitleBars());
    // Without the runtime folder a bare display name cannot be turned into a socket path, a second
    // way for the connection to fail.
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_FALSE(app::CompositorDrawsTitleBars());
    if (saved.isNull())
        qunsetenv("WAYLAND_DISPLAY");
    else
        qputenv("WAYLAND_DISPLAY", saved);
    // If it was unset to begin with, it already is again.
    if (!runtime.isNull()) qputenv("XDG_RUNTIME_DIR", runtime);
}

}  // namespace
