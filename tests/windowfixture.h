#pragma once

#include "doubles.h"
#include "gamewindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>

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

// What the player sees and can press in each phase, as the rules of the game
// have it, by the controls' names: the score, Reset Stats, the prompt line,
// the doors and the batch row always; the doors and the batch buttons
// pressable only while a door is to be picked; the switch prompt only while
// a switch is to be decided; Play Again and Exit only once the game is over.
struct PhaseView {
    GameWindow::Phase phase;
    QStringList shown;
    QStringList pressable;
};
inline const QStringList kAlwaysShown{
    "winsLbl", "lossesLbl", "winPLbl", "winCount", "lossesCount", "winPCount", "statsResetBtn",
    "info",    "door1",     "door2",   "door3",    "autoLbl",     "autoYBtn",  "autoNBtn"};
inline const PhaseView kPhaseViews[] = {
    {GameWindow::Phase::Picking,
     kAlwaysShown,
     {"statsResetBtn", "door1", "door2", "door3", "autoYBtn", "autoNBtn"}},
    {GameWindow::Phase::Deciding,
     kAlwaysShown + QStringList{"switchLabel", "switchYes", "switchNo"},
     {"statsResetBtn", "switchYes", "switchNo"}},
    {GameWindow::Phase::Finished,
     kAlwaysShown + QStringList{"playAgainBtn", "exitBtn"},
     {"statsResetBtn", "playAgainBtn", "exitBtn"}},
};

// Why the window does not show `phase` as the player should see it, or an
// empty string: a control shown or hidden, or a button pressable or not,
// where the phase wants it otherwise.
inline QString phaseFault(const Table &t, GameWindow::Phase phase) {
    if (t.window.phase() != phase)
        return QStringLiteral("the game is in another phase");
    const auto *board = t.window.findChild<QWidget *>(QStringLiteral("board"));
    const PhaseView &view = *std::find_if(std::begin(kPhaseViews), std::end(kPhaseViews),
                                          [&](const PhaseView &v) { return v.phase == phase; });
    QStringList seen;
    for (const QWidget *control :
         board->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = control->objectName();
        seen.append(name);
        if (control->isVisible() != view.shown.contains(name))
            return name +
                   (control->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
        const bool pressable = control->isVisible() && control->isEnabled();
        if (qobject_cast<const QPushButton *>(control) &&
            pressable != view.pressable.contains(name))
            return name + (pressable ? QStringLiteral(" can be pressed")
                                     : QStringLiteral(" cannot be pressed"));
    }
    for (const QString &name : view.shown)
        if (!seen.contains(name))
            return QStringLiteral("no ") + name;
    return QString();
}

// For QVERIFY2: the phase shown, or why not.
#define VERIFY_SHOWS(table, phase)                                                                 \
    do {                                                                                           \
        const QString fault = phaseFault(table, phase);                                            \
        QVERIFY2(fault.isEmpty(), qPrintable(fault));                                              \
    } while (false)
