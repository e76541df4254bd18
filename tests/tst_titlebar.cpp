// The title bar the window draws where the window system leaves it to the
// window, as the desktop's settings have it.
#include "windowfixture.h"
#include "windowsuite.h"

#include "desktopsettings.h"
#include "titlebar.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>
#include <QScopeGuard>

#include <optional>

namespace {
// Whether the window it watches was ever asked to be minimised.
class StateWatch final : public QObject {
public:
    bool minimised = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::WindowStateChange &&
            static_cast<QWidget *>(watched)->windowState().testFlag(Qt::WindowMinimized))
            minimised = true;
        return false;
    }
};

// How many times the widget it watches was painted.
class PaintCount final : public QObject {
public:
    int painted = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        painted += event->type() == QEvent::Paint;
        return false;
    }
};
} // namespace

class TitleBarTest : public WindowSuite {
    Q_OBJECT

private slots:
    void drawsATitleBarWithoutMaximise_data();
    void drawsATitleBarWithoutMaximise();
    void titleBarClicksAsTheDesktopSays_data();
    void titleBarClicksAsTheDesktopSays();
    void titleReadsAsWrittenRightToLeft_data();
    void titleReadsAsWrittenRightToLeft();

private:
    std::optional<bool> stackingSeen; // whether the display says which window is on top
};

void TitleBarTest::drawsATitleBarWithoutMaximise_data() {
    QTest::addColumn<QString>("check");   // which of the bar's behaviours
    QTest::addColumn<QString>("desktop"); // XDG_CURRENT_DESKTOP
    QTest::addColumn<QString>("layout");  // GNOME's button-layout
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("right");
    QTest::addColumn<bool>("icon");
    const QString close = QStringLiteral("Close");
    const QString minimise = QStringLiteral("Minimise");
    struct Desktop {
        const char *row;
        const char *desktop;
        const char *layout;
        QStringList left, right;
        bool icon;
    };
    const Desktop desktops[] = {
        {"GNOME's own", "GNOME", "appmenu:close", {}, {close}, false},
        {"GNOME, at the left", "GNOME", "close,minimize:", {close, minimise}, {}, false},
        // (Without a colon, GTK's and mutter's buttons all stand at the left.)
        {"GNOME, at the left, no colon", "GNOME", "close,minimize", {close, minimise}, {}, false},
        {"GNOME, at the right, maximise too",
         "ubuntu:GNOME",
         ":minimize,maximize,close",
         {},
         {minimise, close},
         false},
        // A bare compositor (weston) has no task list to bring a minimised
        // window back from, and no title bars with an icon of its own.
        {"no desktop", "", ":minimize,close", {}, {close}, true},
    };
    for (const char *check :
         {"buttons", "in place of Qt's", "line under it", "icon", "greys while not active",
          "edge around the window", "double click", "close", "Qt's, as the player chose"})
        for (const Desktop &d : desktops)
            QTest::addRow("%s, %s", check, d.row)
                << QString::fromLatin1(check) << QString::fromLatin1(d.desktop)
                << QString::fromLatin1(d.layout) << d.left << d.right << d.icon;
}

