// Test helper: preloaded into the game (LD_PRELOAD), it makes the end of the
// game's connection to the display stall, as a toolkit's teardown can: on
// X11 where Xlib closes its connection (xcb_disconnect, which XCloseDisplay
// calls), and on Wayland where Qt's client does (wl_display_disconnect).
// The stall lasts for ever; with STALLTEARDOWN_SECONDS set, that many
// seconds, after which the connection is found broken, and the program ends
// as Xlib ends one whose connection broke: with exit(1).
#include <cstdlib>

#include <unistd.h>

struct xcb_connection_t;
struct wl_display;

namespace {
[[noreturn]] void stall() {
    if (const char *seconds = std::getenv("STALLTEARDOWN_SECONDS")) {
        for (unsigned left = unsigned(std::atoi(seconds)); left > 0;)
            left = sleep(left);
        std::exit(1);
    }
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
