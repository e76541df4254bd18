// The 500-game batch: what it plays, what it traces, what it leaves on screen,
// and that it costs the window (and a screen reader) only its final state.
#include "tracelines.h"
#include "windowfixture.h"

#include <QAccessible>

#include <algorithm>
#include <map>

using Phase = GameWindow::Phase;

namespace {
// What a trace says of the games after its last "Answer" line.
struct TracedGames {
    int prize = 0;
    int games = 0;
    int removedLines = 0;
    int newGuessLines = 0;
    int otherLines = 0;
    int removedPrize = 0;   // "Removed" lines that name the prize
    int wonBySwitching = 0; // games whose switch target hides the car
    int wonByStaying = 0;   // games whose first pick hides the car
    bool lastSwitchWins = false;
    bool lastStayWins = false;
};

TracedGames readTrace(const std::vector<std::string> &lines) {
    TracedGames t;
    int removed = 0;
    int target = 0;
    auto endGame = [&] {
        if (!removed)
            return;
        const int pick = 6 - removed - target;
        t.lastSwitchWins = target == t.prize;
        t.lastStayWins = pick == t.prize;
        t.wonBySwitching += t.lastSwitchWins;
        t.wonByStaying += t.lastStayWins;
        removed = 0;
    };
    for (const std::string &text : lines) {
        const TraceLine line = TraceLine::read(text);
        if (line.kind == TraceLine::Answer) {
            t = TracedGames{};
            t.prize = line.door;
        } else if (line.kind == TraceLine::Removed) {
            endGame();
            removed = line.door;
            ++t.games;
            ++t.removedLines;
            t.removedPrize += removed == t.prize;
        } else if (line.kind == TraceLine::NewGuess) {
            ++t.newGuessLines;
            target = line.door;
        } else {
            ++t.otherLines;
        }
    }
    endGame();
    return t;
}

int visibleButtons(const Table &t, const QString &text) {
    const auto buttons = t.window.findChildren<QPushButton *>();
    return int(std::count_if(buttons.begin(), buttons.end(),
                             [&](QPushButton *b) { return b->isVisible() && b->text() == text; }));
}

QStringList visibleWidgets(const Table &t) {
    QStringList names;
    for (QWidget *w : t.window.findChildren<QWidget *>())
        if (w->isVisible())
            names.append(w->objectName());
    names.sort();
    return names;
}

// What the window tells the accessibility bus: how many updates, and the
// words of each announcement it shows a screen reader.
int accessibilityUpdates = 0;
QStringList announcements;
void recordUpdate(QAccessibleEvent *event) {
    ++accessibilityUpdates;
    const auto *notice = qobject_cast<const QWidget *>(event->object());
    if (event->type() == QAccessible::ObjectShow && notice &&
        notice->objectName() == QLatin1String("announcement"))
        announcements.append(notice->accessibleName());
}
} // namespace

class BatchTest : public QObject {
    Q_OBJECT

private slots:
    void playsFiveHundredGames_data();
    void playsFiveHundredGames();
    void batchesAndHandGamesAddUp();
    void widgetsStayTheSameAcrossManyGames();
    void announcesOnlyItsFinalState();
};

void BatchTest::playsFiveHundredGames_data() {
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<bool>("switches");
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("Switch") << QByteArray("autoYBtn") << true << 7u;
    QTest::newRow("No Switch") << QByteArray("autoNBtn") << false << 7u;
    QTest::newRow("Switch, other draws") << QByteArray("autoYBtn") << true << 99u;
    QTest::newRow("No Switch, other draws") << QByteArray("autoNBtn") << false << 99u;
}

