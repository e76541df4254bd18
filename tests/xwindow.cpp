// Test helper: waits for a top-level window with the given title on the X
// display; then with "close" asks it to close the way a window manager's
// close button does (a WM_DELETE_WINDOW message), and with "icons" prints the
// sizes of the icons it offers the desktop (_NET_WM_ICON), e.g. "16x16 32x32".
//
//   xwindow wait|close|icons TITLE [SECONDS]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {
Window findByTitle(Display *display, Window window, const char *title) {
    char *name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        const bool match = std::strcmp(name, title) == 0;
        XFree(name);
        if (match)
            return window;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i)
            found = findByTitle(display, children[i], title);
        if (children)
            XFree(children);
    }
    return found;
}

void printIconSizes(Display *display, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char *data = nullptr;
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    if (XGetWindowProperty(display, window, icon, 0, 1L << 24, False, XA_CARDINAL, &type, &format,
                           &count, &left, &data) == Success &&
        data) {
        // Format-32 data comes as longs: width, height, then width * height pixels.
        const auto *words = reinterpret_cast<const unsigned long *>(data);
        for (unsigned long at = 0; at + 2 <= count; at += 2 + words[at] * words[at + 1])
            std::printf("%lux%lu ", words[at], words[at + 1]);
        XFree(data);
    }
    std::printf("\n");
}

bool isViewable(Display *display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}
} // namespace

int main(int argc, char **argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (argc < 3 || (command != "wait" && command != "close" && command != "icons")) {
        std::fprintf(stderr, "usage: xwindow wait|close|icons TITLE [SECONDS]\n");
        return 2;
    }
    const double seconds = argc > 3 ? std::atof(argv[3]) : 20.0;
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xwindow: no X display\n");
        return 2;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    Window window = 0;
    while (!(window = findByTitle(display, DefaultRootWindow(display), argv[2])) ||
           !isViewable(display, window)) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "xwindow: no window titled %s\n", argv[2]);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (command == "icons")
        printIconSizes(display, window);
    if (command == "close") {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return 0;
}
