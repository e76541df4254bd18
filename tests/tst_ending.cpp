// How the game's start meets its other threads: Qt's messages, held while
// the application starts and let go once it has, logged from several threads
// at once; and GLib's one log writer, which something else in the process
// set before the game started, as a GTK module or a preloaded library may.
// The game starts here as main.cpp starts it; the checks then look at what
// came of it.
#include "displaywords.h"
#include "ending.h"
#include "gtkdisplay.h"
#include "session.h"
#include "trace.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <csignal>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#ifdef Q_OS_UNIX
#include <langinfo.h>
#include <unistd.h>
#endif

#ifdef TRIVARRO_HAS_GLIB
#include <glib.h>

#include <cstring>

#include <dlfcn.h>
#endif

namespace {
using namespace std::chrono_literals;

constexpr int kThreads = 4;

// What reached Qt's own handler (here, the test's): each message's thread and
// number, in the order they arrived.
std::mutex heardMutex;
std::vector<std::pair<int, int>> heard;

void hear(QtMsgType, const QMessageLogContext &, const QString &text) {
    const QStringList words = text.split(QLatin1Char(' '));
    if (words.size() != 4 || words[0] != QLatin1String("thread"))
        return;
    std::lock_guard lock(heardMutex);
    heard.emplace_back(words[1].toInt(), words[3].toInt());
}

// How many messages each thread sent.
int sent[kThreads] = {};

#ifdef TRIVARRO_HAS_GLIB
// The writer set before the game started, and the messages of GDK's that
// reached it.
std::mutex writtenMutex;
std::vector<std::string> gdkWritten;

GLogWriterOutput othersWriter(GLogLevelFlags, const GLogField *fields, gsize count, gpointer) {
    const char *domain = nullptr;
    const char *message = nullptr;
    for (gsize i = 0; i < count; ++i) {
        if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0)
            domain = static_cast<const char *>(fields[i].value);
        else if (std::strcmp(fields[i].key, "MESSAGE") == 0)
            message = static_cast<const char *>(fields[i].value);
    }
    if (domain && message && std::strcmp(domain, "Gdk") == 0) {
        std::lock_guard lock(writtenMutex);
        gdkWritten.emplace_back(message);
    }
    return G_LOG_WRITER_HANDLED;
}
#endif

// Starts the application as the game does, while kThreads threads log
// through Qt all along: from before the messages are held until after they
// have been let go.
void startWhileThreadsLog(int &argc, char *argv[]) {
    qInstallMessageHandler(hear);
    ending::holdStartupMessages(false);
    std::atomic<bool> stop = false;
    std::atomic<int> logged[kThreads] = {};
    // Until each thread has logged `count` more messages than at `since`.
    const auto waitForEach = [&logged](int count, const std::vector<int> &since) {
        for (int t = 0; t < kThreads; ++t)
            while (logged[t] < since[t] + count)
                std::this_thread::sleep_for(1ms);
    };
    const auto now = [&logged] {
        std::vector<int> counts;
        for (const std::atomic<int> &count : logged)
            counts.push_back(count);
        return counts;
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &stop, &logged] {
            for (int n = 0; !stop; ++n) {
                qWarning("thread %d message %d", t, n);
                sent[t] = ++logged[t];
                std::this_thread::sleep_for(50us);
            }
        });
    waitForEach(20, std::vector<int>(kThreads)); // messages to be held
    QueuedTrace trace(-1);                       // (which traces nothing)
    ending::watch(trace);
    {
        QApplication app(argc, argv);
        ending::applicationStarted(app);
        waitForEach(20, now()); // and messages after them
        stop = true;
        for (std::thread &thread : threads)
            thread.join();
        ending::applicationEnding();
        ending::handOver(trace); // (before Qt's teardown, which the test leaves unwatched)
    }
    qInstallMessageHandler(nullptr);
}
} // namespace

