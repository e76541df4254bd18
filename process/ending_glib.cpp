// GTK, where Qt's GTK platform theme loads it, keeps a connection of its own
// to the display. When that connection notices the display's loss first,
// GDK (GTK's layer under the window system) ends the process at once
// (_exit), with no word to the game.
//
// On X11 GDK hears the loss in Xlib's I/O error handler, which is the
// process's one: set after GTK has opened its display, the game's handler
// takes the place of GDK's (and of Qt's, whose end the game hears anyway).
// GDK sets its own once, as it makes its first X11 display (GTK 3.24.38 and
// 3.24.49, gdk/x11/gdkmain-x11.c), which Qt's GTK theme does at start.
//
// On Wayland GDK gives no sign but a message in GLib's structured form
// (g_log_structured_standard), which reaches no handler for its log domain,
// only the process's one log writer. That writer is not the game's to take:
// GLib allows one per process and aborts the process when a second is set,
// so whoever came first (a GTK module, a platform theme, a library the
// player preloads) would have the game abort at start. The game instead
// stands in front of the function GDK calls: the program exports its own
// g_log_structured_standard (the build's list of exported symbols names it),
// which the dynamic linker binds GDK's calls to, hears GDK's words there
// (displaywords.h) and hands every message on, unchanged, to GLib's own
// function. GLib's writer stays free, and a writer set by anyone else still
// gets every message.
#include "displaywords.h"
#include "gtkdisplay.h"

#include <glib.h>

#include <atomic>
#include <cstring>

#include <dlfcn.h>

#ifdef TRIVARRO_HAS_XLIB
#include <X11/Xlib.h>
#endif

namespace {
// Set on the main thread; called on the thread where GDK notices the loss.
std::atomic<void (*)()> displayLost = nullptr;

#ifdef TRIVARRO_HAS_XLIB
// Called where an X connection of the process (GDK's, or Qt's where Qt goes
// through Xlib) has broken, in place of GDK's handler, which would end the
// process.
int lostXConnection(Display *) {
    if (void (*const onLost)() = displayLost.load())
        onLost(); // does not return
    return 0;     // Xlib then ends the process with exit(), as Qt's handler would
}
#endif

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
    if (domain && std::strcmp(domain, "Gdk") == 0 && displaywords::gdkLostWayland(message))
        if (void (*const onLost)() = displayLost.load())
            onLost(); // does not return
    if (glibs)
        glibs(domain, level, file, line, function, "%s", message);
    g_free(message);
}

void hearGtkLoseTheDisplay(void (*onLost)()) {
    displayLost = onLost;
#ifdef TRIVARRO_HAS_XLIB
    XSetIOErrorHandler(lostXConnection);
#endif
}
