// GTK, where Qt's GTK platform theme loads it, keeps a connection of its own
// to the display. When that connection notices the display's loss first,
// GTK says so through GLib's log and ends the process at once (_exit), with
// no word to the game: on X11 in a debug message that GLib shows nobody, on
// Wayland in a message on standard error. The game takes over GLib's log to
// hear that word first; every other message goes on as GLib would write it.
#include <glib.h>

#include <cstring>

namespace {
void (*displayLost)() = nullptr;

// What GDK, GTK's layer under the window system, says right before it ends
// the process for a lost display, on X11 and on Wayland.
bool saysTheDisplayIsLost(const char *message) {
    static const char *const lost[] = {
        "Fatal IO error",                        // X11
        "Error reading events from display",     // Wayland
        "Error flushing display",                // Wayland
        "dispatching to Wayland display",        // Wayland
        "Lost connection to Wayland compositor", // Wayland
    };
    for (const char *words : lost)
        if (std::strstr(message, words))
            return true;
    return false;
}

GLogWriterOutput writeLog(GLogLevelFlags level, const GLogField *fields, gsize count,
                          gpointer userData) {
    const char *domain = nullptr;
    const char *message = nullptr;
    for (gsize i = 0; i < count; ++i) {
        if (fields[i].length >= 0)
            continue; // not a string
        if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0)
            domain = static_cast<const char *>(fields[i].value);
        else if (std::strcmp(fields[i].key, "MESSAGE") == 0)
            message = static_cast<const char *>(fields[i].value);
    }
    if (domain && message && std::strcmp(domain, "Gdk") == 0 && saysTheDisplayIsLost(message))
        displayLost(); // does not return
    return g_log_writer_default(level, fields, count, userData);
}
} // namespace

void hearGtkLoseTheDisplay(void (*onLost)()) {
    displayLost = onLost;
    g_log_set_writer_func(writeLog, nullptr, nullptr);
}
