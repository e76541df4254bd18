#include "ending.h"

#include "language.h"
#include "session.h"
#include "trace.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Nothing the game says at its end may keep it waiting longer than this.
constexpr auto kMessageLimit = 100ms;

// The trace, while it exists: the one thing the game must not lose on its
// way out, however it goes.
std::atomic<QueuedTrace *> theTrace = nullptr;

// Asked to end by the session, the game leaves its event loop, from any
// thread, as soon as it has one.
std::mutex appMutex;
QCoreApplication *runningApp = nullptr;

void say(const QString &text) {
    session::writeError("trivarro: " + text.toLocal8Bit().toStdString() + "\n", kMessageLimit);
}

// A message in the player's language (from any thread, before, while and
// after the application exists).
QString message(const char *text) {
    return Language::outsideWindow("Messages", text);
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
    if (const auto dropped = trace.dropped())
        say(message(QT_TRANSLATE_NOOP("Messages",
                                      "%1 trace lines were dropped: the trace's reader fell %2 MiB "
                                      "behind"))
                .arg(dropped)
                .arg(QueuedTrace::kDefaultBound >> 20));
    if (const QueuedTrace::Stop stop = trace.stoppedAt(); stop.line)
        say(message(QT_TRANSLATE_NOOP("Messages", "the trace stopped at line %1: %2"))
                .arg(stop.line)
                .arg(QString::fromStdString(stop.reason)));
}

// Whoever notices first that the display has gone (Qt on one of its
// threads, or GTK) ends the game as after a close of its window, its trace
// handed over, but with status 1, and says so once. Whoever notices after
// waits for that end.
bool endingForLostDisplay() {
    static std::atomic_flag noticed; // clear, as C++20 starts it
    return !noticed.test_and_set();
}

[[noreturn]] void endForLostDisplay() {
    if (QueuedTrace *trace = theTrace.load()) {
        handOverAll(*trace);
        reportTrace(*trace);
    }
    say(message(QT_TRANSLATE_NOOP("Messages", "the connection to the display was lost")));
    if (session::endRequested())
        session::endAsRequested();
    std::_Exit(1);
}

[[noreturn]] void waitForTheEnd() {
    for (;;)
        std::this_thread::sleep_for(1h);
}

// Qt ends the program at once when it loses its display (the X server or the
// Wayland compositor has gone, or the window was killed); it says so first,
// on each of its threads that notices.
bool saysTheDisplayIsLost(const QString &text) {
    return text.startsWith(QLatin1String("The X11 connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

QtMessageHandler qtHandler = nullptr;

void watchForLostDisplay(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (!saysTheDisplayIsLost(text) || !theTrace.load()) {
        qtHandler(type, context, text);
        return;
    }
    if (!endingForLostDisplay())
        waitForTheEnd(); // Qt's word has been said once already
    qtHandler(type, context, text);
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
std::vector<HeldMessage> heldMessages;
bool platformWasChosen = false;

QString describe(const char *variable) {
    if (qEnvironmentVariableIsSet(variable))
        return QString::fromLatin1(variable) + QLatin1Char('=') + qEnvironmentVariable(variable);
    return message(QT_TRANSLATE_NOOP("Messages", "%1 is not set")).arg(QLatin1String(variable));
}

QString whyNoWindow() {
    QStringList reasons;
    bool unreachable = false;
    for (const HeldMessage &held : heldMessages) {
        if (!held.category.startsWith("qt.qpa"))
            continue;
        const QString text = held.text.section(QLatin1Char('\n'), 0, 0);
        unreachable = unreachable ||
                      text.startsWith(QLatin1String("could not connect to display")) ||
                      text.startsWith(QLatin1String("Failed to create wl_display"));
        reasons.append(text);
    }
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
    if (type == QtFatalMsg) {
        say(message(QT_TRANSLATE_NOOP("Messages", "cannot open a window: %1")).arg(whyNoWindow()));
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.category, text});
}
} // namespace

// Where GTK has a connection of its own to the display (Qt's GTK platform
// theme opens one), it may notice the display's loss first, and then ends the
// process at once; what it says first comes to `onLost`. In a file of its
// own, as only a build with GLib has it: ending_glib.cpp or ending_noglib.cpp.
void hearGtkLoseTheDisplay(void (*onLost)());

void ending::watch(QueuedTrace &trace) {
    theTrace = &trace;
}

void ending::holdStartupMessages(bool platformChosen) {
    platformWasChosen = platformChosen;
    qtHandler = qInstallMessageHandler(holdStartupMessage);
}

void ending::applicationStarted(QApplication &app) {
    qInstallMessageHandler(watchForLostDisplay);
    for (const HeldMessage &message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qtHandler(message.type, context, message.text);
    }
    heldMessages.clear();
    hearGtkLoseTheDisplay([] {
        if (!endingForLostDisplay())
            waitForTheEnd();
        endForLostDisplay();
    });
    {
        std::lock_guard lock(appMutex);
        runningApp = &app;
    }
    if (session::endRequested())
        quitEventLoop();
}

void ending::applicationEnding() {
    std::lock_guard lock(appMutex);
    runningApp = nullptr;
}

void ending::quitEventLoop() {
    std::lock_guard lock(appMutex);
    if (runningApp)
        QMetaObject::invokeMethod(runningApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void ending::handOver(QueuedTrace &trace) {
    handOverAll(trace);
    theTrace = nullptr;
    reportTrace(trace);
}

int ending::exitStatus() {
    if (session::endRequested())
        session::endAsRequested();
    return 0;
}
