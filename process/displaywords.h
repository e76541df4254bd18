#pragma once

#include <string_view>

// The one place where the game reads another library's English words: what
// Qt and GTK say of a display they cannot reach or have lost, where they give
// no other sign of it. (Qt's X11 platform ends the program with exit(), which
// ending.cpp hears.) Each list names the library, where it says the words and
// the versions it was checked against. Words that a later version changes
// show up in the display-loss tests (tests/executable.sh,
// tests/gnome-session.sh) and in the start without a display
// (tests/executable.sh).
namespace displaywords {

// Qt's Wayland platform, once the compositor has gone, warns (qWarning) and
// ends the process with _exit(), which no exit handler outlives: the warning
// starts with one of these. Qt 6.4.2 (checkWaylandError in
// src/client/qwaylanddisplay.cpp) and 6.8.2 (QWaylandDisplay's
// checkWaylandError and blockingReadEvents; the latter adds "during blocking
// read event").
inline constexpr std::string_view qtWaylandLost[] = {
    "The Wayland connection broke",
    "The Wayland connection experienced a fatal error",
};

// GDK, GTK's layer under the window system: a message in GLib's structured
// log and then _exit(1), in GTK 3.24.38 and 3.24.49. On X11 a debug message
// from its Xlib I/O error handler (gdk/x11/gdkmain-x11.c), on Wayland
// g_message (gdk/wayland/gdkeventsource.c). The words stand somewhere in the
// message.
inline constexpr std::string_view gdkLost[] = {
    "Fatal IO error",                        // X11
    "Error reading events from display",     // Wayland
    "Error flushing display",                // Wayland
    "dispatching to Wayland display",        // Wayland
    "Lost connection to Wayland compositor", // Wayland
};

// Qt at start, finding no display to connect to (categories qt.qpa.*): its
// warning starts with one of these. Qt 6.4.2 and 6.8.2: the X11 platform in
// src/plugins/platforms/xcb/qxcbconnection_basic.cpp, the Wayland platform
// in src/client/qwaylanddisplay.cpp.
inline constexpr std::string_view qtNoDisplay[] = {
    "could not connect to display",
    "Failed to create wl_display",
};

} // namespace displaywords