class EndingTest : public QObject {
    Q_OBJECT

private slots:
    void heldMessagesArriveOnceInOrder();
    void readsTheToolkitsWords_data();
    void readsTheToolkitsWords();
#ifdef Q_OS_UNIX
    void endRequestHeardFromAnyThread();
    void handsOverWhileTheReaderTakes();
    void saysWhatBecameOfTheTrace_data();
    void saysWhatBecameOfTheTrace();
    void asksForTheLocaleInUtf8_data();
    void asksForTheLocaleInUtf8();
#endif
#ifdef TRIVARRO_HAS_GLIB
    void gdkHeardBesideAnotherWriter_data();
    void gdkHeardBesideAnotherWriter();
#endif
};

// Every message reaches Qt's handler once, each thread's in the order it sent
// them, whether it was held or not.
void EndingTest::heldMessagesArriveOnceInOrder() {
    std::map<int, int> next;
    std::lock_guard lock(heardMutex);
    for (const auto &[thread, number] : heard) {
        QVERIFY2(number == next[thread], qPrintable(QStringLiteral("thread %1: message %2 came "
                                                                   "where %3 was due")
                                                        .arg(thread)
                                                        .arg(number)
                                                        .arg(next[thread])));
        ++next[thread];
    }
    for (int t = 0; t < kThreads; ++t)
        QCOMPARE(next[t], sent[t]);
}

void EndingTest::readsTheToolkitsWords_data() {
    QTest::addColumn<bool>("atStart"); // said at start, else while the game plays
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("heard");
    // Qt's Wayland platform, losing the compositor (6.4.2 and 6.8.2:
    // checkWaylandError; 6.8.2 also blockingReadEvents), each as Qt says it.
    QTest::newRow("compositor gone")
        << false << "The Wayland connection broke. Did the Wayland compositor die?" << true;
    QTest::newRow("a fatal error")
        << false << "The Wayland connection experienced a fatal error: Protocol error" << true;
    QTest::newRow("compositor gone, Qt 6.8's blocking read")
        << false
        << "The Wayland connection broke during blocking read event. Did the Wayland compositor "
           "die?"
        << true;
    QTest::newRow("a fatal error, Qt 6.8's blocking read")
        << false
        << "The Wayland connection experienced a fatal error during blocking read event: "
           "Connection reset by peer"
        << true;
    QTest::newRow("another warning")
        << false << "Wayland does not support QWindow::requestActivate()" << false;
    // Qt at start, finding no display (6.4.2 and 6.8.2).
    QTest::newRow("no X server") << true << "could not connect to display :97" << true;
    QTest::newRow("no compositor")
        << true << "Failed to create wl_display (No such file or directory)" << true;
    QTest::newRow("another reason")
        << true
        << "From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb "
           "platform plugin."
        << false;
}

// The game hears what Qt says of a display it cannot reach or has lost,
// whichever of Qt's ways of saying it Qt takes, and nothing else.
void EndingTest::readsTheToolkitsWords() {
    QFETCH(bool, atStart);
    QFETCH(QString, text);
    QFETCH(bool, heard);
    const std::string words = text.toStdString();
    QCOMPARE(atStart ? displaywords::qtFoundNoDisplay(words) : displaywords::qtLostWayland(words),
             heard);
}

#ifdef Q_OS_UNIX
// The session's request to end lands on whichever thread the system picks
// (here not the main one), and the main thread hears of it, while the
// game's own callback is called once.
void EndingTest::endRequestHeardFromAnyThread() {
    static std::atomic<int> calls;
    session::catchEndRequests([] { ++calls; });
    QVERIFY(!session::endRequested());
    std::thread signalled([] { std::raise(SIGTERM); });
    QTRY_VERIFY(session::endRequested());
    signalled.join();
    QTRY_COMPARE(calls.load(), 1);
}

