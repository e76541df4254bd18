#include "ending.h"

#include "displaywords.h"
#include "gtkdisplay.h"
#include "session.h"
#include "trace.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Nothing the game says at its end may keep it waiting longer than this.
constexpr auto kMessageLimit = 100ms;

// The trace, while it exists: the one thing the game must not lose on its
// way out, however it goes. Set and cleared on the main thread, read by
// whichever thread hears of the display's loss (Qt's, GTK's).
std::atomic<QueuedTrace *> theTrace = nullptr;

// Asked to end by the session, the game leaves its event loop, from any
// thread, as soon as it has one. The main thread and the thread that hears
// the session's request meet here.
std::mutex appMutex;
QCoreApplication *runningApp = nullptr; // guarded by appMutex

void say(const QString &text) {
    session::writeError("trivarro: " + text.toLocal8Bit().toStdString() + "\n", kMessageLimit);
}

// What puts a message into the player's language; set once, before any
// message, on the main thread.
std::atomic<ending::Translate> translator = nullptr;

// A message in the player's language (from any thread, before, while and
// after the application exists).
QString message(const char *text, std::optional<std::uint64_t> count = {}) {
    if (const ending::Translate translate = translator.load())
        return translate("Messages", text, count);
    return QString(text).replace(QLatin1String("%n"), QString::number(count.value_or(0)));
}

void handOverAll(QueuedTrace &trace) {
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
    //: %n is the number of lines, %1 the size of what waited for the reader. The
    //: trace's reader is whatever takes the game's standard output, a program or a
    //: file (trivarro > trace.txt), never a person.
    if (const auto dropped = trace.dropped())
        say(message(QT_TRANSLATE_N_NOOP("Messages", "trace lines dropped: %n; the trace's reader "
                                                    "fell %1 MiB behind"),
                    dropped)
                .arg(QueuedTrace::kDefaultBound >> 20));
    if (const QueuedTrace::Stop stop = trace.stoppedAt(); stop.line)
        //: %1 is the number of the first trace line not written, %2 the system's
        //: reason, such as "No space left on device".
        say(message(QT_TRANSLATE_NOOP("Messages", "the trace stopped at line %1: %2"))
                .arg(stop.line)
                .arg(QString::fromStdString(stop.reason)));
}

// Whoever comes first to end the game out of its usual way (Qt or GTK,
// noticing on one of their threads that the display has gone, or the
// teardown's watch below) ends it; whoever comes after waits for that end.
bool firstToEnd() {
    static std::atomic_flag claimed; // clear, as C++20 starts it
    return !claimed.test_and_set();
}

// The display's loss ends the game as a close of its window does, its trace
// handed over, but with status 1, and says so once.
[[noreturn]] void endForLostDisplay() {
    if (QueuedTrace *trace = theTrace.load()) {
        handOverAll(*trace);
        reportTrace(*trace);
    }
    //: The display is the display server the window is shown through (X11 or
    //: Wayland), not the monitor.
    say(message(QT_TRANSLATE_NOOP("Messages", "the connection to the display was lost")));
    if (session::endRequested())
        session::endAsRequested();
    std::_Exit(1);
}

[[noreturn]] void waitForTheEnd() {
    for (;;)
        std::this_thread::sleep_for(1h);
}

// Once the game has left its event loop, the window, the connection to the
// display and Qt itself go, which takes some milliseconds. It can stall:
// Qt's Wayland client (6.4 and 6.8) stops its two event threads one after
// the other, and where the first leaves with a read of the connection still
// announced for it, the second waits in that read for ever, and the main
// thread for the second. The window has gone, but the game would never end,
// nor hand over its trace. So a watch waits for the teardown, up to the
// trace's hand-over, and where it takes longer than this, ends the game
// without waiting for the rest of it, as handOver() and exitStatus() would
// have ended it.
constexpr auto kTeardownLimit = 2s;

// Where the teardown stands: the main thread, through it, and the watch,
// once its time is up, each take the turn that comes first.
enum class Teardown { Watched, Finished, Late };
std::atomic<Teardown> teardown = Teardown::Watched;

void watchTeardown() {
    std::this_thread::sleep_for(kTeardownLimit);
    Teardown watched = Teardown::Watched;
    if (!teardown.compare_exchange_strong(watched, Teardown::Late))
        return; // through in time
    if (!firstToEnd())
        waitForTheEnd();
    if (QueuedTrace *trace = theTrace.load()) {
        handOverAll(*trace);
        reportTrace(*trace);
    }
    std::_Exit(ending::exitStatus());
}

// The main thread is through the teardown, unless the watch has begun to end
// the game, which it then finishes.
void teardownFinished() {
    Teardown watched = Teardown::Watched;
    if (!teardown.compare_exchange_strong(watched, Teardown::Finished) && watched == Teardown::Late)
        waitForTheEnd();
}

// Qt's X11 platform ends the program with exit(1) when its connection to the
// X server breaks (Qt 6.4.2 and 6.8.2: QXcbConnection::processXcbEvents, on
// the main thread, and Xlib's default I/O error handler, which Qt's own hands
// on to), while the game plays or as the teardown after it closes the
// connection; nothing else ends the game with exit() before its trace is
// handed over. So an exit handler that finds the trace not yet handed over
// has heard the display go. Registered once the loop runs, it runs before the
// exit handlers and static destructors of everything made until then (Qt's
// own, the window's) and ends the program before they do.
void endIfTheDisplayWent() {
    if (!theTrace.load())
        return; // the game's own end, from main()
    if (!firstToEnd())
        waitForTheEnd();
    endForLostDisplay();
}

