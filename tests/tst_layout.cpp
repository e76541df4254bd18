// The window's size and layout: every text whole and readable in every
// state, at every font, style and scale a desktop hands the game, on a
// small screen and on a second one, in one size the player cannot change.
#include "windowfixture.h"
#include "windowsuite.h"

#include "titlebar.h"

#include <QStyleFactory>

using Phase = GameWindow::Phase;

namespace {
QPalette darkPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    return dark;
}
} // namespace

class LayoutTest : public WindowSuite {
    Q_OBJECT

private slots:
    void everyTextIsWholeInEveryState_data();
    void everyTextIsWholeInEveryState();
    void fitsTheDesktopsFont_data();
    void fitsTheDesktopsFont();
    void followsTheWindowToAnotherScreen();
    void keepsOneSize();
    void fitsOnceBeforeItIsShown_data();
    void fitsOnceBeforeItIsShown();
    void scrollsWhenGivenLessRoom();
};

void LayoutTest::everyTextIsWholeInEveryState_data() {
    addPhaseRows();
}

// Every widget shown lies inside the window, overlaps no other, and is at
// least as large as its text needs: nothing is cut off, in any state and at
// any scale the environment sets.
void LayoutTest::everyTextIsWholeInEveryState() {
    QFETCH(Phase, phase);
    Table t({2});
    reach(t, phase);
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    QCoreApplication::processEvents();
    const QString fault = layoutFault(t);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // The window's size is in device-independent pixels: on a screen scaled
    // by two it is drawn with twice as many pixels each way, as a picture of
    // it shows.
    QCOMPARE(gameArea(t.window), QSize(335, 450));
    const QByteArray expected = qgetenv("TRIVARRO_EXPECT_DEVICE_SIZE");
    if (!expected.isEmpty()) {
        const QSize drawn = t.window.grab().size();
        QCOMPARE(QStringLiteral("%1x%2").arg(drawn.width()).arg(drawn.height()),
                 QString::fromLatin1(expected));
    }
}

void LayoutTest::fitsTheDesktopsFont_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("style"); // empty: the platform's own
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("how");

    const QStringList hows{"application font, before", "application font, while shown",
                           "style sheet, before", "style sheet, while shown"};
    for (const QString &how : hows)
        for (int points : {6, 8, 11, 14, 18, 24, 36})
            QTest::addRow("%d pt, %s", points, qPrintable(how))
                << points << QString() << false << how;
    for (const char *style : {"Fusion", "Windows"})
        for (int points : {9, 14, 24})
            for (bool dark : {false, true})
                QTest::addRow("%s, %d pt%s", style, points, dark ? ", dark" : "")
                    << points << QString::fromLatin1(style) << dark << hows[1];
}

// The fonts, style and palette a desktop hands the game, before the window
// is built or while it is shown: every state fits, whole and readable, in one
// window size, and the doors stay 10 chars by 13 lines.
void LayoutTest::fitsTheDesktopsFont() {
    QFETCH(int, points);
    QFETCH(QString, style);
    QFETCH(bool, dark);
    QFETCH(QString, how);

    auto applyFont = [&] {
        if (how.startsWith("style sheet")) {
            qApp->setStyleSheet(QStringLiteral("* { font-size: %1pt; }").arg(points));
        } else {
            QFont font = QApplication::font();
            font.setPointSize(points);
            QApplication::setFont(font);
        }
    };
    if (!style.isEmpty())
        QApplication::setStyle(QStyleFactory::create(style));
    if (dark)
        QApplication::setPalette(darkPalette());
    const bool before = how.endsWith("before");
    if (before)
        applyFont();
    Table t({2, 1, 2});
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    if (!before)
        applyFont();
    settle();
    QCOMPARE(t.button("door1")->fontInfo().pointSize(), points);

    const QSize size = gameArea(t.window);
    checkEveryState(t, [&](const char *state) {
        const QString fault = fitFault(t, points, size);
        QVERIFY2(fault.isEmpty(), qPrintable(QString::fromLatin1(state) + ": " + fault));
    });
    if (points <= 9 && style.isEmpty())
        QCOMPARE(size, QSize(GameWindow::kWidth, GameWindow::kHeight));
}

// Moved to a screen of another resolution with less room, the window measures
// its fonts again and fits that screen; moved back, it takes its old size.
// Runs where the platform has a second screen (tests/two-screens.json).
void LayoutTest::followsTheWindowToAnotherScreen() {
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        QSKIP("No second screen to move the window to");
    QFont font = QApplication::font();
    font.setPointSize(14);
    QApplication::setFont(font);
    Table t({2});
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    settle();
    const QSize first = t.window.size();
    QScreen *const home = t.window.screen();
    QScreen *const other = screens.at(screens.indexOf(home) == 0 ? 1 : 0);
    QVERIFY2(first.height() > other->availableGeometry().height(),
             "the second screen should have less room than the window takes on the first");

    t.window.windowHandle()->setScreen(other);
    settle();
    QCOMPARE(t.window.screen(), other);
    QVERIFY2(other->availableGeometry().contains(t.window.frameGeometry()),
             "the window is not brought onto the screen it moved to");
    QVERIFY2(t.window.height() <= other->availableGeometry().height(),
             qPrintable(QStringLiteral("%1 tall on a screen with room for %2")
                            .arg(t.window.height())
                            .arg(other->availableGeometry().height())));
    QString fault = layoutFault(t);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    t.clickDoor(1);
    settle();
    fault = layoutFault(t);
    QVERIFY2(fault.isEmpty(), qPrintable("deciding: " + fault));

    t.window.windowHandle()->setScreen(home);
    settle();
    QCOMPARE(t.window.size(), first);
}

