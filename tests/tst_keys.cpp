// The game by keyboard: Tab's order, the keys that stand for buttons, and
// where the focus lands when a phase takes its button away.
#include "windowfixture.h"
#include "windowsuite.h"

using Phase = GameWindow::Phase;

class KeysTest : public WindowSuite {
    Q_OBJECT

private slots:
    void playsAWholeGameByKeyboard();
    void keysDoWhatTheirButtonsDo_data();
    void keysDoWhatTheirButtonsDo();
    void focusLandsOnAButtonThatCanBePressed_data();
    void focusLandsOnAButtonThatCanBePressed();
};

// Tab walks the buttons that can be pressed in reading order, Space presses
// the one with focus, and each new state hands focus to its first button.
void KeysTest::playsAWholeGameByKeyboard() {
    Table t({2});
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    if (!activates(t.window))
        QSKIP("This display gives the window no keyboard (a compositor with no seat)");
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

    QCOMPARE(focused(), QStringLiteral("door1")); // the first Space picks a door
    for (int i = 0; i < 10 && focused() != "statsResetBtn"; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(tabRound(6),
             (QStringList{"door1", "door2", "door3", "autoYBtn", "autoNBtn", "statsResetBtn"}));
    tabRound(2);
    QCOMPARE(focused(), QStringLiteral("door2"));
    press(Qt::Key_Space);
    VERIFY_SHOWS(t, Phase::Deciding);
    QCOMPARE(focused(), QStringLiteral("switchYes"));
    QCOMPARE(tabRound(3), (QStringList{"switchNo", "statsResetBtn", "switchYes"}));

    press(Qt::Key_Space);
    VERIFY_SHOWS(t, Phase::Finished);
    QCOMPARE(t.text("info"), QStringLiteral("YOU LOSE!")); // left the car behind door 2
    QCOMPARE(focused(), QStringLiteral("playAgainBtn"));
    QCOMPARE(tabRound(3), (QStringList{"exitBtn", "statsResetBtn", "playAgainBtn"}));

    press(Qt::Key_Space);
    VERIFY_SHOWS(t, Phase::Picking);
    QCOMPARE(focused(), QStringLiteral("door1"));
    QCOMPARE(t.trace.lines.size(), std::size_t(6)); // Answer, Removed, 2 New Guess, ----, Answer
}

void KeysTest::keysDoWhatTheirButtonsDo_data() {
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("button"); // what the key stands for here; empty: nothing

    const Qt::KeyboardModifier keypad = Qt::KeypadModifier;
    const QKeyCombination ctrlN(Qt::ControlModifier, Qt::Key_N);
    QTest::newRow("picking, 1") << Phase::Picking << QKeyCombination(Qt::Key_1) << "door1";
    QTest::newRow("picking, 2") << Phase::Picking << QKeyCombination(Qt::Key_2) << "door2";
    QTest::newRow("picking, 3") << Phase::Picking << QKeyCombination(Qt::Key_3) << "door3";
    QTest::newRow("picking, keypad 3")
        << Phase::Picking << QKeyCombination(keypad, Qt::Key_3) << "door3";
    QTest::newRow("picking, Return")
        << Phase::Picking << QKeyCombination(Qt::Key_Return) << "door1";
    QTest::newRow("picking, keypad Enter")
        << Phase::Picking << QKeyCombination(keypad, Qt::Key_Enter) << "door1";
    QTest::newRow("picking, Y") << Phase::Picking << QKeyCombination(Qt::Key_Y) << "";
    QTest::newRow("picking, N") << Phase::Picking << QKeyCombination(Qt::Key_N) << "";
    QTest::newRow("picking, Ctrl+N") << Phase::Picking << ctrlN << "";
    QTest::newRow("deciding, Y") << Phase::Deciding << QKeyCombination(Qt::Key_Y) << "switchYes";
    QTest::newRow("deciding, N") << Phase::Deciding << QKeyCombination(Qt::Key_N) << "switchNo";
    QTest::newRow("deciding, Return")
        << Phase::Deciding << QKeyCombination(Qt::Key_Return) << "switchYes";
    QTest::newRow("deciding, 2") << Phase::Deciding << QKeyCombination(Qt::Key_2) << "";
    QTest::newRow("deciding, keypad 1")
        << Phase::Deciding << QKeyCombination(keypad, Qt::Key_1) << "";
    QTest::newRow("deciding, Ctrl+N") << Phase::Deciding << ctrlN << "";
    QTest::newRow("finished, Ctrl+N") << Phase::Finished << ctrlN << "playAgainBtn";
    QTest::newRow("finished, Return")
        << Phase::Finished << QKeyCombination(Qt::Key_Return) << "playAgainBtn";
    QTest::newRow("finished, Y") << Phase::Finished << QKeyCombination(Qt::Key_Y) << "";
    QTest::newRow("finished, N") << Phase::Finished << QKeyCombination(Qt::Key_N) << "";
    QTest::newRow("finished, 3") << Phase::Finished << QKeyCombination(Qt::Key_3) << "";
}

// A key does what its button does, whatever has the focus, and only where
// that button could be pressed: the same game played with the mouse gives
// the same trace, score and state. (Return presses the button with the
// focus, which each state hands to its first button.)
void KeysTest::keysDoWhatTheirButtonsDo() {
    QFETCH(Phase, phase);
    QFETCH(QKeyCombination, key);
    QFETCH(QString, button);
    // (The window the keys go to is shown last: a compositor may hand the
    // keyboard to its newest window alone, as mutter does.)
    Table byMouse({3, 2, 3}), byKey({3, 2, 3});
    if (!activates(byKey.window))
        QSKIP("This display gives the window no keyboard (a compositor with no seat)");
    reach(byKey, phase);
    reach(byMouse, phase);
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    if (!button.isEmpty())
        byMouse.click(qPrintable(button));
    QCOMPARE(byKey.trace.lines, byMouse.trace.lines);
    QCOMPARE(byKey.score(), byMouse.score());
    QCOMPARE(byKey.window.phase(), byMouse.window.phase());
    QCOMPARE(byKey.window.phase() == phase, button.isEmpty());
}

void KeysTest::focusLandsOnAButtonThatCanBePressed_data() {
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QString>("focus"); // the button that has the keyboard
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("then"); // the button that has it once the phase has changed

    const QKeyCombination one(Qt::Key_1), yes(Qt::Key_Y), no(Qt::Key_N), space(Qt::Key_Space);
    const QKeyCombination ctrlN(Qt::ControlModifier, Qt::Key_N);
    QTest::newRow("picking, on door 2, 1") << Phase::Picking << "door2" << one << "switchYes";
    QTest::newRow("picking, on Switch, 1") << Phase::Picking << "autoYBtn" << one << "switchYes";
    QTest::newRow("picking, on No Switch, 1") << Phase::Picking << "autoNBtn" << one << "switchYes";
    QTest::newRow("picking, on Reset Stats, 1")
        << Phase::Picking << "statsResetBtn" << one << "statsResetBtn";
    QTest::newRow("picking, No Switch pressed")
        << Phase::Picking << "autoNBtn" << space << "playAgainBtn";
    QTest::newRow("deciding, on no, Y") << Phase::Deciding << "switchNo" << yes << "playAgainBtn";
    QTest::newRow("deciding, on yes, N") << Phase::Deciding << "switchYes" << no << "playAgainBtn";
    QTest::newRow("deciding, on Reset Stats, N")
        << Phase::Deciding << "statsResetBtn" << no << "statsResetBtn";
    QTest::newRow("finished, on Exit, Ctrl+N") << Phase::Finished << "exitBtn" << ctrlN << "door1";
    QTest::newRow("finished, on Play Again, Ctrl+N")
        << Phase::Finished << "playAgainBtn" << ctrlN << "door1";
    QTest::newRow("finished, on Reset Stats, Ctrl+N")
        << Phase::Finished << "statsResetBtn" << ctrlN << "statsResetBtn";
}

// When a phase change by key takes away or disables the button with the
// focus, the focus goes to the first button the new phase lets the player
// press, never to one that is shown but cannot be pressed: Qt would move it
// on from there by itself, say to Reset Stats, where the next Space would
// clear the score. A button the new phase still lets be pressed keeps it.
void KeysTest::focusLandsOnAButtonThatCanBePressed() {
    QFETCH(Phase, phase);
    QFETCH(QString, focus);
    QFETCH(QKeyCombination, key);
    QFETCH(QString, then);
    Table t({3, 2, 3});
    if (!activates(t.window))
        QSKIP("This display gives the window no keyboard (a compositor with no seat)");
    reach(t, phase);
    t.button(qPrintable(focus))->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), t.button(qPrintable(focus)));
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    QVERIFY(t.window.phase() != phase);
    settle();
    QWidget *const focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), then);
    QVERIFY(focused->isVisible() && focused->isEnabled());
}

TRIVARRO_WINDOW_SUITE_MAIN(KeysTest)
#include "tst_keys.moc"
