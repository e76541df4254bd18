// The trace writer against the readers people give it: one that keeps up, one
// that pauses and resumes, one that has gone, and a full disk; on POSIX
// systems, and on Windows (run under wine), where pipes work otherwise.
#include "consoletrace.h"
#include "testpipe.h"
#include "trace.h"
#include "tracelines.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace std::chrono_literals;

namespace {
std::string numbered(int i) {
    return TraceLine::newGuess(i);
}

// Reads a pipe to its end on a thread of its own. However the test ends, a
// failed check included, the pipe's write end is closed and the thread
// joined: declared before the trace that writes to the pipe, it outlives it.
class PipeReader {
public:
    explicit PipeReader(TestPipe &pipe) : pipe(pipe) {}
    ~PipeReader() { finish(); }
    PipeReader(const PipeReader &) = delete;
    PipeReader &operator=(const PipeReader &) = delete;

    void start() {
        thread = std::thread([this] { text = pipe.readAll(); });
    }
    // What the reader got, once the write end is closed.
    const std::string &finish() {
        pipe.closeWriteEnd();
        if (thread.joinable())
            thread.join();
        return text;
    }

private:
    TestPipe &pipe;
    std::string text;
    std::thread thread;
};
} // namespace

class TraceTest : public QObject {
    Q_OBJECT

private slots:
#ifndef _WIN32
    void initTestCase() {
        std::signal(SIGPIPE, SIG_IGN);
    } // as the game does
#endif
    void holdsLinesWhileTheReaderPauses();
    void dropsAndCountsLinesPastItsBound();
    void dropsLinesNobodyCanTake_data();
    void dropsLinesNobodyCanTake();
#ifndef _WIN32 // a file size limit
    void endsAtAFileThatFillsUp();
#endif
    void stopsAtOnceWhileTheReaderPauses();
    void consoleTakesEachLineAsItComes();
};

// A reader that stops reading must not stop the game: line() returns while
// the pipe is full, and once the reader reads again it gets every line, in
// order.
void TraceTest::holdsLinesWhileTheReaderPauses() {
    TestPipe pipe;
    QueuedTrace trace(pipe.writeEnd);
    std::string expected;
    for (int i = 0; i < 20000; ++i) { // about 300 KiB, far more than the pipe holds
        trace.line(numbered(i));
        expected += numbered(i) + '\n';
    }
    QVERIFY(!trace.waitWritten(50ms)); // still waiting for the reader

    std::string received;
    while (received.size() < expected.size()) {
        char buffer[8192];
        const std::size_t n = pipe.read(buffer, sizeof buffer);
        QVERIFY(n > 0);
        received.append(buffer, n);
    }
    QVERIFY(trace.waitWritten(10s));
    QVERIFY(received == expected);
    QCOMPARE(trace.dropped(), 0u);
}

// Past its bound the queue drops new lines and counts them; every line is
// either delivered, in order, or counted, and once the reader catches up new
// lines are taken again.
void TraceTest::dropsAndCountsLinesPastItsBound() {
    TestPipe pipe;
    PipeReader reader(pipe);
    QueuedTrace trace(pipe.writeEnd, 1000);
    constexpr int kLines = 20000; // about 300 KiB against a pipe and 1000 bytes of queue
    for (int i = 0; i < kLines; ++i)
        trace.line(numbered(i));
    const auto dropped = trace.dropped();
    QVERIFY(dropped > 0);

    reader.start();
    QVERIFY(trace.waitWritten(10s));
    trace.line(TraceLine::answer(2));
    QVERIFY(trace.waitWritten(10s));
    const std::string received = reader.finish();

    int count = 0, last = -1;
    std::size_t at = 0;
    for (std::size_t end; (end = received.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = received.substr(at, end - at);
        if (line == TraceLine::answer(2)) {
            QCOMPARE(end + 1, received.size()); // the last line, after the catch-up
            break;
        }
        const TraceLine read = TraceLine::read(line);
        QVERIFY2(read.kind == TraceLine::NewGuess, line.c_str());
        const int number = read.door;
        QVERIFY(number > last);
        last = number;
        ++count;
    }
    QCOMPARE(std::uint64_t(count) + dropped, std::uint64_t(kLines));
    QCOMPARE(trace.dropped(), dropped);
}

void TraceTest::dropsLinesNobodyCanTake_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("stop"); // empty: dropped without a word
    QTest::newRow("reader gone") << "gone" << QString();
#ifndef _WIN32
    QTest::newRow("descriptor closed") << "closed" << QString();
    QTest::newRow("disk full") << "/dev/full"
                               << "No space left on device";
#endif
}

