// GTK, where Qt's GTK platform theme loads it, keeps a connection of its own
// to the display. When that connection notices the display's loss first,
// GDK says so through GLib's log and ends the process at once (_exit), with
// no word to the game: on X11 in a debug message that GLib shows nobody, on
// Wayland in a message on standard error.
//
// GDK logs in GLib's structured form (g_log_structured_standard), which
// reaches no handler for its log domain, only the process's one log writer.
// That writer is not the game's to take: GLib allows one per process and
// aborts the process when a second is set, so whoever came first (a GTK
// module, a platform theme, a library the player preloads) would have the
// game abort at start. The game instead stands in front of the function GDK
// calls: the program exports its own g_log_structured_standard (the build's
// list of exported symbols names it), which the dynamic linker binds GDK's
// calls to, hears GDK's words there (displaywords.h) and hands every message
// on, unchanged, to GLib's own function. GLib's writer stays free, and a
// writer set by anyone else still gets every message.
#include "displaywords.h"
#include "gtkdisplay.h"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <string_view>

#include <dlfcn.h>

namespace {
// Set on the main thread; called on the thread where GDK notices the loss.
std::atomic<void (*)()> displayLost = nullptr;

bool saysTheDisplayIsLost(std::string_view message) {
    return std::any_of(std::begin(displaywords::gdkLost), std::end(displaywords::gdkLost),
                       [message](std::string_view words) {
                           return message.find(words) != std::string_view::npos;
                       });
}

using LogStructuredStandard = void (*)(const gchar *, GLogLevelFlags, const gchar *, const gchar *,
                                       const gchar *, const gchar *, ...);
} // namespace

extern "C" void g_log_structured_standard(const gchar *domain, GLogLevelFlags level,
                                          const gchar *file, const gchar *line,
                                          const gchar *function, const gchar *format, ...) {
    static const auto glibs =
        reinterpret_cast<LogStructuredStandard>(dlsym(RTLD_NEXT, "g_log_structured_standard"));
    va_list arguments;
    va_start(arguments, format);
    gchar *const message = g_strdup_vprintf(format, arguments);
    va_end(arguments);
    if (domain && std::strcmp(domain, "Gdk") == 0 && saysTheDisplayIsLost(message))
        if (void (*const onLost)() = displayLost.load())
            onLost(); // does not return
    if (glibs)
        glibs(domain, level, file, line, function, "%s", message);
    g_free(message);
}

void hearGtkLoseTheDisplay(void (*onLost)()) {
    displayLost = onLost;
}
