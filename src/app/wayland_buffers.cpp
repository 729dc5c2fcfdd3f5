#include "app/wayland_buffers.h"

#include <wayland-client.h>

#include <QGuiApplication>
#include <cstring>

namespace app {
namespace {

constexpr char kQtVariable[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
constexpr char kChoiceVariable[] = "FIVELET_WAYLAND_BUFFERS";
// No buffer integration has this name, so Qt keeps to shared memory.
constexpr char kNoIntegration[] = "none";

// Qt says on the terminal that it found no integration of that name; that is
// the point, so those two lines are dropped.
QtMessageHandler previousHandler = nullptr;

void QuietIntegrationHandler(QtMsgType type, const QMessageLogContext& context,
                             const QString& text) {
    const bool wayland = context.category && std::strcmp(context.category, "qt.qpa.wayland") == 0;
    if (type == QtWarningMsg && wayland &&
        (text.startsWith(QLatin1String("Failed to load client buffer integration")) ||
         text.startsWith(QLatin1String("Available client buffer integrations")))) {
        return;
    }
    if (previousHandler != nullptr) previousHandler(type, context, text);
}

void OnGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) *static_cast<bool*>(data) = true;
}

void OnGlobalRemoved(void*, wl_registry*, uint32_t) {}

}  // namespace

WaylandBuffers ChooseWaylandBuffers(const QString& platform, bool qtVariableSet,
                                    const QString& choice,
                                    const std::function<bool()>& compositorDrawsTitleBars) {
    // "wayland-egl" is the player asking for OpenGL by the platform's name.
    if (platform != QLatin1String("wayland") || qtVariableSet) return WaylandBuffers::kQtDefault;
    const QString asked = choice.trimmed().toLower();
    if (asked == QLatin1String("shm")) return WaylandBuffers::kSharedMemory;
    if (asked == QLatin1String("opengl")) return WaylandBuffers::kQtDefault;
    return compositorDrawsTitleBars() ? WaylandBuffers::kSharedMemory : WaylandBuffers::kQtDefault;
}

bool CompositorDrawsTitleBars() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) return false;
    bool offered = false;
    static const wl_registry_listener listener = {OnGlobal, OnGlobalRemoved};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered && offered;
}

WaylandBuffers UseWaylandBuffers() {
    const WaylandBuffers buffers = ChooseWaylandBuffers(
        QGuiApplication::platformName(), qEnvironmentVariableIsSet(kQtVariable),
        qEnvironmentVariable(kChoiceVariable), CompositorDrawsTitleBars);
    if (buffers == WaylandBuffers::kSharedMemory) {
        // Read by Qt when the first window is shown, not before.
        qputenv(kQtVariable, kNoIntegration);
        previousHandler = qInstallMessageHandler(QuietIntegrationHandler);
    }
    return buffers;
}

}  // namespace app
