#include "startup.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kRuns = 21;
// Pixels that have not changed for this long hold still.
constexpr auto kQuiet = 150ms;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

pid_t spawn(std::vector<std::string> command, const std::vector<std::string> &settings) {
    std::vector<std::string> environment(settings);
    for (char **variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);
    auto pointers = [](std::vector<std::string> &strings) {
        std::vector<char *> list;
        for (std::string &s : strings)
            list.push_back(s.data());
        list.push_back(nullptr);
        return list;
    };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, command[0].c_str(), &actions, nullptr, pointers(command).data(),
                    pointers(environment).data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void stop(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Starts `command`, which writes a line to the descriptor given in place of
// "FD" once it is ready, and returns that line ("" if none comes in 10 s).
std::string startAndRead(std::vector<std::string> command, pid_t &pid) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    for (std::string &argument : command)
        if (argument.find("FD") != std::string::npos)
            argument.replace(argument.find("FD"), 2, std::to_string(fds[1]));
    pid = spawn(command, {});
    close(fds[1]);
    char text[512] = {};
    pollfd ready = {fds[0], POLLIN, 0};
    std::string line;
    if (poll(&ready, 1, 10000) == 1 && read(fds[0], text, sizeof text - 1) > 0)
        line.assign(text, std::strcspn(text, "\n"));
    close(fds[0]);
    return line;
}

// A program of the benchmark's own that it stops when done.
struct Helper {
    ~Helper() {
        if (pid > 0)
            stop(pid);
    }
    pid_t pid = -1;
    std::string address;
};

// An X server of the benchmark's own, on a free display number.
struct Server : Helper {
    Server() {
        const std::string number = startAndRead(
            {"/usr/bin/Xvfb", "-displayfd", "FD", "-noreset", "-screen", "0", "1366x768x24"}, pid);
        if (!number.empty())
            address = ":" + number;
    }
};

// A session bus, as every desktop session has: the one the benchmark runs in,
// or else one of its own. Without one, each Qt program forks at start-up to
// look for one (D-Bus's autolaunch), which a game started on a desktop does
// not, and the larger program pays more for the fork.
struct SessionBus : Helper {
    SessionBus() {
        if (const char *const given = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
            address = given;
        else
            address = startAndRead(
                {"/usr/bin/dbus-daemon", "--session", "--nofork", "--print-address=FD"}, pid);
    }
};

// Watches the X server for a client's top-level window and what is drawn in
// it.
class Watch {
public:
    explicit Watch(const std::string &display) : x(XOpenDisplay(display.c_str())) {
        int error = 0;
        if (!x || !XDamageQueryExtension(x, &damageEvent, &error)) {
            if (x)
                XCloseDisplay(x);
            x = nullptr;
            return;
        }
        XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
        XSync(x, False);
    }
    ~Watch() {
        if (x)
            XCloseDisplay(x);
    }
    bool ok() const { return x != nullptr; }

    // Waits until a window is shown and has been drawn, then until its
    // pixels hold still. Sets the window shown, when it was first drawn and
    // last drawn, and how many rectangles were drawn after the first frame.
    bool waitForWindow(Window &shown, Clock::time_point &first, Clock::time_point &last,
                       int &after) {
        std::set<Window> created;
        shown = 0;
        first = last = {};
        const auto deadline = Clock::now() + 10s;
        while (Clock::now() < deadline) {
            if (!next(deadline))
                continue;
            if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(x)) {
                // Watched from its creation, so no drawing is missed.
                XDamageCreate(x, event.xcreatewindow.window, XDamageReportRawRectangles);
                created.insert(event.xcreatewindow.window);
            } else if (event.type == MapNotify && created.count(event.xmap.window)) {
                shown = event.xmap.window;
            } else if (event.type == damageEvent + XDamageNotify && shown &&
                       reinterpret_cast<XDamageNotifyEvent &>(event).drawable == shown) {
                last = Clock::now();
                if (first == Clock::time_point{})
                    first = last;
                after = 0;
                return waitStill(last, after);
            }
        }
        return false;
    }

    // Waits until nothing has been drawn for a while; `last` is when
    // something last was, and `drawn` counts what was drawn: each damage
    // report is one rectangle, as Qt puts each rectangle it repainted on the
    // screen as one image.
    bool waitStill(Clock::time_point &last, int &drawn) {
        for (;;) {
            if (!next(Clock::now() + kQuiet))
                return true;
            if (event.type == damageEvent + XDamageNotify) {
                last = Clock::now();
                ++drawn;
            }
        }
    }

    void click(Window window, int x0, int y0) {
        int rootX = 0, rootY = 0;
        Window child = 0;
        XTranslateCoordinates(x, window, DefaultRootWindow(x), x0, y0, &rootX, &rootY, &child);
        XTestFakeMotionEvent(x, -1, rootX, rootY, CurrentTime);
        XTestFakeButtonEvent(x, 1, True, CurrentTime);
        XTestFakeButtonEvent(x, 1, False, CurrentTime);
        XSync(x, False);
    }

    // The pointer to the screen's far corner, away from where a new window
    // shows (the top left), as a player's is on the launcher: a button that
    // shows under the pointer is drawn again, lit, after the first frame.
    void pointerAside() {
        XTestFakeMotionEvent(x, -1, DisplayWidth(x, DefaultScreen(x)) - 1,
                             DisplayHeight(x, DefaultScreen(x)) - 1, CurrentTime);
        XSync(x, False);
    }

private:
    // The next event, if one comes before `deadline`.
    bool next(Clock::time_point deadline) {
        while (!XPending(x)) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left <= 0ms)
                return false;
            pollfd readable = {ConnectionNumber(x), POLLIN, 0};
            poll(&readable, 1, int(left.count()) + 1);
        }
        XNextEvent(x, &event);
        return true;
    }

    Display *x = nullptr;
    int damageEvent = 0;
    XEvent event{};
};