// Qt's Wayland platform ends the program at once, with no exit handler, when
// it loses the compositor; it says so first, on each of its threads that
// notices.
bool saysTheDisplayIsLost(const QString &text) {
    return displaywords::qtLostWayland(text.toStdString());
}

// Qt's own handler, which the game's handlers hand messages on to. Set on the main
// thread before the game's handler is installed, and read on whichever
// thread logs (Qt's pool, D-Bus's, Wayland's event reader): atomic, as Qt
// publishes the installed handler through atomics of its own, which a
// checker of the game's threads cannot see.
std::atomic<QtMessageHandler> qtHandler = nullptr;

void watchForLostDisplay(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (!saysTheDisplayIsLost(text) || !theTrace.load()) {
        qtHandler.load()(type, context, text);
        return;
    }
    if (!firstToEnd())
        waitForTheEnd(); // Qt's word has been said once already
    qtHandler.load()(type, context, text);
    endForLostDisplay();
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
// Any thread that logs while the application starts (the main thread, Qt's
// pool, D-Bus's and Wayland's threads) and the main thread, which lets the
// held messages go, meet here. Once they have gone, a message that still
// comes through the holding handler goes out after them, never before.
std::mutex heldMutex;
std::vector<HeldMessage> heldMessages; // guarded by heldMutex
bool holding = false;                  // guarded by heldMutex
bool platformWasChosen = false;        // guarded by heldMutex

QString describe(const char *variable) {
    if (qEnvironmentVariableIsSet(variable))
        return QString::fromLatin1(variable) + QLatin1Char('=') + qEnvironmentVariable(variable);
    //: %1 is the name of a variable of the environment, such as DISPLAY.
    return message(QT_TRANSLATE_NOOP("Messages", "%1 is not set")).arg(QLatin1String(variable));
}

// With heldMutex held.
QString whyNoWindow() {
    QStringList reasons;
    bool unreachable = false;
    for (const HeldMessage &held : heldMessages) {
        if (!held.category.startsWith("qt.qpa"))
            continue;
        const QString text = held.text.section(QLatin1Char('\n'), 0, 0);
        unreachable = unreachable || displaywords::qtFoundNoDisplay(text.toStdString());
        reasons.append(text);
    }
    //: %1 and %2 say what DISPLAY and WAYLAND_DISPLAY are: "DISPLAY=:1", or the
    //: message "%1 is not set". A display is a display server (X11 or Wayland), not
    //: a monitor.
    if (unreachable && !platformWasChosen)
        return message(QT_TRANSLATE_NOOP("Messages", "no display can be reached (%1, %2)"))
            .arg(describe("DISPLAY"), describe("WAYLAND_DISPLAY"));
    QString reason = reasons.join(QLatin1String("; "));
    if (reason.isEmpty())
        reason = message(QT_TRANSLATE_NOOP("Messages", "the window system did not start"));
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        reason += QStringLiteral(" (") + describe("QT_QPA_PLATFORM") + QLatin1Char(')');
    return reason;
}

void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    std::unique_lock lock(heldMutex);
    if (!holding) {
        lock.unlock();
        watchForLostDisplay(type, context, text);
        return;
    }
    //: %1 is the reason: one of the messages "no display can be reached (%1, %2)"
    //: and "the window system did not start", or the window system's own words.
    if (type == QtFatalMsg) {
        say(message(QT_TRANSLATE_NOOP("Messages", "cannot open a window: %1")).arg(whyNoWindow()));
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.category, text});
}
} // namespace

void ending::translateWith(Translate translate) {
    translator = translate;
}

void ending::watch(QueuedTrace &trace) {
    theTrace = &trace;
}

void ending::holdStartupMessages(bool platformChosen) {
    {
        std::lock_guard lock(heldMutex);
        platformWasChosen = platformChosen;
        holding = true;
    }
    qtHandler = qInstallMessageHandler(holdStartupMessage);
}

void ending::applicationStarted(QApplication &app) {
    {
        // A thread that logs meanwhile waits, and its message follows these.
        std::lock_guard lock(heldMutex);
        for (const HeldMessage &message : heldMessages) {
            const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
            qtHandler.load()(message.type, context, message.text);
        }
        heldMessages.clear();
        holding = false;
    }
    qInstallMessageHandler(watchForLostDisplay);
    hearGtkLoseTheDisplay([] {
        if (!firstToEnd())
            waitForTheEnd();
        endForLostDisplay();
    });
    QMetaObject::invokeMethod(
        &app,
        [] { [[maybe_unused]] static const int registered = std::atexit(endIfTheDisplayWent); },
        Qt::QueuedConnection); // once the event loop runs
    {
        std::lock_guard lock(appMutex);
        runningApp = &app;
    }
    if (session::endRequested())
        quitEventLoop();
}

void ending::applicationEnding() {
    {
        std::lock_guard lock(appMutex);
        runningApp = nullptr;
    }
    // (Left to itself: the game's end never waits for it. Where no thread can
    // be had, the game goes on without the watch.)
    try {
        std::thread(watchTeardown).detach();
    } catch (const std::system_error &) {
    }
}

void ending::quitEventLoop() {
    std::lock_guard lock(appMutex);
    // A queued call by name: Qt builds the call and hands it to the main
    // thread under its own lock, so nothing this thread builds is read there.
    if (runningApp)
        QMetaObject::invokeMethod(runningApp, "quit", Qt::QueuedConnection);
}

void ending::handOver(QueuedTrace &trace) {
    teardownFinished();
    handOverAll(trace);
    theTrace = nullptr;
    reportTrace(trace);
}

int ending::exitStatus() {
    if (session::endRequested())
        session::endAsRequested();
    return 0;
}
