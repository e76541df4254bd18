#pragma once

#include "doubles.h"
#include "gamewindow.h"
#include "textunits.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>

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

// A table of the phases, one row each, in the column "phase".
inline void addPhaseRows() {
    QTest::addColumn<GameWindow::Phase>("phase");
    QTest::newRow("picking") << GameWindow::Phase::Picking;
    QTest::newRow("deciding") << GameWindow::Phase::Deciding;
    QTest::newRow("finished") << GameWindow::Phase::Finished;
}

// Brings a fresh table into the given state: Picking, Deciding (door 1
// picked) or Finished (door 1 picked, stayed).
inline void reach(Table &t, GameWindow::Phase phase) {
    if (phase == GameWindow::Phase::Picking)
        return;
    t.clickDoor(1);
    if (phase == GameWindow::Phase::Finished)
        t.click("switchNo");
}

// Room for the window on its screen, as the window system will frame it.
inline QSize roomOnScreen(const QWidget &window) {
    const QMargins frame = window.windowHandle()->frameMargins();
    return window.screen()->availableGeometry().size().shrunkBy(frame);
}

// The part of the window that shows the game: all of it, but for the title
// bar the window draws where the window system leaves that to it.
inline QSize gameArea(const QWidget &window) {
    return window.findChild<QScrollArea *>(QStringLiteral("scroller"))->size();
}

// WCAG's contrast ratio of two colours, 1 to 21.
inline double contrast(const QColor &a, const QColor &b) {
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Why the window as it stands is not fit to be seen, or an empty string:
// a widget shown outside the window or over another, a text cut off or
// hard to read, or doors of another size than 10 chars by 13 lines (which
// only the screen's height may cut down).
inline QString layoutFault(const Table &t) {
    const QWidget *board = t.window.findChild<QWidget *>(QStringLiteral("board"));
    const QRect inside = board->rect();
    const QSize shows = gameArea(t.window);
    const QSize room = roomOnScreen(t.window) - (t.window.size() - shows);
    if (inside.width() < std::min(GameWindow::kWidth, room.width()) ||
        inside.height() < std::min(GameWindow::kHeight, room.height()))
        return QStringLiteral("window smaller than its first size");
    if (shows.width() > room.width() || shows.height() > room.height())
        return QStringLiteral("window larger than the screen's room");
    if (shows.width() < std::min(inside.width(), room.width()) ||
        shows.height() < std::min(inside.height(), room.height()))
        return QStringLiteral("the window shows less of the board than the screen has room for");
    QList<QWidget *> shown;
    for (QWidget *w : board->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            shown.append(w);
    if (shown.size() < 14)
        return QStringLiteral("only %1 widgets shown").arg(shown.size());
    for (QWidget *w : shown) {
        const QString name = w->objectName();
        if (!inside.contains(w->geometry()))
            return name + QStringLiteral(" lies outside the window");
        // A label's text is measured as drawn; its size hint is a guess that
        // QLabel keeps from the sizes it had before.
        auto *label = qobject_cast<QLabel *>(w);
        if (!label && (w->width() < w->sizeHint().width() || w->height() < w->sizeHint().height()))
            return name + QStringLiteral(" is smaller than its text needs");
        if (auto *button = qobject_cast<QPushButton *>(w)) {
            const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            if (text.width() > button->width() || text.height() > button->height())
                return name + QStringLiteral(" cuts off ") + button->text();
        }
        if (label) {
            const QRect room = label->contentsRect();
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
            if (!room.contains(needed))
                return name + QStringLiteral(" cuts off ") + label->text();
        }
        for (QWidget *other : shown)
            if (other != w && other->geometry().intersects(w->geometry()))
                return name + QStringLiteral(" overlaps ") + other->objectName();
        const bool isButton = qobject_cast<QPushButton *>(w);
        const QPalette &palette = w->palette();
        if (w->isEnabled() &&
            contrast(palette.color(isButton ? QPalette::ButtonText : QPalette::WindowText),
                     palette.color(isButton ? QPalette::Button : QPalette::Window)) < 4.5)
            return name + QStringLiteral(" is hard to read");
    }
    for (const char *name : {"door1", "door2", "door3"}) {
        const QPushButton *door = t.button(name);
        const QSize wanted = buttonSize(door, 10, 13);
        const bool atScreenHeight = inside.height() >= room.height();
        if (door->width() != wanted.width() ||
            (door->height() != wanted.height() && !atScreenHeight) ||
            door->height() > wanted.height())
            return QStringLiteral("%1 is %2x%3, not %4x%5 (10 chars by 13 lines)")
                .arg(name)
                .arg(door->width())
                .arg(door->height())
                .arg(wanted.width())
                .arg(wanted.height());
    }
    return QString();
}

// Why a control of the window cannot be reached by scrolling it into view,
// or an empty string.
inline QString unreachable(Table &t) {
    auto *scroller = t.window.findChild<QScrollArea *>(QStringLiteral("scroller"));
    for (QPushButton *button : t.window.findChildren<QPushButton *>()) {
        if (!button->isVisible())
            continue;
        if (scroller)
            scroller->ensureWidgetVisible(button, 0, 0);
        QWidget *const view = scroller ? scroller->viewport() : &t.window;
        const QRect shown(button->mapTo(view, QPoint()), button->size());
        if (!view->rect().contains(shown))
            return button->objectName() + QStringLiteral(" cannot be scrolled into view");
    }
    return QString();
}

// Lets the window catch up with what changed: posted events, and the window
// system's answers to them.
inline void settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Why the window, with text of `points` (0: Qt's default), is not as it
// should be in some state, or an empty string: as layoutFault says, or
// scrolled where its screen holds it whole (TRIVARRO_SCREEN_HOLDS_UP_TO_PT),
// or a control out of reach, or another size than `size`, the one it had.
inline QString fitFault(Table &t, int points, QSize size) {
    settle();
    QString fault = layoutFault(t);
    const int wholeUpTo = qEnvironmentVariableIntValue("TRIVARRO_SCREEN_HOLDS_UP_TO_PT");
    if (fault.isEmpty() && (points ? points : 9) <= wholeUpTo &&
        gameArea(t.window) != t.window.findChild<QWidget *>(QStringLiteral("board"))->size())
        fault = QStringLiteral("the window scrolls");
    if (fault.isEmpty())
        fault = unreachable(t);
    if (fault.isEmpty() && gameArea(t.window) != size)
        fault = QStringLiteral("the window changed its size");
    return fault;
}

// Plays a fresh table through every state the window can be in (picking,
// deciding, finished, and after a batch), and checks each with `check`,
// which gets the state's name; stops at the first that fails.
inline void checkEveryState(Table &t, const std::function<void(const char *)> &check) {
    const std::pair<const char *, std::function<void()>> states[] = {
        {"picking", [] {}},
        {"deciding", [&] { t.clickDoor(1); }},
        {"finished", [&] { t.click("switchYes"); }},
        {"after a batch",
         [&] {
             t.click("playAgainBtn");
             t.click("autoYBtn");
         }},
    };
    for (const auto &[state, reach] : states) {
        reach();
        check(state);
        if (QTest::currentTestFailed())
            return;
    }
}
