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

// The window shows, and lets the player press, what the phase table says of
// each control in `phase`.
inline bool showsState(const Table &t, GameWindow::Phase phase) {
    for (const PhaseRule &rule : kPhaseTable) {
        const auto *control = t.window.findChild<QWidget *>(
            QLatin1String(rule.control.data(), qsizetype(rule.control.size())));
        if (!control || control->isVisible() != rule.shown(phase) ||
            (rule.shown(phase) && control->isEnabled() != rule.pressable(phase)))
            return false;
    }
    return t.window.phase() == phase;
}