// Where the window system leaves the title bar to the window (Wayland
// compositors such as GNOME's), the window draws its own in place of Qt's,
// which offers maximise. It follows the desktop's settings: its buttons,
// never maximise, stand where the desktop's layout puts them; it lies edge
// to edge across the window's top, with a line under it; it shows the
// game's icon, which it follows, where the desktop's own title bars show
// one; its title greys while the window is not active; an edge marks the
// window off from one of the same colour behind it; a double click does what
// the desktop says, which is never to maximise. Close ends the game as the
// window's close does. Elsewhere the window draws none, nor where the player
// chose Qt's own title bars (QT_WAYLAND_DECORATION).
void TitleBarTest::drawsATitleBarWithoutMaximise() {
    QFETCH(QString, check);
    QFETCH(QString, desktop);
    QFETCH(QString, layout);
    QFETCH(QStringList, left);
    QFETCH(QStringList, right);
    QFETCH(bool, icon);
    if (!setTitleBarSetting("button-layout", qPrintable(layout)))
        QSKIP("the desktop's title bar settings cannot be read here");
    const QByteArray desktopBefore = qgetenv("XDG_CURRENT_DESKTOP");
    qputenv("XDG_CURRENT_DESKTOP", desktop.toUtf8());
    const bool qtsChosen = check == u"Qt's, as the player chose";
    if (qtsChosen)
        qputenv("QT_WAYLAND_DECORATION", "bradient"); // Qt's own, by name
    const auto restoreDesktop = qScopeGuard([&] {
        qputenv("XDG_CURRENT_DESKTOP", desktopBefore);
        if (qtsChosen)
            qunsetenv("QT_WAYLAND_DECORATION");
        setTitleBarSetting("action-double-click-titlebar", "toggle-maximize");
        QApplication::setWindowIcon(QIcon());
    });
    const auto iconOf = [](Qt::GlobalColor colour) {
        QPixmap pixels(32, 32);
        pixels.fill(colour);
        return QIcon(pixels);
    };
    QApplication::setWindowIcon(iconOf(Qt::red));
    Table t;
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    auto *bar = t.window.findChild<QWidget *>(QStringLiteral("titleBar"));
    // (Of the Wayland compositors the suite runs under, weston and mutter
    // draw no title bars, sway does.)
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        QVERIFY2(!bar, "the window system draws the title bar");
        return;
    }
    if (qEnvironmentVariableIsSet("TRIVARRO_COMPOSITOR_DRAWS_TITLE_BARS")) {
        QVERIFY2(!bar, "a title bar of the window's own below the compositor's");
        QCOMPARE(t.window.windowHandle()->frameMargins(), QMargins()); // nor Qt's
        return;
    }
    if (qtsChosen) {
        QVERIFY2(!bar, "a title bar of the window's own where the player chose Qt's");
        return;
    }
    QVERIFY2(bar, "no title bar where the compositor draws none");

    if (check == u"buttons") {
        QStringList atLeft, atRight;
        for (const QAbstractButton *button : bar->findChildren<QAbstractButton *>())
            (button->geometry().center().x() < bar->width() / 2 ? atLeft : atRight)
                << button->accessibleName();
        QCOMPARE(atLeft, left);
        QCOMPARE(atRight, right);
    } else if (check == u"in place of Qt's") {
        QCOMPARE(t.window.windowHandle()->frameMargins(), QMargins()); // Qt draws none
        const int edge = TitleBar::kEdge;
        QCOMPARE(bar->geometry(),
                 QRect(edge, edge, t.window.width() - 2 * edge, bar->sizeHint().height()));
    } else if (check == u"line under it") {
        // The line under the bar fills its last row, in every pixel of a
        // scaled screen, and nothing of the bar's colour shows under it.
        const QImage pixels = bar->grab().toImage();
        const int scale = qRound(pixels.devicePixelRatio());
        const int bottom = pixels.height() - 1;
        for (int y = bottom - scale + 1; y < bottom; ++y)
            QCOMPARE(pixels.pixelColor(1, y), pixels.pixelColor(1, bottom));
        QVERIFY2(pixels.pixelColor(1, bottom - scale) != pixels.pixelColor(1, bottom),
                 "no line under the title bar");
    } else if (check == u"icon") {
        // The icon, where there is one, follows the window's. Where there is
        // none, the game's larger sizes, which come after the first frame,
        // do not draw the bar again: once the window has been drawn with a
        // door marked for drawing after them, the bar has not been drawn.
        const auto hasIcon = [&](Qt::GlobalColor colour) {
            const QImage pixels = bar->grab().toImage();
            for (int x = 0; x < pixels.width() / 2; ++x)
                if (pixels.pixelColor(x, pixels.height() / 2) == QColor(colour))
                    return true;
            return false;
        };
        QCOMPARE(hasIcon(Qt::red), icon);
        activates(t.window); // the bar is drawn again as the window becomes active
        PaintCount barDrawn, doorDrawn;
        bar->installEventFilter(&barDrawn);
        t.button("door1")->installEventFilter(&doorDrawn);
        QIcon larger = iconOf(Qt::red);
        QPixmap large(256, 256);
        large.fill(Qt::red);
        larger.addPixmap(large);
        QApplication::setWindowIcon(larger);
        t.button("door1")->update();
        QTRY_VERIFY(doorDrawn.painted > 0);
        if (!icon)
            QCOMPARE(barDrawn.painted, 0);
        QApplication::setWindowIcon(iconOf(Qt::blue));
        QCOMPARE(hasIcon(Qt::blue), icon);
    } else if (check == u"greys while not active") {
        // The title's darkest pixel, while the window is active and while
        // not: active or not as the compositor has it (a window shown beside
        // the game's takes the focus from it, and it gets the focus back
        // when that one goes).
        const auto titleInk = [&] {
            const QImage pixels = bar->grab().toImage();
            QColor darkest = Qt::white;
            for (int y = 0; y < pixels.height() - 1; ++y)
                for (int x = pixels.width() / 3; x < 2 * pixels.width() / 3; ++x)
                    if (pixels.pixelColor(x, y).lightness() < darkest.lightness())
                        darkest = pixels.pixelColor(x, y);
            return darkest;
        };
        if (!activates(t.window))
            QSKIP("This display gives the window no keyboard (a compositor with no seat)");
        const QColor active = titleInk();
        {
            QWidget other;
            other.resize(100, 100);
            other.show();
            QVERIFY2(activates(other), "the compositor did not activate another window");
            QTRY_VERIFY2(titleInk() != active,
                         "the title looks the same while the window is not active");
        }
        QVERIFY2(activates(t.window), "the compositor did not activate the window again");
        QTRY_COMPARE(titleInk(), active);
    } else if (check == u"edge around the window") {
        const QImage window = t.window.grab().toImage();
        const QColor background = t.window.palette().color(QPalette::Window);
        for (const QPoint on : {QPoint(0, window.height() / 2), QPoint(window.width() - 1, 60),
                                QPoint(window.width() / 2, window.height() - 1)})
            QVERIFY2(window.pixelColor(on) != background, "no edge around the window");
    } else if (check == u"double click") {
        // Nothing for "maximise", and minimise where the desktop can bring
        // the window back.
        const QSize size = t.window.size();
        QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->rect().center());
        settle();
        QCOMPARE(t.window.windowState(), Qt::WindowNoState);
        QCOMPARE(t.window.size(), size);
        // (Whether the window asks to be minimised: a compositor may leave it.)
        QVERIFY(setTitleBarSetting("action-double-click-titlebar", "minimize"));
        Table minimised;
        QVERIFY(QTest::qWaitForWindowExposed(&minimised.window));
        StateWatch asked;
        minimised.window.installEventFilter(&asked);
        auto *itsBar = minimised.window.findChild<QWidget *>(QStringLiteral("titleBar"));
        QTest::mouseDClick(itsBar, Qt::LeftButton, {}, itsBar->rect().center());
        settle();
        QCOMPARE(asked.minimised, !desktop.isEmpty());
    } else {
        QCOMPARE(check, QStringLiteral("close"));
        QTest::mouseClick(bar->findChild<QAbstractButton *>(QStringLiteral("close")),
                          Qt::LeftButton);
        QTRY_VERIFY(!t.window.isVisible());
    }
}