// Asked to end, the game hands its trace over for as long as the reader
// keeps taking it, however little at a time, and stops waiting only once it
// takes nothing for a moment. (A round in which the machine itself held the
// reader up for such a moment proves nothing, and is played again.)
void EndingTest::handsOverWhileTheReaderTakes() {
    if (!session::endRequested()) { // (as it is after the test above)
        session::catchEndRequests([] {});
        std::raise(SIGTERM);
        QTRY_VERIFY(session::endRequested());
    }
    using Clock = std::chrono::steady_clock;
    enum class Round { GaveUpAfterTheReader, GaveUpBefore, ReaderHeldUp };
    const auto round = [] {
        int ends[2];
        if (pipe(ends) != 0)
            qFatal("no pipe");
        std::atomic<bool> stopped = false;
        Clock::duration longestGap{};
        bool gaveUpAfterTheReader = false;
        {
            QueuedTrace trace(ends[1]);
            for (int n = 0; n < 100'000; ++n) // far more than the reader takes
                trace.line("New Guess: 2");
            std::thread reader([&] {
                char taken[4096];
                Clock::time_point last = Clock::now();
                for (const auto until = last + 150ms; Clock::now() < until;
                     std::this_thread::sleep_for(2ms)) {
                    (void)!read(ends[0], taken, sizeof taken);
                    longestGap = std::max(longestGap, Clock::now() - last);
                    last = Clock::now();
                }
                stopped = true;
            });
            ending::handOver(trace);
            gaveUpAfterTheReader = stopped;
            reader.join();
        }
        close(ends[0]);
        close(ends[1]);
        if (gaveUpAfterTheReader)
            return Round::GaveUpAfterTheReader;
        return longestGap < 40ms ? Round::GaveUpBefore : Round::ReaderHeldUp;
    };
    for (int rounds = 0; rounds < 3; ++rounds) {
        const Round result = round();
        QVERIFY2(result != Round::GaveUpBefore,
                 "stopped handing over while the reader still took the trace");
        if (result == Round::GaveUpAfterTheReader)
            return;
    }
    QSKIP("the machine held the reader up in every round");
}

void EndingTest::saysWhatBecameOfTheTrace_data() {
    QTest::addColumn<int>("bound"); // of the trace's queue, in bytes
    QTest::addColumn<bool>("dropped");
    QTest::newRow("the reader kept up") << int(QueuedTrace::kDefaultBound) << false;
    QTest::newRow("the reader fell behind") << 1000 << true;
}

// Once the trace is handed over, the game says on standard error how many
// lines its reader missed, if any, and says nothing where it missed none.
void EndingTest::saysWhatBecameOfTheTrace() {
    QFETCH(int, bound);
    QFETCH(bool, dropped);
    int ends[2];
    QVERIFY(pipe(ends) == 0);
    QTemporaryFile said;
    QVERIFY(said.open());
    const int standardError = dup(STDERR_FILENO);
    const auto restore = qScopeGuard([&] {
        dup2(standardError, STDERR_FILENO);
        close(standardError);
        close(ends[0]);
    });
    std::uint64_t missed = 0;
    std::thread reader;
    {
        QueuedTrace trace(ends[1], std::size_t(bound));
        for (int n = 0; n < 20'000; ++n) // far more than the pipe holds
            trace.line("New Guess: 2");
        missed = trace.dropped();
        QVERIFY(dup2(said.handle(), STDERR_FILENO) == STDERR_FILENO);
        reader = std::thread([&] {
            char taken[4096];
            while (read(ends[0], taken, sizeof taken) > 0) {
            }
        });
        ending::handOver(trace);
    }
    close(ends[1]);
    reader.join();
    QCOMPARE(missed > 0, dropped);
    const QString expected =
        dropped ? QStringLiteral("trivarro: trace lines dropped: %1; the trace's reader fell 64 "
                                 "MiB behind\n")
                      .arg(missed)
                : QString();
    QFile reread(said.fileName());
    QVERIFY(reread.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLocal8Bit(reread.readAll()), expected);
}

void EndingTest::asksForTheLocaleInUtf8_data() {
    QTest::addColumn<QByteArray>("all");        // LC_ALL; null: unset
    QTest::addColumn<QByteArray>("characters"); // LC_CTYPE; null: unset
    QTest::newRow("LC_ALL=C") << QByteArray("C") << QByteArray("C.UTF-8");
    QTest::newRow("LC_ALL=C beside LC_CTYPE=C") << QByteArray("C") << QByteArray("C");
    QTest::newRow("LC_CTYPE=C, LC_ALL unset") << QByteArray() << QByteArray("C");
    QTest::newRow("LC_CTYPE=C, LC_ALL empty") << QByteArray("") << QByteArray("C");
}

// A locale that writes in another set than UTF-8 (LANG=C, LC_ALL=C) is
// asked for in UTF-8 where it decides the characters: in LC_ALL where that is
// set, which outweighs LC_CTYPE, and in LC_CTYPE where not (an empty LC_ALL
// counts as unset), leaving LC_ALL without a value, so that it does not
// outweigh the player's other categories (LC_MESSAGES: their language).
void EndingTest::asksForTheLocaleInUtf8() {
    QFETCH(QByteArray, all);
    QFETCH(QByteArray, characters);
    const QByteArray locale = std::setlocale(LC_ALL, nullptr);
    const char *const names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    std::vector<std::optional<QByteArray>> before;
    for (const char *name : names)
        before.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                         : std::nullopt);
    const auto restore = qScopeGuard([&] {
        for (std::size_t i = 0; i < std::size(names); ++i)
            before[i] ? qputenv(names[i], *before[i]) : qunsetenv(names[i]);
        std::setlocale(LC_ALL, locale.constData());
    });
    const auto set = [](const char *name, const QByteArray &value) {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    };
    set("LC_ALL", all);
    set("LC_CTYPE", characters);
    qputenv("LANG", "C");

    session::takeUtf8Locale();
    QVERIFY(std::setlocale(LC_ALL, ""));
    QCOMPARE(QByteArray(nl_langinfo(CODESET)), QByteArray("UTF-8"));
    QCOMPARE(qEnvironmentVariableIsEmpty("LC_ALL"), all.isEmpty());
}
#endif

#ifdef TRIVARRO_HAS_GLIB
void EndingTest::gdkHeardBesideAnotherWriter_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("lost");
    // GDK's words for a lost Wayland display, each as GDK writes it.
    QTest::newRow("Wayland, reading") << "Error reading events from display: Broken pipe" << true;
    QTest::newRow("Wayland, flushing") << "Error flushing display: Broken pipe" << true;
    QTest::newRow("Wayland, dispatching")
        << "Error 32 (Broken pipe) dispatching to Wayland display." << true;
    QTest::newRow("Wayland, compositor gone") << "Lost connection to Wayland compositor." << true;
    QTest::newRow("another word") << "Window 0x1 has no frame" << false;
    // A message is text, never a format: what looks like a conversion in it
    // goes on as it stands.
    QTest::newRow("conversions in the text") << "Window %d has %x%% of its frame" << false;
    QTest::newRow("conversions in a loss") << "Error flushing display: 50%d%%x" << true;
}

