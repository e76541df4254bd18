// Test helper: preloaded into the game (LD_PRELOAD), it makes the end of the
// game's connection to the display stall for ever, as a toolkit's teardown
// can: on X11 where Xlib closes its connection (xcb_disconnect, which
// XCloseDisplay calls), on Wayland where Qt's client does
// (wl_display_disconnect). The game still ends, its trace whole.
#include <unistd.h>

struct xcb_connection_t;
struct wl_display;

namespace {
[[noreturn]] void stall() {
    for (;;)
        pause();
}
} // namespace

extern "C" {
void xcb_disconnect(xcb_connection_t *) {
    stall();
}
void wl_display_disconnect(wl_display *) {
    stall();
}
}
