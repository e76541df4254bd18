#include "doors.h"
#include "gamewindow.h"
#include "trace.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QIcon>
#include <QSocketNotifier>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {
using namespace std::chrono_literals;

// Started with standard input, output or error closed, the first file the
// program opens (the display connection, say) would take that number, and the
// trace would be written into it. Point any closed one at /dev/null instead.
void keepStandardStreamsOpen() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) == -1) {
            const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
            if (opened != fd && opened > 2)
                close(opened);
        }
    }
}

// Asked to end by the session (SIGINT, SIGTERM, SIGHUP), the game closes its
// window through the event loop, hands the trace reader what it takes in a
// moment, and then dies of that same signal, as the session expects. The
// handler only notes the signal and wakes the event loop through a pipe.
volatile std::sig_atomic_t endingSignal = 0;
int signalPipe[2] = {-1, -1};

extern "C" void noteEndingSignal(int signal) {
    endingSignal = signal;
    const char byte = 0;
    (void)!write(signalPipe[1], &byte, 1);
}

void catchEndingSignals() {
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals keep their default action: the game still ends
    struct sigaction action = {};
    action.sa_handler = noteEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // A shell starts background jobs with SIGINT ignored; the game ends on it
    // all the same. An ignored SIGHUP is the user's choice (nohup) and stays.
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    struct sigaction hangup = {};
    if (sigaction(SIGHUP, nullptr, &hangup) == 0 && hangup.sa_handler != SIG_IGN)
        sigaction(SIGHUP, &action, nullptr);
    // A trace reader that goes away must not end the game: the write fails
    // and the line is dropped instead.
    std::signal(SIGPIPE, SIG_IGN);
}

// Qt cannot run without a display and says so with a fatal error, a core dump
// and advice to reinstall. Messages from the start of the application are held
// back; if it fails, the player gets one line that says what is wrong.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

QByteArray describe(const char *variable) {
    return qEnvironmentVariableIsSet(variable) ? variable + QByteArray("=") + qgetenv(variable)
                                               : variable + QByteArray(" is not set");
}

void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "trivarro: cannot open a window: no display can be reached (%s, %s)\n",
                     describe("DISPLAY").constData(), describe("WAYLAND_DISPLAY").constData());
        _exit(1);
    }
    heldMessages.push_back({type, context.category, text});
}

void releaseStartupMessages(QtMessageHandler previous) {
    qInstallMessageHandler(previous);
    for (const HeldMessage &message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

void reportDroppedLines(const QueuedTrace &trace) {
    if (const auto dropped = trace.dropped())
        std::fprintf(stderr,
                     "trivarro: %llu trace lines were dropped: the trace's reader fell %zu MiB "
                     "behind\n",
                     static_cast<unsigned long long>(dropped), QueuedTrace::kDefaultBound >> 20);
}
} // namespace

int main(int argc, char *argv[]) {
    keepStandardStreamsOpen();
    catchEndingSignals();
    QueuedTrace trace(STDOUT_FILENO);
    {
        const QtMessageHandler previous = qInstallMessageHandler(holdStartupMessage);
        QApplication app(argc, argv);
        releaseStartupMessages(previous);
        QSocketNotifier signalled(QSocketNotifier::Read);
        if (signalPipe[0] >= 0) {
            signalled.setSocket(signalPipe[0]);
            signalled.setEnabled(true);
            QObject::connect(&signalled, &QSocketNotifier::activated, &app,
                             &QCoreApplication::quit);
        }

        // The desktop matches the window to its launcher and shows the same icon.
        QGuiApplication::setDesktopFileName(QStringLiteral("org.trivarro.Trivarro"));
        QIcon icon;
        const QDir icons(QStringLiteral(":/icons"));
        for (const QString &file : icons.entryList())
            icon.addFile(icons.filePath(file));
        QApplication::setWindowIcon(icon);
        RandomDoors doors;
        GameWindow m(doors, trace);
        m.show();
        app.exec();
    } // the window and the display connection are gone from here on

    // Like a pager's input, the trace is handed over whole before the game
    // ends, however long its reader takes; a signal cuts that short.
    while (!endingSignal && !trace.waitWritten(100ms)) {
    }
    if (const int signal = endingSignal) {
        // Asked to end: the reader gets what it takes as it comes, and the
        // game stops waiting once it takes nothing for a moment.
        for (std::size_t left = trace.waiting(); !trace.waitWritten(50ms);) {
            const std::size_t now = trace.waiting();
            if (now == left)
                break;
            left = now;
        }
        reportDroppedLines(trace);
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    reportDroppedLines(trace);
    return 0;
}