// The game started although a writer was set before it (GLib aborts a
// process that sets a second), and it still hears GDK's word that the display
// has gone, as GDK's calls, bound at run time, reach it; every message of
// GDK's goes on to that writer too.
void EndingTest::gdkHeardBesideAnotherWriter() {
    QFETCH(QString, message);
    QFETCH(bool, lost);
    static std::atomic<int> losses;
    losses = 0;
    hearGtkLoseTheDisplay([] { ++losses; });
    // Found as a library's call to it is bound: the program's own first.
    const auto logAsGdkDoes =
        reinterpret_cast<void (*)(const gchar *, GLogLevelFlags, const gchar *, const gchar *,
                                  const gchar *, const gchar *, ...)>(
            dlsym(RTLD_DEFAULT, "g_log_structured_standard"));
    QVERIFY(logAsGdkDoes);
    {
        std::lock_guard lock(writtenMutex);
        gdkWritten.clear();
    }
    const QByteArray text = message.toUtf8();
    logAsGdkDoes("Gdk", G_LOG_LEVEL_MESSAGE, __FILE__, G_STRINGIFY(__LINE__), G_STRFUNC, "%s",
                 text.constData());
    QCOMPARE(losses.load(), lost ? 1 : 0);
    std::lock_guard lock(writtenMutex);
    QCOMPARE(gdkWritten, std::vector<std::string>{text.toStdString()});
}
#endif

int main(int argc, char *argv[]) {
    // The game's main thread is Qt's before any other thread logs: it starts
    // Qt's thread pool first.
    QThread::currentThread();
#ifdef TRIVARRO_HAS_GLIB
    g_log_set_writer_func(othersWriter, nullptr, nullptr);
#endif
    startWhileThreadsLog(argc, argv);
    QApplication app(argc, argv);
    EndingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ending.moc"
