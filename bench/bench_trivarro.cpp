// Times what a player waits for: a game by hand and a 500-game batch, each
// from the click until the window is idle with its new state painted. Also
// reports resident memory after batches, and with --soak, whether time per
// game and memory stay flat over 10,000 hand games and 100 batches.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise; run
// it through tests/a11y-session.sh to measure with a screen reader's
// accessibility bus listening.
#include "doors.h"
#include "gamewindow.h"
#include "startup.h"
#include "trace.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;

// Counts every event the application delivers, so that "idle" can be told:
// a round of event processing that delivers nothing.
class EventCounter : public QObject {
public:
    bool eventFilter(QObject *, QEvent *) override {
        ++events;
        return false;
    }
    long events = 0;
};

EventCounter *counter = nullptr;

void settle() {
    long before = 0;
    do {
        before = counter->events;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } while (counter->events != before);
}

double medianMs(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

long residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

class Bench {
public:
    explicit Bench(int traceFd) : trace(traceFd), window(doors, trace) {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::fprintf(stderr, "the window was not shown\n");
        settle();
    }

    void click(const char *name) {
        auto *button = window.findChild<QPushButton *>(QLatin1String(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Seconds from the click to idle.
    template <typename Steps> double timed(Steps steps) {
        const auto start = Clock::now();
        steps();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    double handGame(int round) {
        return timed([&] {
            click(round % 3 == 0 ? "door1" : round % 3 == 1 ? "door2" : "door3");
            settle();
            click(round % 2 ? "switchYes" : "switchNo");
            settle();
            click("playAgainBtn");
            settle();
        });
    }

    double batch(const char *button) {
        const double ms = timed([&] {
            click(button);
            settle();
        });
        click("playAgainBtn");
        settle();
        return ms;
    }

    RandomDoors doors;
    QueuedTrace trace;
    GameWindow window;
};

// A batch's time with the trace going into a pipe: once with a reader that
// reads all the time, once with a reader that has stopped reading (a pager
// nobody scrolls). The window must not wait for either.
void pipedBatches(double handMs) {
    constexpr int kRuns = 21;
    for (const bool reading : {true, false}) {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        std::atomic<bool> done = false;
        std::thread reader([&] {
            char buffer[65536];
            while (reading && read(fds[0], buffer, sizeof buffer) > 0) {
            }
            while (!done)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        std::vector<double> samples;
        {
            Bench bench(fds[1]);
            bench.batch("autoYBtn");
            for (int i = 0; i < kRuns; ++i)
                samples.push_back(bench.batch("autoYBtn"));
        }
        close(fds[1]);
        done = true;
        reader.join();
        close(fds[0]);
        std::printf("500-game batch to idle, Switch, trace on a pipe, %s, median of %d: %8.3f ms  "
                    "(%.2f hand games)\n",
                    reading ? "reader keeps up" : "reader paused  ", kRuns, medianMs(samples),
                    medianMs(samples) / handMs);
    }
}

// What a reader that never reads costs: the trace of far more batches than
// the queue holds, and the memory the game then keeps.
void pausedReaderAtItsBound() {
    int fds[2];
    if (pipe(fds) != 0)
        return;
    const long before = residentKiB();
    std::uint64_t dropped = 0;
    {
        QueuedTrace trace(fds[1]);
        constexpr int kBatches = 6000; // about 110 MiB of trace
        for (int batch = 0; batch < kBatches; ++batch)
            for (int game = 0; game < GameWindow::kBatchGames; ++game) {
                trace.line("Removed: 2");
                trace.line("New Guess: 3");
                trace.line("New Guess: 3");
            }
        dropped = trace.dropped();
        std::printf("trace of %d batches, reader paused: %ld KiB more resident memory, %llu lines "
                    "dropped past the %zu MiB bound\n",
                    kBatches, residentKiB() - before, static_cast<unsigned long long>(dropped),
                    QueuedTrace::kDefaultBound >> 20);
    }
    close(fds[0]);
    close(fds[1]);
}

void soak(Bench &bench) {
    constexpr int kBlocks = 10;
    constexpr int kGamesPerBlock = 1000;
    constexpr int kBatchesPerBlock = 10;
    std::printf("\nstability: %d hand games and %d batches, by block\n", kBlocks * kGamesPerBlock,
                kBlocks * kBatchesPerBlock);
    std::printf("%8s %16s %16s %12s\n", "block", "hand game ms", "batch ms", "RSS KiB");
    for (int block = 1; block <= kBlocks; ++block) {
        std::vector<double> games, batches;
        for (int i = 0; i < kGamesPerBlock; ++i)
            games.push_back(bench.handGame(i));
        for (int i = 0; i < kBatchesPerBlock; ++i)
            batches.push_back(bench.batch(i % 2 ? "autoYBtn" : "autoNBtn"));
        std::printf("%8d %16.3f %16.3f %12ld\n", block, medianMs(games), medianMs(batches),
                    residentKiB());
        std::fflush(stdout);
    }
}
} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool withSoak = argc > 1 && std::strcmp(argv[1], "--soak") == 0;
    if (argc > 1 && std::strcmp(argv[1], "--startup") == 0) {
        printStartupRows();
        return 0;
    }
    QApplication app(argc, argv);
    EventCounter events;
    counter = &events;
    app.installEventFilter(&events);

    if (!qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        (void)QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);

    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    Bench bench(devNull);
    constexpr int kHandRuns = 41;
    constexpr int kBatchRuns = 21;
    // One batch of each kind first, so that neither pays for first use.
    bench.batch("autoYBtn");
    bench.batch("autoNBtn");
    const long afterOne = residentKiB();

    std::vector<double> hand, switching, staying;
    for (int i = 0; i < kHandRuns; ++i)
        hand.push_back(bench.handGame(i));
    for (int i = 0; i < kBatchRuns; ++i) {
        switching.push_back(bench.batch("autoYBtn"));
        staying.push_back(bench.batch("autoNBtn"));
    }
    for (int i = 2 + 2 * kBatchRuns; i < 50; ++i)
        bench.batch(i % 2 ? "autoYBtn" : "autoNBtn");
    const long afterFifty = residentKiB();

    const double handMs = medianMs(hand);
    std::printf("platform %s, accessibility %s\n", qPrintable(QApplication::platformName()),
                QAccessible::isActive() ? "on" : "off");
    std::printf("hand game to idle (pick, answer, Play Again), median of %d: %8.3f ms\n", kHandRuns,
                handMs);
    std::printf(
        "500-game batch to idle, Switch, median of %d:              %8.3f ms  (%.2f hand games)\n",
        kBatchRuns, medianMs(switching), medianMs(switching) / handMs);
    std::printf(
        "500-game batch to idle, No Switch, median of %d:           %8.3f ms  (%.2f hand games)\n",
        kBatchRuns, medianMs(staying), medianMs(staying) / handMs);
    std::printf("resident memory after 1 batch: %ld KiB, after 50 batches: %ld KiB\n", afterOne,
                afterFifty);
    pipedBatches(handMs);
    pausedReaderAtItsBound();
    printStartupRows();
    if (withSoak)
        soak(bench);
    return 0;
}
