// What the game does ahead of its window: it reads the font configuration on
// another thread while the application connects to the display, so that Qt,
// measuring the window's first text, finds it read and does not read it
// again. (That the game's start-up uses the read-ahead the benchmark shows.)
#include "fontreadahead.h"

#include <QFontDatabase>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>
#include <vector>

#include <dlfcn.h>

namespace {
// Each call of fontconfig's FcInit in this program, the test's own and Qt's:
// on which thread it ran, and whether another call began before it ended.
struct Reading {
    std::thread::id thread;
    bool overlapped = false;
};
std::mutex readingsMutex;
std::vector<Reading> readings;
int readingsUnderWay = 0;
} // namespace

// Comes before fontconfig's own FcInit for every caller in this program
// (Qt's library included), and hands on to it.
extern "C" FcBool FcInit() {
    static const auto fontconfigInit = reinterpret_cast<FcBool (*)()>(dlsym(RTLD_NEXT, "FcInit"));
    {
        std::lock_guard lock(readingsMutex);
        for (Reading &reading : readings)
            reading.overlapped = reading.overlapped || readingsUnderWay > 0;
        readings.push_back({std::this_thread::get_id(), readingsUnderWay > 0});
        ++readingsUnderWay;
    }
    const FcBool read = fontconfigInit();
    std::lock_guard lock(readingsMutex);
    --readingsUnderWay;
    return read;
}

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void fontsReadAheadOrLeftToQt_data();
    void fontsReadAheadOrLeftToQt();
};

void StartupTest::fontsReadAheadOrLeftToQt_data() {
    QTest::addColumn<bool>("threadToSpare");
    QTest::newRow("a thread to spare") << true;
    QTest::newRow("every thread busy") << false;
}

// With a thread to spare the configuration is read on it, whole before Qt
// asks for it: the first reading of the program is on that thread, and no
// two readings run at once. Without one, the game neither waits for a thread
// to come free nor reads the configuration: Qt reads it itself. Either way
// the window finds the fonts it asks for.
void StartupTest::fontsReadAheadOrLeftToQt() {
    QFETCH(bool, threadToSpare);
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    QSemaphore goOn;
    if (!threadToSpare)
        pool.start([&goOn] { goOn.acquire(); });
    std::size_t before;
    {
        std::lock_guard lock(readingsMutex);
        before = readings.size();
    }
    if (threadToSpare)
        QVERIFY2(before == 0, "the font configuration was read before the test began");
    {
        FontReadAhead fonts(pool);
        fonts.finish(); // returns, whether or not a thread was free
        std::lock_guard lock(readingsMutex);
        QCOMPARE(readings.size(), before + (threadToSpare ? 1 : 0));
    }
    goOn.release();
    pool.waitForDone();
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));

    std::lock_guard lock(readingsMutex);
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const Reading &reading = readings[i];
        qInfo("reading %zu: %s thread%s", i,
              reading.thread == std::this_thread::get_id() ? "the main" : "another",
              reading.overlapped ? ", overlapping another" : "");
        QVERIFY2(!reading.overlapped, "two readings of the font configuration ran at once");
    }
    if (threadToSpare)
        QVERIFY2(readings.front().thread != std::this_thread::get_id(),
                 "the font configuration was first read on the main thread");
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
