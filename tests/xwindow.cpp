// Test helper: waits for a top-level window with the given title on the X
// display; then
//   close  asks it to close the way a window manager's close button does (a
//          WM_DELETE_WINDOW message);
//   icons  prints the sizes of the icons it offers the desktop (_NET_WM_ICON),
//          e.g. "16x16 32x32";
//   ping   asks whether it still answers, as a desktop does before offering to
//          kill a program that hangs (_NET_WM_PING), and fails without an
//          answer within SECONDS;
//   click  presses and releases the mouse's left button at X,Y in the window;
//   double does so twice, as a double click;
//   move   moves the pointer to X,Y of the window (which may lie outside it);
//   colour prints the colour the screen shows at X,Y of the window, #rrggbb;
//   key    gives the window the keyboard and presses and releases the keys
//          named (X keysyms: space, Tab; keys held together joined by '+':
//          Control_L+q), in turn, as the keyboard does;
//   gone   waits (up to SECONDS) until no such window is shown any more;
//   frame  prints where the window and its frame lie: X Y WIDTH HEIGHT of the
//          window on the screen, then the frame's LEFT RIGHT TOP BOTTOM;
//   actions prints what the window manager lets the player do with it
//          (_NET_WM_ALLOWED_ACTIONS), e.g. "_NET_WM_ACTION_MOVE ...", and
//          what the window asks it to offer (_MOTIF_WM_HINTS), e.g.
//          "motif:close motif:minimize".
//
// With XWINDOW_CLASS set, only a window of that class (WM_CLASS) counts.
//
//   xwindow wait|close|icons|ping|gone|frame|actions TITLE [SECONDS]
//   xwindow click|double|move|colour TITLE X Y
//   xwindow key TITLE KEYSYM...
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {
// Other clients' windows come and go while this one searches the tree (wine
// makes and drops windows of its own as a program starts): a window gone
// between being listed and being looked at is only not the one looked for.
// Any other error ends the helper, as Xlib's own handler does.
int ignoreVanishedWindows(Display *display, XErrorEvent *error) {
    if (error->error_code == BadWindow)
        return 0;
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "xwindow: X error: %s\n", text);
    std::exit(2);
}

// Whether the window's title is `title`: its ICCCM name, or its EWMH name
// (UTF-8), which is all some windows set (a nested compositor's own).
bool titled(Display *display, Window window, const char *title) {
    char *name = nullptr;
    bool match = false;
    if (XFetchName(display, window, &name) && name) {
        match = std::strcmp(name, title) == 0;
        XFree(name);
    }
    XTextProperty text{};
    if (!match &&
        XGetTextProperty(display, window, &text, XInternAtom(display, "_NET_WM_NAME", False)) &&
        text.value) {
        match = std::strcmp(reinterpret_cast<const char *>(text.value), title) == 0;
        XFree(text.value);
    }
    return match;
}

// Whether the window is of the class that XWINDOW_CLASS names (WM_CLASS's
// class, as in "trivarro"), where it names one: so that a window manager's
// frame that carries the client's title too (mutter 48 draws its frames in a
// process of its own) is not taken for the client's window.
bool ofTheClass(Display *display, Window window) {
    const char *wanted = std::getenv("XWINDOW_CLASS");
    if (!wanted || !*wanted)
        return true;
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return false;
    const bool match = hint.res_class && std::strcmp(hint.res_class, wanted) == 0;
    XFree(hint.res_name);
    XFree(hint.res_class);
    return match;
}

Window findByTitle(Display *display, Window window, const char *title) {
    if (titled(display, window, title) && ofTheClass(display, window))
        return window;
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

XEvent protocolMessage(Display *display, Window window, const char *protocol) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, protocol, False));
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = long(window);
    return event;
}

// The window answers a ping by sending it back to the root window.
bool answersPing(Display *display, Window window, double seconds) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, StructureNotifyMask); // where the answer is sent
    XEvent ping = protocolMessage(display, window, "_NET_WM_PING");
    XSendEvent(display, window, False, NoEventMask, &ping);
    XFlush(display);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && event.xclient.window == root &&
                Atom(event.xclient.data.l[0]) == Atom(ping.xclient.data.l[0]))
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// X,Y of the window on the root window.
XPoint onRoot(Display *display, Window window, int x, int y) {
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                          &child);
    return {short(rootX), short(rootY)};
}

// Moves the pointer to X,Y of the window, and presses and releases the left
// button there `times` times.
void click(Display *display, Window window, int x, int y, int times) {
    const XPoint at = onRoot(display, window, x, y);
    XTestFakeMotionEvent(display, -1, at.x, at.y, CurrentTime);
    for (int i = 0; i < times; ++i) {
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
    }
    XSync(display, False);
}

// The colour the screen shows at X,Y of the window (the root window's
// pixel there, whatever lies over the window), as #rrggbb.
void printColour(Display *display, Window window, int x, int y) {
    const XPoint at = onRoot(display, window, x, y);
    const Window root = DefaultRootWindow(display);
    XImage *image = XGetImage(display, root, at.x, at.y, 1, 1, AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "xwindow: %d,%d is not on the screen\n", x, y);
        std::exit(1);
    }
    XColor colour{};
    colour.pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    XQueryColor(display, DefaultColormap(display, DefaultScreen(display)), &colour);
    std::printf("#%02x%02x%02x\n", colour.red >> 8, colour.green >> 8, colour.blue >> 8);
}