// The player cannot resize the window: it keeps the size that fits its font,
// and tells the window system so, as the least and the largest size of its
// window. Maximised all the same (from a title bar that offers it
// regardless), it stays as it was; resized from outside, it keeps its size,
// held to it by the window system (Wayland and Windows) or else asking for
// it again (an X server without a window manager, Qt's offscreen platform).
void LayoutTest::keepsOneSize() {
    Table t;
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    const QSize size = t.window.size();
    QWindow &window = *t.window.windowHandle();
    QCOMPARE(window.minimumSize(), size);
    QCOMPARE(window.maximumSize(), size);
    // (A window manager may place the window after it is first shown, as
    // mutter 48 does on X11; it has placed it once it makes it active.)
    activates(t.window);
    settle();
    const QPoint at = t.window.pos();

    window.resize(size + QSize(200, 100));
    // (Where the window system hands the window that size for a moment, the
    // window has it until it asks for its own again.)
    (void)QTest::qWaitFor([&] { return t.window.size() != size; }, 500);
    QTRY_COMPARE(t.window.size(), size);

    // (Where the window system takes the request, as a Wayland compositor
    // does for Qt 6.7 and later, the window is maximised for a moment and
    // then put back. Qt 6.4's Wayland client holds the window to its size
    // even while the compositor has it maximised, which weston takes for a
    // fault and ends the connection as soon as the window next draws, before
    // or after it has been put back, as the machine's load decides: there it
    // is not asked. No player meets it: there the window draws its own title
    // bar, which offers no maximise, and mutter maximises no window of one
    // size.)
    if (QT_VERSION < QT_VERSION_CHECK(6, 7, 0) &&
        QGuiApplication::platformName() == QLatin1String("wayland"))
        return;
    t.window.setWindowState(Qt::WindowMaximized);
    (void)QTest::qWaitFor([&] { return t.window.size() != size; }, 500);
    QTRY_VERIFY(!t.window.isMaximized());
    QTRY_COMPARE(t.window.size(), size);
    QCOMPARE(t.window.pos(), at);
}

void LayoutTest::fitsOnceBeforeItIsShown_data() {
    QTest::addColumn<int>("points");
    for (int points : {9, 11, 14, 18}) // sizes the screen holds whole
        QTest::addRow("%d pt", points) << points;
}

// The size the window takes when it is built, before it is shown, is the one
// it keeps once shown: no second fit is needed where nothing has changed.
// (Only where the frame the window system puts around the shown window
// leaves the screen too little room for that size, is it fitted again, and
// then to that room.)
void LayoutTest::fitsOnceBeforeItIsShown() {
    QFETCH(int, points);
    QFont font = QApplication::font();
    font.setPointSize(points);
    QApplication::setFont(font);
    ScriptedDoors doors;
    RecordingTrace trace;
    GameWindow window(doors, trace);
    QSize built = window.size();
    window.show();
    // (Shown where Qt would draw the title bar, it draws its own in place of
    // Qt's, and is as much larger, before its first frame.)
    if (const auto *bar = window.findChild<TitleBar *>())
        built += QSize(2 * TitleBar::kEdge, bar->sizeHint().height() + 2 * TitleBar::kEdge);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    settle();
    QCOMPARE(window.size(), built.boundedTo(roomOnScreen(window)));
}

// A screen with less room than the board needs (large text on a small
// screen): the window holds to the room there is, the board keeps its size
// and scrolls, so no control lies over another and every one can be
// scrolled into view and pressed.
void LayoutTest::scrollsWhenGivenLessRoom() {
    Table t({3, 2, 3});
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    const QWidget *board = t.window.findChild<QWidget *>(QStringLiteral("board"));
    QVERIFY(board);
    const auto smaller = [&] {
        return t.window.width() < board->width() || t.window.height() < board->height();
    };
    QFont font = QApplication::font();
    for (int points = 24; points <= 96 && !smaller(); points += 12) {
        font.setPointSize(points);
        QApplication::setFont(font);
        settle();
    }
    for (Phase phase : {Phase::Picking, Phase::Deciding, Phase::Finished}) {
        if (phase == Phase::Deciding)
            t.clickDoor(1);
        if (phase == Phase::Finished)
            t.click("switchNo");
        settle();
        QVERIFY2(smaller(), qPrintable(QStringLiteral("the window (%1x%2) holds the whole board")
                                           .arg(t.window.width())
                                           .arg(t.window.height())));
        const QList<QWidget *> controls = board->findChildren<QWidget *>();
        for (const QWidget *a : controls)
            for (const QWidget *b : controls)
                QVERIFY2(a == b || !a->isVisible() || !b->isVisible() ||
                             !a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " overlaps " + b->objectName()));
        const QString fault = unreachable(t);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    t.click("playAgainBtn"); // scrolled into view and pressed
    QCOMPARE(t.window.phase(), Phase::Picking);
}

TRIVARRO_WINDOW_SUITE_MAIN(LayoutTest)
#include "tst_layout.moc"
