// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WindowSystem.h"

#include <QGuiApplication>

#include <cstring>

#include <wayland-client.h>

namespace rubai {
namespace {

// Whether the compositor announces the protocol through which a program asks it to draw the
// title bar (KDE, sway do; GNOME, Weston do not).
bool compositorOffersTitleBars()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return true; // nothing to ask: leave the title bars as Qt makes them
    bool offered = false;
    const wl_registry_listener listener{
        [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
                *static_cast<bool*>(data) = true;
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}

} // namespace

bool onWayland()
{
    // "wayland", or "wayland-egl" and the like when a reader names a variant.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool titleBarsLeftToTheProgram()
{
    static const bool left = onWayland() && !compositorOffersTitleBars();
    return left;
}

} // namespace rubai
