#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

// The one place where the game reads another library's English words: what
// Qt and GTK say of a display they cannot reach or have lost, where they give
// no other sign of it. (Where they give one, the game takes it: Qt's X11
// platform ends the program with exit(), which ending.cpp hears; GDK's X11
// connection ends in Xlib's I/O error handler, which ending_glib.cpp sets.)
// Each list names the library, where it says the words and the versions it
// was checked against. Words that a later version changes show up in the
// display-loss tests (tests/executable.sh, tests/gnome-session.sh) and in the
// start without a display (tests/executable.sh).
namespace displaywords {

// Qt's Wayland platform, once the compositor has gone, warns (qWarning) and
// ends the process with _exit(), which runs no exit handler: the warning
// starts with one of these. Qt 6.4.2 (checkWaylandError in
// src/client/qwaylanddisplay.cpp) and 6.8.2 (QWaylandDisplay's
// checkWaylandError and blockingReadEvents; the latter adds "during blocking
// read event").
inline constexpr std::string_view qtWaylandLost[] = {
    "The Wayland connection broke",
    "The Wayland connection experienced a fatal error",
};

// GDK, GTK's layer under the window system, on Wayland: a message (g_message,
// in GLib's structured log) and then _exit(1), in gdk/wayland/gdkeventsource.c
// of GTK 3.24.38 and 3.24.49. The words stand somewhere in the message.
inline constexpr std::string_view gdkWaylandLost[] = {
    "Error reading events from display",
    "Error flushing display",
    "dispatching to Wayland display",
    "Lost connection to Wayland compositor",
};

// Qt at start, finding no display to connect to (categories qt.qpa.*): its
// warning starts with one of these. Qt 6.4.2 and 6.8.2: the X11 platform in
// src/plugins/platforms/xcb/qxcbconnection_basic.cpp, the Wayland platform
// in src/client/qwaylanddisplay.cpp.
inline constexpr std::string_view qtNoDisplay[] = {
    "could not connect to display",
    "Failed to create wl_display",
};

// Whether `text` starts with one of `words`.
template <std::size_t N>
bool startsWithOneOf(std::string_view text, const std::string_view (&words)[N]) {
    return std::any_of(std::begin(words), std::end(words),
                       [text](std::string_view start) { return text.starts_with(start); });
}

// Whether Qt's Wayland platform, saying `text`, has lost the compositor.
inline bool qtLostWayland(std::string_view text) {
    return startsWithOneOf(text, qtWaylandLost);
}

// Whether GDK, saying `message` on Wayland, has lost the compositor.
inline bool gdkLostWayland(std::string_view message) {
    return std::any_of(std::begin(gdkWaylandLost), std::end(gdkWaylandLost),
                       [message](std::string_view words) {
                           return message.find(words) != std::string_view::npos;
                       });
}

// Whether Qt, saying `text` at start, found no display to connect to.
inline bool qtFoundNoDisplay(std::string_view text) {
    return startsWithOneOf(text, qtNoDisplay);
}

} // namespace displaywords
