#include "doors.h"
#include "fontreadahead.h"
#include "gamewindow.h"
#include "session.h"
#include "trace.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kStandardOutput = 1;
// Nothing the game says at its end may keep it waiting longer than this.
constexpr auto kMessageLimit = 100ms;

// `trivarro --help` and `trivarro --version` answer on standard output and
// end, before anything else: no window, no display, no trace.
const char kHelp[] = R"(Usage: trivarro [--help] [--version] [Qt options such as -stylesheet FILE]

The three-door switching puzzle. A car hides behind one of three doors: pick
a door, see a losing door opened, then switch or stay. The game keeps score
of wins, losses and the win percentage, and can play 500 games in one go
with one strategy.

Keys: 1, 2 and 3 pick a door; Y switches and N stays; Ctrl+N plays again;
Return or Space presses the button with the focus; Ctrl+Q or Ctrl+W quits.

Beside the window the game writes a trace to standard output, and the trace
names the car's door. To keep it out of sight, start the game as
    trivarro > trace.txt

  --help     print this help and exit
  --version  print the version and exit

More in the manual page: man 6 trivarro
)";

bool answersCommandLine(int argc, char *argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kHelp, stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("trivarro %s\n", TRIVARRO_VERSION);
            return true;
        }
    }
    return false;
}

// The trace, once it exists: the one thing the game must not lose on its way
// out, however it goes.
QueuedTrace *theTrace = nullptr;

// Asked to end by the session, the game leaves its event loop, from any
// thread, as soon as it has one.
std::mutex appMutex;
QCoreApplication *runningApp = nullptr;