void TitleBarTest::titleBarClicksAsTheDesktopSays_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("action"); // in GNOME's words
    for (const auto &[button, name] :
         {std::pair(Qt::MiddleButton, "middle"), std::pair(Qt::RightButton, "right")})
        for (const char *action : {"minimize", "lower", "none"})
            QTest::addRow("%s click, %s", name, action) << button << QString::fromLatin1(action);
}

// A middle or a right click on the window's own title bar does what the
// desktop says for that button: minimise, lower the window below the others,
// or nothing. The other button is set to another action meanwhile, so that
// the two settings cannot be taken for each other. (Where the window system
// does not say which window is on top, lowering is not seen.)
void TitleBarTest::titleBarClicksAsTheDesktopSays() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, action);
    const bool middle = button == Qt::MiddleButton;
    const QByteArray other = action == u"minimize" ? "lower" : "minimize";
    const auto restore = qScopeGuard([] { // GNOME's own
        setTitleBarSetting("action-middle-click-titlebar", "none");
        setTitleBarSetting("action-right-click-titlebar", "menu");
    });
    if (!setTitleBarSetting(middle ? "action-middle-click-titlebar" : "action-right-click-titlebar",
                            qPrintable(action)) ||
        !setTitleBarSetting(middle ? "action-right-click-titlebar" : "action-middle-click-titlebar",
                            other))
        QSKIP("the desktop's title bar settings cannot be read here");
    const QByteArray desktopBefore = qgetenv("XDG_CURRENT_DESKTOP");
    qputenv("XDG_CURRENT_DESKTOP", "GNOME"); // which has a task list to bring it back from
    const auto restoreDesktop = qScopeGuard([&] { qputenv("XDG_CURRENT_DESKTOP", desktopBefore); });

    const QRect place(100, 100, 300, 200);
    QWidget behind;
    behind.setGeometry(place);
    behind.show();
    QVERIFY(QTest::qWaitForWindowExposed(&behind));
    QWidget window;
    window.setGeometry(place);
    auto *bar = new TitleBar(window);
    bar->setGeometry(0, 0, place.width(), bar->sizeHint().height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    StateWatch asked;
    window.installEventFilter(&asked);
    // Whether the window system says which window is on top (asked once):
    // raising the one behind brings it there, and raising the window brings
    // it back.
    const auto onTop = [&] { return QGuiApplication::topLevelAt(place.center()); };
    if (stackingSeen != false) {
        behind.raise();
        stackingSeen = QTest::qWaitFor([&] { return onTop() == behind.windowHandle(); }, 1000);
        window.raise();
        stackingSeen =
            *stackingSeen && QTest::qWaitFor([&] { return onTop() == window.windowHandle(); });
    }

    QTest::mouseClick(bar, button, {}, bar->rect().center());
    settle();
    QCOMPARE(asked.minimised, action == u"minimize");
    // What the window system shows once it has acted: a minimised window is
    // minimised, whichever window is on top then (Wayland tells no window
    // that it is: there the request is what shows); a lowered one lies under
    // the one behind; otherwise the window stays on top.
    if (action == u"minimize") {
        if (QGuiApplication::platformName() != u"wayland")
            QTRY_VERIFY(window.isMinimized());
    } else if (*stackingSeen) {
        QTRY_COMPARE(onTop() == behind.windowHandle(), action == u"lower");
    } else if (action == u"lower") {
        QSKIP("this window system does not say which window is on top");
    }
}