// Where the window and the window manager's frame around it lie on the root
// window: X Y WIDTH HEIGHT of the window, then LEFT RIGHT TOP BOTTOM of the
// frame (_NET_FRAME_EXTENTS; 0 0 0 0 with no window manager).
void printFrame(Display *display, Window window) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    long extents[4] = {};
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4,
                           False, XA_CARDINAL, &type, &format, &count, &left, &data) == Success &&
        data) {
        for (unsigned long i = 0; i < count && i < 4; ++i)
            extents[i] = reinterpret_cast<long *>(data)[i];
        XFree(data);
    }
    std::printf("%d %d %d %d %ld %ld %ld %ld\n", x, y, attributes.width, attributes.height,
                extents[0], extents[1], extents[2], extents[3]);
}

// The actions the window manager allows the window, by name, then the
// functions the window's Motif hints ask the window manager to offer.
void printActions(Display *display, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ALLOWED_ACTIONS", False),
                           0, 64, False, XA_ATOM, &type, &format, &count, &left,
                           &data) == Success &&
        data) {
        for (unsigned long i = 0; i < count; ++i) {
            char *name = XGetAtomName(display, reinterpret_cast<Atom *>(data)[i]);
            std::printf("%s ", name);
            XFree(name);
        }
        XFree(data);
    }
    const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    if (XGetWindowProperty(display, window, motif, 0, 5, False, AnyPropertyType, &type, &format,
                           &count, &left, &data) == Success &&
        data) {
        // flags, functions, decorations, input mode, status; functions count
        // where flags has bit 0.
        const auto *hints = reinterpret_cast<const unsigned long *>(data);
        const char *const functions[] = {"all", "resize", "move", "minimize", "maximize", "close"};
        if (count >= 2 && (hints[0] & 1))
            for (unsigned bit = 0; bit < std::size(functions); ++bit)
                if (hints[1] & (1ul << bit))
                    std::printf("motif:%s ", functions[bit]);
        XFree(data);
    }
    std::printf("\n");
}

// Each name is a key, or keys held together joined by '+' (Control_L+q).
void pressKeys(Display *display, Window window, char **names, int count) {
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    for (int i = 0; i < count; ++i) {
        std::vector<KeyCode> chord;
        std::string rest = names[i];
        for (std::size_t plus; (plus = rest.find('+', 1)) != std::string::npos;) {
            chord.push_back(
                XKeysymToKeycode(display, XStringToKeysym(rest.substr(0, plus).c_str())));
            rest.erase(0, plus + 1);
        }
        chord.push_back(XKeysymToKeycode(display, XStringToKeysym(rest.c_str())));
        for (const KeyCode code : chord)
            XTestFakeKeyEvent(display, code, True, CurrentTime);
        for (auto code = chord.rbegin(); code != chord.rend(); ++code)
            XTestFakeKeyEvent(display, *code, False, CurrentTime);
        XSync(display, False);
    }
}

// Carries out `command` on the display; returns the exit status.
int act(Display *display, const std::string &command, const char *title, double seconds, int argc,
        char **argv) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    auto shown = [&]() -> Window {
        const Window found = findByTitle(display, DefaultRootWindow(display), title);
        return found && isViewable(display, found) ? found : 0;
    };
    if (command == "gone") {
        while (shown()) {
            if (std::chrono::steady_clock::now() > deadline) {
                std::fprintf(stderr, "xwindow: %s is still shown\n", title);
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return 0;
    }
    Window window = 0;
    while (!(window = shown())) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "xwindow: no window titled %s\n", title);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (command == "icons")
        printIconSizes(display, window);
    if (command == "frame")
        printFrame(display, window);
    if (command == "actions")
        printActions(display, window);
    if (command == "close") {
        XEvent event = protocolMessage(display, window, "WM_DELETE_WINDOW");
        XSendEvent(display, window, False, NoEventMask, &event);
        XSync(display, False);
    }
    if (command == "ping" && !answersPing(display, window, seconds)) {
        std::fprintf(stderr, "xwindow: %s does not answer\n", title);
        return 1;
    }
    if (command == "click" || command == "double" || command == "move")
        click(display, window, std::atoi(argv[3]), std::atoi(argv[4]),
              command == "double"  ? 2
              : command == "click" ? 1
                                   : 0);
    if (command == "colour")
        printColour(display, window, std::atoi(argv[3]), std::atoi(argv[4]));
    if (command == "key")
        pressKeys(display, window, argv + 3, argc - 3);
    return 0;
}
} // namespace

int main(int argc, char **argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    const bool known = command == "wait" || command == "close" || command == "icons" ||
                       command == "ping" || command == "gone" || command == "click" ||
                       command == "frame" || command == "key" || command == "actions" ||
                       command == "double" || command == "move" || command == "colour";
    const bool atPoint =
        command == "click" || command == "double" || command == "move" || command == "colour";
    if (argc < 3 || !known || (atPoint && argc != 5)) {
        std::fprintf(stderr, "usage: xwindow wait|close|icons|ping|gone|frame|actions TITLE "
                             "[SECONDS]\n"
                             "       xwindow click|double|move|colour TITLE X Y\n"
                             "       xwindow key TITLE KEYSYM...\n");
        return 2;
    }
    // A ping waits a second unless told otherwise; everything else waits for
    // the window up to 20 seconds.
    const double seconds = argc > 3 && !atPoint ? std::atof(argv[3])
                           : command == "ping"  ? 1.0
                                                : 20.0;
    // A display busy starting up may refuse a client for a moment.
    Display *display = nullptr;
    for (int tries = 0; !display && tries < 20; ++tries) {
        if (tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        display = XOpenDisplay(nullptr);
    }
    if (!display) {
        std::fprintf(stderr, "xwindow: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreVanishedWindows);
    const int status = act(display, command, argv[2], seconds, argc, argv);
    XCloseDisplay(display);
    return status;
}
