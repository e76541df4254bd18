#pragma once

#include "desktopsettings.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <optional>

// What the window's suites share around their tests: the desktop's settings
// kept to the suite's own process, the platform's style, font and palette
// put back after each test that sets its own, and whether the display gives
// a window the keyboard.
class WindowSuite : public QObject {
    Q_OBJECT

public:
    // Before the application is made, as the game does.
    static void initMain() { keepDesktopSettingsToThisProcess(); }

protected:
    // Activates `window`, as the player's click would, and says whether the
    // display did. One that gives windows no keyboard (a compositor with no
    // seat) activates none: that is waited for once a run.
    bool activates(QWidget &window) {
        window.activateWindow();
        if (keyboard != false)
            keyboard = QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
        return *keyboard;
    }

private slots:
    void initTestCase() {
        platformStyle = QApplication::style()->name();
        platformFont = QApplication::font();
        platformPalette = QApplication::palette();
    }
    void cleanup() {
        if (QApplication::style()->name() != platformStyle)
            QApplication::setStyle(platformStyle);
        qApp->setStyleSheet(QString());
        QApplication::setFont(platformFont);
        QApplication::setPalette(platformPalette);
    }

private:
    std::optional<bool> keyboard; // whether the display gives the window a keyboard
    QString platformStyle;
    QFont platformFont;
    QPalette platformPalette;
};

// Runs a window suite as QTEST_MAIN does. On a real display the suite ends
// with its tests' result once they are done, its windows gone, without the
// teardown of Qt after them, which can stall or fail there when every test
// has passed (Qt's Wayland client: see process/ending.cpp). Offscreen, Qt
// goes as usual, and the sanitizer builds check what it leaves.
template <class Suite> int runWindowSuite(int argc, char *argv[]) {
    Suite::initMain();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Suite suite;
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = QTest::qExec(&suite, argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        std::fflush(nullptr);
        std::_Exit(result);
    }
    return result;
}

#define TRIVARRO_WINDOW_SUITE_MAIN(Suite)                                                          \
    int main(int argc, char *argv[]) {                                                             \
        return runWindowSuite<Suite>(argc, argv);                                                  \
    }
