// What the game does ahead of its window.
#include "fontreadahead.h"

#include <QFontDatabase>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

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

// With a thread to spare the fonts are read on it; without one, the game
// neither waits for a thread to come free nor loses the fonts: Qt reads them
// itself. Either way the window finds the fonts it asks for.
void StartupTest::fontsReadAheadOrLeftToQt() {
    QFETCH(bool, threadToSpare);
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    QSemaphore goOn;
    if (!threadToSpare)
        pool.start([&goOn] { goOn.acquire(); });
    {
        FontReadAhead fonts(pool);
        fonts.finish(); // returns, whether or not a thread was free
    }
    goOn.release();
    pool.waitForDone();
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