// A title written left to right ("Trivarro!") reads as it is written in a
// window laid out either way, right to left (Arabic, Hebrew) too, as GTK's
// title bars show it: the mark after the name, not before it.
void TitleBarTest::titleReadsAsWrittenRightToLeft_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("laid out left to right") << Qt::LeftToRight;
    QTest::newRow("laid out right to left") << Qt::RightToLeft;
}

void TitleBarTest::titleReadsAsWrittenRightToLeft() {
    QFETCH(Qt::LayoutDirection, direction);
    // (As a translation sets it, for the whole application; then back to the
    // translation's choice.)
    const auto restore =
        qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto); });
    QGuiApplication::setLayoutDirection(direction);
    // The middle half of a bar with the given title: the buttons and the
    // icon, which change sides, lie outside it.
    const auto drawn = [](const QString &title) {
        QWidget window;
        window.setWindowTitle(title);
        auto *bar = new TitleBar(window);
        bar->resize(300, bar->sizeHint().height());
        const QImage pixels = bar->grab().toImage();
        return pixels.copy(pixels.width() / 4, 0, pixels.width() / 2, pixels.height());
    };
    // Known to read "Trivarro!" in either direction: the title isolated as
    // left-to-right text (U+2066 ... U+2069).
    const QImage asWritten = drawn(QStringLiteral("\u2066Trivarro!\u2069"));
    // (And the drawings tell it from "!Trivarro", the title isolated right to
    // left.)
    QVERIFY(drawn(QStringLiteral("\u2067Trivarro!\u2069")) != asWritten);
    QCOMPARE(drawn(QStringLiteral("Trivarro!")), asWritten);
}

TRIVARRO_WINDOW_SUITE_MAIN(TitleBarTest)
#include "tst_titlebar.moc"
