#pragma once

#include "doubles.h"
#include "gamewindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// One window on a table of known draws, with the trace kept, and the buttons
// found by name the way a player finds them by their place.
struct Table {
    explicit Table(std::deque<int> script = {}, unsigned seed = 1)
        : doors(std::move(script), seed), window(doors, trace) {
        window.show();
    }

    QPushButton *button(const char *name) const {
        auto *found = window.findChild<QPushButton *>(QLatin1String(name));
        Q_ASSERT(found);
        return found;
    }
    QString text(const char *name) const {
        auto *label = window.findChild<QLabel *>(QLatin1String(name));
        Q_ASSERT(label);
        return label->text();
    }
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void clickDoor(int door) { click(qPrintable(QStringLiteral("door%1").arg(door))); }
    QStringList score() const { return {text("winCount"), text("lossesCount"), text("winPCount")}; }

    ScriptedDoors doors;
    RecordingTrace trace;
    GameWindow window;
};

// The buttons that can be pressed, and the temporary widgets shown, in each
// state: Picking, Deciding, Finished.
inline bool showsState(const Table &t, GameWindow::Phase phase) {
    const bool picking = phase == GameWindow::Phase::Picking;
    const bool deciding = phase == GameWindow::Phase::Deciding;
    const bool finished = phase == GameWindow::Phase::Finished;
    const bool pressable[][2] = {
        {t.button("door1")->isEnabled(), picking},
        {t.button("door2")->isEnabled(), picking},
        {t.button("door3")->isEnabled(), picking},
        {t.button("autoYBtn")->isEnabled(), picking},
        {t.button("autoNBtn")->isEnabled(), picking},
        {t.button("statsResetBtn")->isEnabled(), true},
        {t.button("switchYes")->isVisible(), deciding},
        {t.button("switchNo")->isVisible(), deciding},
        {t.window.findChild<QLabel *>("switchLabel")->isVisible(), deciding},
        {t.button("playAgainBtn")->isVisible(), finished},
        {t.button("exitBtn")->isVisible(), finished},
    };
    for (const auto &[actual, expected] : pressable)
        if (actual != expected)
            return false;
    return t.window.phase() == phase;
}