// A reader that has gone, a closed descriptor or a full disk: nothing waits
// for the lines and none counts as overflow. The first two drop them quietly;
// a write that fails for good ends the trace at its first line, and says why.
void TraceTest::dropsLinesNobodyCanTake() {
    QFETCH(QString, output);
    QFETCH(QString, stop);
    TestPipe pipe;
    int fd = pipe.writeEnd;
    if (output == "gone") {
        pipe.closeReadEnd();
    } else {
#ifndef _WIN32
        if (output == "closed") {
            fd = 1000; // a number nothing has open
            QVERIFY(fcntl(fd, F_GETFD) == -1);
        } else {
            fd = open(qPrintable(output), O_WRONLY);
            QVERIFY(fd >= 0);
        }
#endif
    }
    {
        QueuedTrace trace(fd);
        for (int i = 0; i < 1000; ++i)
            trace.line(numbered(i));
        QVERIFY(trace.waitWritten(10s));
        QCOMPARE(trace.dropped(), 0u);
        const QueuedTrace::Stop stopped = trace.stoppedAt();
        QCOMPARE(stopped.line, stop.isEmpty() ? 0u : 1u);
        QCOMPARE(QString::fromStdString(stopped.reason), stop);
    }
#ifndef _WIN32
    if (output.startsWith('/'))
        close(fd);
#endif
}

#ifndef _WIN32
// A file that fills up part way through a line (here a file size limit; a
// full disk does the same): the file keeps whole lines only, the trace ends
// there and says at which line, and lines written once there is room again
// do not follow the gap.
void TraceTest::endsAtAFileThatFillsUp() {
    QTemporaryFile file;
    QVERIFY(file.open());
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &limit) == 0);
    const rlimit unlimited = limit;
    // (However the test ends, the tests after it write files as before.)
    const auto restore = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, SIG_DFL);
    });
    limit.rlim_cur = 1000; // room for 76 lines of 13 bytes and part of the next
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
    {
        QueuedTrace trace(file.handle());
        for (int i = 0; i < 100; ++i)
            trace.line(TraceLine::newGuess(i % 3 + 1));
        QVERIFY(trace.waitWritten(10s));
        QVERIFY(setrlimit(RLIMIT_FSIZE, &unlimited) == 0); // room again
        trace.line(TraceLine::answer(1));
        QVERIFY(trace.waitWritten(10s));
        const QueuedTrace::Stop stopped = trace.stoppedAt();
        QCOMPARE(stopped.line, 77u);
        QCOMPARE(QString::fromStdString(stopped.reason), QStringLiteral("File too large"));
    }
    QFile reread(file.fileName());
    QVERIFY(reread.open(QIODevice::ReadOnly));
    const QByteArray written = reread.readAll();
    QCOMPARE(written.size(), 76 * 13);
    QVERIFY(written.endsWith(TraceLine::newGuess(1) + '\n'));
}
#endif

// Ending the writer with lines still waiting for a paused reader does not
// wait for that reader. The writer is ended on a thread of its own, so that a
// stop that hangs fails the test instead of hanging the suite.
void TraceTest::stopsAtOnceWhileTheReaderPauses() {
    auto pipe = std::make_shared<TestPipe>();
    auto trace = std::make_unique<QueuedTrace>(pipe->writeEnd);
    for (int i = 0; i < 20000; ++i)
        trace->line(numbered(i));
    QVERIFY(!trace->waitWritten(10ms));
    std::promise<void> ended;
    std::future<void> stop = ended.get_future();
    // On a hang the thread is left behind, keeping the pipe it writes to open.
    std::thread([pipe, trace = std::move(trace), ended = std::move(ended)]() mutable {
        trace.reset();
        ended.set_value();
    }).detach();
    QVERIFY2(stop.wait_for(5s) == std::future_status::ready,
             "the writer did not stop while its reader paused");
    pipe->closeWriteEnd();
    QVERIFY(!pipe->readAll().empty());
}

// The web build's trace (ConsoleTrace): each line is in the stream, whole
// and after the one before, by the time line() returns, as the browser's
// console shows a line only once its end has come, and nothing waits in a
// buffer for the next.
void TraceTest::consoleTakesEachLineAsItComes() {
    QTemporaryFile file;
    QVERIFY(file.open());
    std::FILE *stream = std::fopen(file.fileName().toLocal8Bit().constData(), "wb");
    QVERIFY(stream);
    ConsoleTrace trace(stream);
    QByteArray expected;
    for (int i = 0; i < 200; ++i) {
        trace.line(numbered(i));
        expected += numbered(i) + "\n";
        QFile written(file.fileName());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), expected);
    }
    std::fclose(stream);
}

QTEST_APPLESS_MAIN(TraceTest)
#include "tst_trace.moc"