struct Startup {
    double firstFrame;
    double still;
    int drawnAfterFirst; // rectangles drawn after the first frame, until still
};

bool startOnce(Watch &watch, const std::vector<std::string> &settings, const char *program,
               Startup &times, Window &window, pid_t &pid) {
    Clock::time_point first, last;
    watch.pointerAside(); // where the last game's clicks left it, over Switch
    const auto start = Clock::now();
    pid = spawn({program}, settings);
    int after = 0;
    if (pid < 0 || !watch.waitForWindow(window, first, last, after))
        return false;
    times = {msBetween(start, first), msBetween(start, last), after};
    return true;
}

// From a click at (x0, y0) in the window until its pixels hold still.
double clickToStill(Watch &watch, Window window, int x0, int y0) {
    const auto start = Clock::now();
    watch.click(window, x0, y0);
    Clock::time_point last = start;
    int drawn = 0;
    watch.waitStill(last, drawn);
    return msBetween(start, last);
}
} // namespace

void printStartupRows() {
    // TRIVARRO_GAME measures another build of the game beside this one's.
    const char *const game =
        std::getenv("TRIVARRO_GAME") ? std::getenv("TRIVARRO_GAME") : TRIVARRO_GAME;
    const char *const minimal = TRIVARRO_MINIMAL;
    const Server server;
    if (server.address.empty()) {
        std::printf("start-up: left out, no X server (Xvfb) to start\n");
        return;
    }
    Watch watch(server.address);
    if (!watch.ok()) {
        std::printf("start-up: left out, the X server has no DAMAGE extension\n");
        return;
    }
    const SessionBus bus;
    std::vector<std::string> settings = {"DISPLAY=" + server.address, "QT_QPA_PLATFORM=xcb"};
    if (!bus.address.empty())
        settings.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus.address);

    // The two programs take turns, each going first in every other pair, and
    // each pair gives a ratio: the machine's load drifts less within a pair
    // than across the run.
    struct Program {
        std::vector<double> first, still, between, drawnAfter;
        void add(const Startup &times) {
            first.push_back(times.firstFrame);
            still.push_back(times.still);
            between.push_back(times.still - times.firstFrame);
            drawnAfter.push_back(times.drawnAfterFirst);
        }
        void print(const char *name) const {
            std::printf("    %-34s%8.1f ms / %8.1f ms / %4.0f in %5.2f ms\n", name, median(first),
                        median(still), median(drawnAfter), median(between));
        }
    } gameRuns, minimalRuns;
    std::vector<double> firstRatio, stillRatio, firstBatch, laterBatch;
    for (int run = 0; run < kRuns; ++run) {
        for (const bool isGame : {run % 2 == 0, run % 2 != 0}) {
            Startup times{};
            Window window = 0;
            pid_t pid = -1;
            if (!startOnce(watch, settings, isGame ? game : minimal, times, window, pid)) {
                std::printf("start-up: the window did not show\n");
                if (pid > 0)
                    stop(pid);
                return;
            }
            (isGame ? gameRuns : minimalRuns).add(times);
            if (isGame) {
                // Switch, Play Again, Switch: where Qt's default font puts them.
                firstBatch.push_back(clickToStill(watch, window, 165, 307));
                clickToStill(watch, window, 165, 347);
                laterBatch.push_back(clickToStill(watch, window, 165, 307));
            }
            stop(pid);
        }
        firstRatio.push_back(gameRuns.first.back() / minimalRuns.first.back());
        stillRatio.push_back(gameRuns.still.back() / minimalRuns.still.back());
    }
    // Between its first frame and its still pixels a window may be drawn
    // again: how many rectangles, and for how long.
    std::printf("start-up on X (Xvfb 1366x768, %s), exec to first frame / to still pixels /\n"
                "rectangles drawn after the first frame, in how long, median of %d:\n",
                bus.address.empty() ? "no session bus" : "a session bus", kRuns);
    gameRuns.print("Trivarro");
    minimalRuns.print("Qt window, one label, one button");
    std::printf("    %-34s%8.2f    / %8.2f\n", "ratio, of each pair", median(firstRatio),
                median(stillRatio));
    std::printf("first 500-game batch of a fresh process, click to still pixels, median of %d: "
                "%8.1f ms; a later one: %8.1f ms\n",
                kRuns, median(firstBatch), median(laterBatch));
}