// One batch from a fresh start: 500 games on the one prize, each traced and
// counted, the score matching the trace game by game, and the window left
// in the finished state with a single Play Again and Exit.
void BatchTest::playsFiveHundredGames() {
    QFETCH(QByteArray, button);
    QFETCH(bool, switches);
    QFETCH(unsigned, seed);

    Table t({}, seed);
    t.click(button.constData());

    const Stats &score = t.window.score();
    QCOMPARE(score.wins + score.losses, 500u);
    const TracedGames traced = readTrace(t.trace.lines);
    QCOMPARE(traced.prize, t.window.gameState().rand);
    QCOMPARE(traced.games, 500);
    QCOMPARE(traced.removedLines, 500);
    QCOMPARE(traced.newGuessLines, switches ? 1000 : 500);
    QCOMPARE(traced.otherLines, 0); // no "Answer" and no separator inside a batch
    QCOMPARE(traced.removedPrize, 0);
    QCOMPARE(int(score.wins), switches ? traced.wonBySwitching : traced.wonByStaying);
    // Switching wins about two games in three, staying about one in three.
    const int expected = switches ? 333 : 167;
    QVERIFY2(std::abs(int(score.wins) - expected) < 55, qPrintable(QString::number(score.wins)));

    VERIFY_SHOWS(t, Phase::Finished);
    const bool lastWon = switches ? traced.lastSwitchWins : traced.lastStayWins;
    QCOMPARE(t.text("info"),
             lastWon ? QStringLiteral("YOU WON A CAR!") : QStringLiteral("YOU LOSE!"));
    QCOMPARE(t.score(), (QStringList{QString::number(score.wins), QString::number(score.losses),
                                     QString::fromStdString(score.winPercent())}));
    QCOMPARE(visibleButtons(t, "Play Again"), 1);
    QCOMPARE(visibleButtons(t, "Exit"), 1);

    t.click("statsResetBtn");
    QCOMPARE(t.score(), (QStringList{"0", "0", "0%"}));
    VERIFY_SHOWS(t, Phase::Finished);

    const std::size_t before = t.trace.lines.size();
    t.doors.then({traced.prize % 3 + 1});
    t.click("playAgainBtn");
    VERIFY_SHOWS(t, Phase::Picking);
    QCOMPARE(t.text("info"), QStringLiteral("Select a door:"));
    QCOMPARE(std::vector<std::string>(t.trace.lines.begin() + long(before), t.trace.lines.end()),
             (std::vector<std::string>{TraceLine::separator(),
                                       TraceLine::answer(traced.prize % 3 + 1)}));
}

// Hand games and batches of both kinds count into one score until Reset Stats.
void BatchTest::batchesAndHandGamesAddUp() {
    Table t({}, 3);
    auto total = [&] { return t.window.score().wins + t.window.score().losses; };
    t.clickDoor(2);
    t.click("switchYes");
    t.click("playAgainBtn");
    t.click("autoYBtn");
    QCOMPARE(total(), 501u);
    t.click("playAgainBtn");
    t.click("autoNBtn");
    t.click("playAgainBtn");
    t.clickDoor(3);
    t.click("switchNo");
    QCOMPARE(total(), 1002u);
    QCOMPARE(t.text("winCount"), QString::number(t.window.score().wins));
    t.click("statsResetBtn");
    t.click("playAgainBtn");
    t.click("autoNBtn");
    QCOMPARE(total(), 500u);
}

// However many games and batches are played, the window holds the same
// widgets, and each state shows the same ones as the first time.
void BatchTest::widgetsStayTheSameAcrossManyGames() {
    Table t({}, 5);
    const int widgets = int(t.window.findChildren<QObject *>().size());
    std::map<Phase, QStringList> firstSeen;
    auto check = [&] {
        const auto [it, fresh] = firstSeen.emplace(t.window.phase(), visibleWidgets(t));
        QCOMPARE(visibleWidgets(t), it->second);
        QCOMPARE(int(t.window.findChildren<QObject *>().size()), widgets);
    };
    for (int round = 0; round < 20; ++round) {
        check();
        t.clickDoor(round % 3 + 1);
        check();
        t.click(round % 2 ? "switchYes" : "switchNo");
        check();
        t.click("playAgainBtn");
        check();
        t.click(round % 2 ? "autoYBtn" : "autoNBtn");
        check();
        t.click("playAgainBtn");
        if (QTest::currentTestFailed())
            return;
    }
}

// With a screen reader listening, a batch must not flood it with the 500
// games nobody can see: only the final state is announced, once, with the
// last game's result and the new score.
void BatchTest::announcesOnlyItsFinalState() {
    Table t({}, 11);
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    // Accessibility comes alive once the platform has found the desktop's
    // accessibility bus (a11y-session.sh provides one); without it there is
    // nothing to announce to.
    if (qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") ||
        !QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
        QSKIP("no screen reader is listening (on Linux no accessibility bus, on Windows no UI "
              "Automation client)");
    QAccessible::installUpdateHandler(recordUpdate);
    accessibilityUpdates = 0;
    announcements.clear();
    t.click("autoYBtn");
    QCoreApplication::processEvents();
    const int batchUpdates = accessibilityUpdates;
    QAccessible::installUpdateHandler(nullptr);

    qInfo("a batch sent %d accessibility updates", batchUpdates);
    QVERIFY2(batchUpdates <= 40, qPrintable(QString::number(batchUpdates)));
    const Stats &score = t.window.score();
    const QString result = readTrace(t.trace.lines).lastSwitchWins
                               ? QStringLiteral("YOU WON A CAR!")
                               : QStringLiteral("YOU LOSE!");
    QCOMPARE(announcements, QStringList{QStringLiteral("%1 Wins %2, Losses %3, Win % %4")
                                            .arg(result)
                                            .arg(score.wins)
                                            .arg(score.losses)
                                            .arg(QString::fromStdString(score.winPercent()))});
}

QTEST_MAIN(BatchTest)
#include "tst_batch.moc"
