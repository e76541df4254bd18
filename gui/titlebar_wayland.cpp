#include "titlebar.h"

#include <wayland-client.h>

#include <cstring>

// The compositor draws its clients' title bars where it offers the
// decoration manager (KDE's KWin, wlroots' compositors); GNOME's mutter and
// weston offer none. Asked on a connection of the game's own, which is gone
// again after one round trip.
bool compositorDrawsTitleBars() {
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return false;
    bool offered = false;
    static const wl_registry_listener listener = {
        [](void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
                *static_cast<bool *>(data) = true;
        },
        [](void *, wl_registry *, uint32_t) {},
    };
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}

bool compositorCanBeAsked() {
    return true;
}
