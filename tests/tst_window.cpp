// The window as a player uses it: real clicks on real buttons, checked against
// what the window shows and what the trace says.
#include "windowfixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWindow>

using Phase = GameWindow::Phase;
using Lines = std::vector<std::string>;

namespace {
std::string line(const char *prefix, int door) {
    return prefix + std::to_string(door);
}

// Brings a fresh table into the given state: Picking, Deciding (door 1
// picked) or Finished (door 1 picked, stayed).
void reach(Table &t, Phase phase) {
    if (phase == Phase::Picking)
        return;
    t.clickDoor(1);
    if (phase == Phase::Finished)
        t.click("switchNo");
}
} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsPickingWithAFreshScore();
    void playsAWholeGame_data();
    void playsAWholeGame();
    void resetStatsKeepsTheState_data();
    void resetStatsKeepsTheState();
    void everyTextIsWholeInEveryState_data();
    void everyTextIsWholeInEveryState();
    void closingDuringThePromptClosesTheWindow();
    void playsAWholeGameByKeyboard();
    void everyControlSaysWhatItIs();
};

void WindowTest::startsPickingWithAFreshScore() {
    Table t({3});
    QCOMPARE(t.window.windowTitle(), QStringLiteral("Trivarro!"));
    QCOMPARE(t.window.size(), QSize(335, 450));
    QCOMPARE(t.score(), (QStringList{"0", "0", "0%"}));
    QCOMPARE(t.text("info"), QStringLiteral("Select a door:"));
    QCOMPARE(t.text("winsLbl"), QStringLiteral("Wins"));
    QCOMPARE(t.text("lossesLbl"), QStringLiteral("Losses"));
    QCOMPARE(t.text("winPLbl"), QStringLiteral("Win %"));
    QCOMPARE(t.text("autoLbl"), QStringLiteral("Auto play 500 games:"));
    QVERIFY(showsState(t, Phase::Picking));
    QCOMPARE(t.trace.lines, Lines{"Answer: 3"});
}

void WindowTest::playsAWholeGame_data() {
    QTest::addColumn<int>("prize");
    QTest::addColumn<int>("pick");
    QTest::addColumn<bool>("switches");
    QTest::addColumn<bool>("wins");

    QTest::newRow("stay on the car wins") << 2 << 2 << false << true;
    QTest::newRow("switch away from the car loses") << 2 << 2 << true << false;
    QTest::newRow("switch onto the car wins") << 3 << 1 << true << true;
    QTest::newRow("stay away from the car loses") << 1 << 3 << false << false;
}

// A game by hand from the first pick to Play Again: what the window shows in
// each state, which buttons can be pressed, the score and the whole trace.
void WindowTest::playsAWholeGame() {
    QFETCH(int, prize);
    QFETCH(int, pick);
    QFETCH(bool, switches);
    QFETCH(bool, wins);

    Table t({prize}, unsigned(prize * 10 + pick));
    t.clickDoor(pick);
    QVERIFY(showsState(t, Phase::Deciding));
    const int removed = t.window.gameState().loser;
    QVERIFY(removed != pick && removed != prize);
    const int target = 6 - pick - removed;
    QCOMPARE(t.text("info"),
             QStringLiteral("Door #%1 selected. #%2 removed").arg(pick).arg(removed));
    QCOMPARE(t.text("switchLabel"),
             QStringLiteral("Would you like to switch to door #%1?").arg(target));

    t.click(switches ? "switchYes" : "switchNo");
    QVERIFY(showsState(t, Phase::Finished));
    QCOMPARE(t.text("info"), wins ? QStringLiteral("YOU WON A CAR!") : QStringLiteral("YOU LOSE!"));
    QCOMPARE(t.score(), wins ? (QStringList{"1", "0", "100%"}) : (QStringList{"0", "1", "0%"}));

    t.doors.then({prize % 3 + 1});
    t.click("playAgainBtn");
    QVERIFY(showsState(t, Phase::Picking));
    QCOMPARE(t.text("info"), QStringLiteral("Select a door:"));

    Lines expected{line("Answer: ", prize), line("Removed: ", removed),
                   line("New Guess: ", target)};
    if (switches)
        expected.push_back(line("New Guess: ", target)); // asked again on yes
    expected.insert(expected.end(), {"----------", line("Answer: ", prize % 3 + 1)});
    QCOMPARE(t.trace.lines, expected);

    // The next game counts on top of this one.
    t.clickDoor(pick);
    t.click("switchNo");
    QCOMPARE(t.window.score().wins + t.window.score().losses, 2u);
}

void WindowTest::resetStatsKeepsTheState_data() {
    QTest::addColumn<Phase>("phase");
    QTest::newRow("picking") << Phase::Picking;
    QTest::newRow("deciding") << Phase::Deciding;
    QTest::newRow("finished") << Phase::Finished;
}

// Reset Stats can be pressed in every state, zeroes the score and nothing
// else; the next game counts from zero.
void WindowTest::resetStatsKeepsTheState() {
    QFETCH(Phase, phase);
    Table t({1, 1}); // prize 1, then door 1 picked and kept: a win
    t.clickDoor(1);
    t.click("switchNo");
    t.click("playAgainBtn");
    reach(t, phase);
    const QString info = t.text("info");
    const std::size_t traced = t.trace.lines.size();
    QVERIFY(t.window.score().wins > 0);

    t.click("statsResetBtn");
    QCOMPARE(t.score(), (QStringList{"0", "0", "0%"}));
    QVERIFY(showsState(t, phase));
    QCOMPARE(t.text("info"), info);
    QCOMPARE(t.trace.lines.size(), traced);

    if (phase == Phase::Finished)
        t.click("playAgainBtn");
    if (phase != Phase::Deciding)
        t.clickDoor(2);
    t.click("switchNo");
    QCOMPARE(t.window.score().wins + t.window.score().losses, 1u);
}