void quitEventLoop() {
    std::lock_guard lock(appMutex);
    if (runningApp)
        QMetaObject::invokeMethod(runningApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void say(const std::string &text) {
    session::writeError("trivarro: " + text + "\n", kMessageLimit);
}

// The window has gone. Like a pager's input, the trace is handed over whole,
// however long its reader takes; but when the session asks the game to end,
// the reader gets what it takes as it comes, and the game stops waiting once
// it takes nothing for a moment, or at the latest after half a second.
void handOver(QueuedTrace &trace) {
    while (!session::endRequested() && !trace.waitWritten(100ms)) {
    }
    if (!session::endRequested())
        return;
    const auto deadline = Clock::now() + 500ms;
    for (std::size_t left = trace.waiting(); Clock::now() < deadline && !trace.waitWritten(50ms);) {
        const std::size_t now = trace.waiting();
        if (now == left)
            return;
        left = now;
    }
}

// What became of the trace, if not all of it reached the reader.
void reportTrace(const QueuedTrace &trace) {
    if (const auto dropped = trace.dropped())
        say(std::to_string(dropped) + " trace lines were dropped: the trace's reader fell " +
            std::to_string(QueuedTrace::kDefaultBound >> 20) + " MiB behind");
    if (const QueuedTrace::Stop stop = trace.stoppedAt(); stop.line)
        say("the trace stopped at line " + std::to_string(stop.line) + ": " + stop.reason);
}

// Qt ends the program at once when it loses its display (the X server or the
// Wayland compositor has gone, or the window was killed); it says so first.
// The game hears that, and ends as after a close of its window, its trace
// handed over, but with status 1.
bool saysTheDisplayIsLost(const QString &text) {
    return text.startsWith(QLatin1String("The X11 connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

QtMessageHandler qtHandler = nullptr;

void watchForLostDisplay(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    qtHandler(type, context, text);
    if (!saysTheDisplayIsLost(text) || !theTrace)
        return;
    handOver(*theTrace);
    reportTrace(*theTrace);
    say("the connection to the display was lost");
    if (session::endRequested())
        session::endAsRequested();
    std::_Exit(1);
}

// Qt cannot run without a window system and says so with a fatal error, a
// core dump and advice to reinstall. Messages from the start of the
// application are held back; if it fails, the player gets one line that says
// what is wrong: that no display can be reached, or else Qt's own reason.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
bool platformChosen = false; // by -platform or QT_QPA_PLATFORM

std::string describe(const char *variable) {
    std::string text(variable);
    if (qEnvironmentVariableIsSet(variable))
        text.append("=").append(qEnvironmentVariable(variable).toStdString());
    else
        text.append(" is not set");
    return text;
}

std::string whyNoWindow() {
    QStringList reasons;
    bool unreachable = false;
    for (const HeldMessage &message : heldMessages) {
        if (!message.category.startsWith("qt.qpa"))
            continue;
        const QString text = message.text.section(QLatin1Char('\n'), 0, 0);
        unreachable = unreachable ||
                      text.startsWith(QLatin1String("could not connect to display")) ||
                      text.startsWith(QLatin1String("Failed to create wl_display"));
        reasons.append(text);
    }
    if (unreachable && !platformChosen)
        return "no display can be reached (" + describe("DISPLAY") + ", " +
               describe("WAYLAND_DISPLAY") + ")";
    std::string reason = reasons.join(QLatin1String("; ")).toStdString();
    if (reason.empty())
        reason = "the window system did not start";
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        reason += " (" + describe("QT_QPA_PLATFORM") + ")";
    return reason;
}

void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type == QtFatalMsg) {
        say("cannot open a window: " + whyNoWindow());
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.category, text});
}

void releaseStartupMessages() {
    qInstallMessageHandler(watchForLostDisplay);
    for (const HeldMessage &message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qtHandler(message.type, context, message.text);
    }
    heldMessages.clear();
}

// The window's icon comes in six sizes, which take longer to load than the
// window takes to build: so it is loaded and handed to the desktop once the
// window's first frame is on the screen.
class IconAfterFirstFrame : public QObject {
public:
    static constexpr auto kIconDelay = 100ms;

    explicit IconAfterFirstFrame(QWidget &window) : window(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::UpdateRequest) {
            window.removeEventFilter(this);
            // Once this frame is on the screen and the window system has
            // settled (it exposes a new window more than once).
            QTimer::singleShot(kIconDelay, this, &IconAfterFirstFrame::load);
        }
        return false;
    }

private:
    void load() {
        QIcon icon;
        const QDir icons(QStringLiteral(":/icons"));
        for (const QString &file : icons.entryList())
            icon.addFile(icons.filePath(file));
        QApplication::setWindowIcon(icon);
    }

    QWidget &window;
};

// Qt paints a large area, such as a door, on the threads of its global pool,
// which it starts the first time it needs them: in the middle of the first
// frame. Started now, they are ready by then, started while the application
// connects to the display; the first of them reads the fonts ahead.
void warmPaintThreads(QThreadPool &pool) {
    for (int i = 0; i < pool.maxThreadCount(); ++i)
        pool.start([] {});
}

// Builds the window and plays until it closes or the session asks the game
// to end.
void play(int argc, char *argv[], QueuedTrace &trace) {
    for (int i = 1; i < argc; ++i)
        platformChosen = platformChosen || qstrcmp(argv[i], "-platform") == 0;
    platformChosen = platformChosen || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    QThreadPool &pool = *QThreadPool::globalInstance();
    FontReadAhead fonts(pool);
    warmPaintThreads(pool);
    qtHandler = qInstallMessageHandler(holdStartupMessage);
    QApplication app(argc, argv);
    releaseStartupMessages();
    fonts.finish(); // before the window measures its first text
    {
        std::lock_guard lock(appMutex);
        runningApp = &app;
    }
    if (session::endRequested())
        quitEventLoop();

    // The desktop matches the window to its launcher and shows the same icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.trivarro.Trivarro"));
    RandomDoors doors;
    GameWindow m(doors, trace);
    m.show();
    IconAfterFirstFrame icon(m);
    app.exec();

    std::lock_guard lock(appMutex);
    runningApp = nullptr;
} // the window and the display connection are gone from here on
} // namespace

int main(int argc, char *argv[]) {
    if (answersCommandLine(argc, argv))
        return std::fflush(stdout) == 0 ? 0 : 1;
    session::keepStandardStreamsOpen();
    session::catchEndRequests(quitEventLoop);
    {
        QueuedTrace trace(kStandardOutput);
        theTrace = &trace;
        play(argc, argv, trace);
        handOver(trace);
        theTrace = nullptr;
        reportTrace(trace);
    } // the writer stops here: nothing more is written to the trace
    if (session::endRequested())
        session::endAsRequested();
    return 0;
}
