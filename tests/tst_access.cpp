// What a screen reader gets from the window: each control's name and what
// it does, and each move announced once, in its own words.
#include "windowfixture.h"
#include "windowsuite.h"

#include "announcer.h"

class AccessTest : public WindowSuite {
    Q_OBJECT

private slots:
    void everyControlSaysWhatItIs();
    void announcesEachMoveOnce_data();
    void announcesEachMoveOnce();
    void keepsEachAnnouncementsWords();
};

// Read aloud alone, each button and score value says what it is, while the
// visible texts stay as they are.
void AccessTest::everyControlSaysWhatItIs() {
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

void AccessTest::announcesEachMoveOnce_data() {
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QString>("heard"); // after the last move; empty: what the window shows

    const QString picked = QStringLiteral("Door #1 selected. #2 removed. Would you like to switch "
                                          "to door #3?");
    QTest::newRow("door picked") << QStringList{"door1"} << picked;
    QTest::newRow("switched") << QStringList{"door1", "switchYes"}
                              << QStringLiteral("YOU WON A CAR! Wins 1, Losses 0, Win % 100%");
    QTest::newRow("stayed") << QStringList{"door1", "switchNo"}
                            << QStringLiteral("YOU LOSE! Wins 0, Losses 1, Win % 0%");
    QTest::newRow("score reset") << QStringList{"door1", "switchNo", "statsResetBtn"}
                                 << QStringLiteral("Wins 0, Losses 0, Win % 0%");
    QTest::newRow("score reset while deciding")
        << QStringList{"door1", "switchNo", "playAgainBtn", "door1", "statsResetBtn"}
        << QStringLiteral("Wins 0, Losses 0, Win % 0%");
    QTest::newRow("new game") << QStringList{"door1", "switchNo", "playAgainBtn"}
                              << QStringLiteral("Select a door:");
    QTest::newRow("batch") << QStringList{"autoYBtn"} << QString();
}

// A screen reader hears every move once, whoever has focus: the prompt after
// a pick, the result and score after an answer or a whole batch, the score
// after Reset Stats.
void AccessTest::announcesEachMoveOnce() {
    QFETCH(QStringList, moves);
    QFETCH(QString, heard);
    Table t({3, 2, 3}); // the car behind door 3, in every game
    QStringList announced;
    connect(t.window.findChild<Announcer *>(), &Announcer::announced, this,
            [&](const QString &text) { announced.append(text); });
    const QString last = moves.takeLast();
    for (const QString &move : moves)
        t.click(qPrintable(move));
    announced.clear();
    t.click(qPrintable(last));

    if (heard.isEmpty()) // the last game's result and the score, as shown
        heard = QStringLiteral("%1 Wins %2, Losses %3, Win % %4")
                    .arg(t.text("info"), t.text("winCount"), t.text("lossesCount"),
                         t.text("winPCount"));
    QCOMPARE(announced, QStringList{heard});
}

// Moves that come faster than a screen reader reads (a pick and an answer a
// moment apart): each announcement keeps its own words until it is read. And
// none is ever shown: a screen reader that reads the window through meets
// them nowhere among the controls.
void AccessTest::keepsEachAnnouncementsWords() {
    Table t({3, 2, 3});
    QStringList announced;
    connect(t.window.findChild<Announcer *>(), &Announcer::announced, this,
            [&](const QString &text) { announced.append(text); });
    t.clickDoor(1);
    t.click("switchYes");
    t.click("playAgainBtn");
    QCOMPARE(announced.size(), 3);
    QStringList held;
    for (const QWidget *notice : t.window.findChildren<QWidget *>(QStringLiteral("announcement"))) {
        QVERIFY2(!notice->isVisible(), "an announcement shows in the window");
        held.append(notice->accessibleName());
    }
    for (const QString &text : announced)
        QVERIFY2(held.contains(text), qPrintable(text));
}

TRIVARRO_WINDOW_SUITE_MAIN(AccessTest)
#include "tst_access.moc"