void WindowTest::everyTextIsWholeInEveryState_data() {
    resetStatsKeepsTheState_data();
}

// Every widget shown lies inside the window, overlaps no other, and is at
// least as large as its text needs: nothing is cut off, in any state and at
// any scale the environment sets.
void WindowTest::everyTextIsWholeInEveryState() {
    QFETCH(Phase, phase);
    Table t({2});
    reach(t, phase);
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    QCoreApplication::processEvents();

    const QRect inside = t.window.rect();
    QList<QWidget *> shown;
    for (QWidget *w : t.window.findChildren<QWidget *>())
        if (w->isVisible())
            shown.append(w);
    QVERIFY(shown.size() >= 14);
    for (QWidget *w : shown) {
        const QString name = w->objectName();
        QVERIFY2(inside.contains(w->geometry()), qPrintable(name));
        QVERIFY2(w->width() >= w->sizeHint().width() && w->height() >= w->sizeHint().height(),
                 qPrintable(name));
        if (auto *label = qobject_cast<QLabel *>(w)) {
            const QRect room = label->contentsRect();
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
            QVERIFY2(room.contains(needed), qPrintable(name + ": " + label->text()));
        }
        for (QWidget *other : shown)
            QVERIFY2(other == w || !other->geometry().intersects(w->geometry()),
                     qPrintable(name + " overlaps " + other->objectName()));
    }

    // The window's size is in device-independent pixels: on a screen scaled
    // by two it covers twice as many device pixels each way.
    const qreal scale = t.window.windowHandle()->devicePixelRatio();
    QCOMPARE(t.window.windowHandle()->size() * scale, QSize(335, 450) * scale);
    const QByteArray expected = qgetenv("TRIVARRO_EXPECT_DEVICE_SIZE");
    if (!expected.isEmpty())
        QCOMPARE(QStringLiteral("%1x%2").arg(qRound(335 * scale)).arg(qRound(450 * scale)),
                 QString::fromLatin1(expected));
}

void WindowTest::closingDuringThePromptClosesTheWindow() {
    Table t;
    t.clickDoor(3);
    QVERIFY(t.window.close());
    QVERIFY(!t.window.isVisible());
}

// Tab walks the buttons that can be pressed in reading order, Space presses
// the one with focus, and each new state hands focus to its first button.
void WindowTest::playsAWholeGameByKeyboard() {
    Table t({2});
    QApplication::setActiveWindow(&t.window);
    QVERIFY(QTest::qWaitForWindowActive(&t.window));
    auto focused = [] {
        QWidget *widget = QApplication::focusWidget();
        return widget ? widget->objectName() : QString();
    };
    auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    auto tabRound = [&](int stops) {
        QStringList seen;
        for (int i = 0; i < stops; ++i) {
            press(Qt::Key_Tab);
            seen.append(focused());
        }
        return seen;
    };

    for (int i = 0; i < 10 && focused() != "statsResetBtn"; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(tabRound(6),
             (QStringList{"door1", "door2", "door3", "autoYBtn", "autoNBtn", "statsResetBtn"}));
    tabRound(2);
    QCOMPARE(focused(), QStringLiteral("door2"));
    press(Qt::Key_Space);
    QVERIFY(showsState(t, Phase::Deciding));
    QCOMPARE(focused(), QStringLiteral("switchYes"));
    QCOMPARE(tabRound(3), (QStringList{"switchNo", "statsResetBtn", "switchYes"}));

    press(Qt::Key_Space);
    QVERIFY(showsState(t, Phase::Finished));
    QCOMPARE(t.text("info"), QStringLiteral("YOU LOSE!")); // left the car behind door 2
    QCOMPARE(focused(), QStringLiteral("playAgainBtn"));
    QCOMPARE(tabRound(3), (QStringList{"exitBtn", "statsResetBtn", "playAgainBtn"}));

    press(Qt::Key_Space);
    QVERIFY(showsState(t, Phase::Picking));
    QCOMPARE(focused(), QStringLiteral("door1"));
    QCOMPARE(t.trace.lines.size(), std::size_t(6)); // Answer, Removed, 2 New Guess, ----, Answer
}

// Read aloud alone, each button and score value says what it is, while the
// visible texts stay as they are.
void WindowTest::everyControlSaysWhatItIs() {
    Table t;
    for (int door = 1; door <= 3; ++door) {
        QPushButton *button = t.button(qPrintable(QStringLiteral("door%1").arg(door)));
        QCOMPARE(button->accessibleName(), QStringLiteral("Door %1").arg(door));
        QCOMPARE(button->text(), QString::number(door));
    }
    for (QPushButton *button : t.window.findChildren<QPushButton *>())
        QVERIFY2(!button->accessibleDescription().isEmpty(), qPrintable(button->objectName()));
    for (const char *score : {"winCount", "lossesCount", "winPCount"})
        QVERIFY2(!t.window.findChild<QLabel *>(score)->accessibleDescription().isEmpty(), score);
    QCOMPARE(t.window.findChild<QLabel *>("winPCount")->accessibleDescription(),
             QStringLiteral("Win percentage"));
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
