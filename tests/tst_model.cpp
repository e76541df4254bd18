// The game's rules and its score, without the window.
#include "doubles.h"
#include "game.h"
#include "stats.h"

#include <QTest>

#include <array>

using Lines = std::vector<std::string>;

class ModelTest : public QObject {
    Q_OBJECT

private slots:
    void removalSkipsPickAndPrize_data();
    void removalSkipsPickAndPrize();
    void removalIsFairOnlyWhenPickIsPrize();
    void switchLeadsToTheThirdDoor();
    void resetDrawsAPrizeAndKeepsTheRemovedDoor();
    void guessWinsOnlyOnThePrize();
    void winPercent_data();
    void winPercent();
    void scoreCountsAndResets();
};

void ModelTest::removalSkipsPickAndPrize_data() {
    QTest::addColumn<int>("prize");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QList<int>>("draws"); // after the prize
    QTest::addColumn<int>("removed");

    QTest::newRow("pick is prize, first draw fits") << 1 << 1 << QList<int>{2} << 2;
    QTest::newRow("pick is prize, redraws") << 3 << 3 << QList<int>{3, 3, 1} << 1;
    QTest::newRow("pick not prize, skips both") << 1 << 2 << QList<int>{1, 2, 2, 1, 3} << 3;
    QTest::newRow("pick not prize, first draw fits") << 2 << 3 << QList<int>{1} << 1;
}

// The removed door must never be the player's door nor the car's, however
// often the generator lands on them.
void ModelTest::removalSkipsPickAndPrize() {
    QFETCH(int, prize);
    QFETCH(int, pick);
    QFETCH(QList<int>, draws);
    QFETCH(int, removed);

    ScriptedDoors doors({prize});
    RecordingTrace trace;
    Game game(doors, trace);
    for (int d : draws)
        doors.then({d});
    game.setLoser(pick);

    QCOMPARE(game.loser, removed);
    QCOMPARE(doors.draws, 1 + draws.size()); // stops at the first door that fits
    QCOMPARE(trace.lines, Lines{"Removed: " + std::to_string(removed)});
}

// When the first pick hides the car both other doors are fair game, half the
// time each; otherwise only the third door may go.
void ModelTest::removalIsFairOnlyWhenPickIsPrize() {
    constexpr int kGames = 30000;
    RandomDoors doors(20261216);
    RecordingTrace trace;
    Game game(doors, trace);
    std::array<std::array<int, 4>, 4> removedWhenPrizePicked{}; // [prize][removed]
    int prizePicked = 0;
    for (int i = 0; i < kGames; ++i) {
        game.reset();
        const int pick = 1 + i % 3;
        game.setLoser(pick);
        QVERIFY(game.loser != pick && game.loser != game.rand);
        QVERIFY(game.loser >= 1 && game.loser <= 3);
        if (pick == game.rand) {
            ++removedWhenPrizePicked[game.rand][game.loser];
            ++prizePicked;
        } else {
            QCOMPARE(game.loser, 6 - pick - game.rand);
        }
    }
    QCOMPARE(trace.lines.size(), std::size_t(kGames));
    // About a third of the games pick the prize; within them each other door
    // is removed half the time, give or take five standard deviations.
    for (int prize = 1; prize <= 3; ++prize) {
        const int a = prize % 3 + 1, b = (prize + 1) % 3 + 1;
        const int n = removedWhenPrizePicked[prize][a] + removedWhenPrizePicked[prize][b];
        QVERIFY(n > kGames / 12);
        const double sd = std::sqrt(n * 0.25);
        QVERIFY2(std::abs(removedWhenPrizePicked[prize][a] - n / 2.0) < 5 * sd,
                 qPrintable(QStringLiteral("prize %1: %2 of %3")
                                .arg(prize)
                                .arg(removedWhenPrizePicked[prize][a])
                                .arg(n)));
    }
    QVERIFY(prizePicked > kGames / 4 && prizePicked < kGames * 5 / 12);
}

void ModelTest::switchLeadsToTheThirdDoor() {
    for (int prize = 1; prize <= 3; ++prize) {
        for (int pick = 1; pick <= 3; ++pick) {
            ScriptedDoors doors({prize}, unsigned(prize * 3 + pick));
            RecordingTrace trace;
            Game game(doors, trace);
            game.setLoser(pick);
            const int removed = game.loser;
            const int third = 6 - pick - removed;
            QCOMPARE(game.switchTarget(pick), third);
            QCOMPARE(game.switchTarget(pick), third); // asked again, same door
            const std::string line = "New Guess: " + std::to_string(third);
            QCOMPARE(trace.lines, (Lines{"Removed: " + std::to_string(removed), line, line}));
            QCOMPARE(game.loser, removed); // nothing stored
            QCOMPARE(game.rand, prize);
        }
    }
}

void ModelTest::resetDrawsAPrizeAndKeepsTheRemovedDoor() {
    ScriptedDoors doors({2, 3, 1});
    RecordingTrace trace;
    Game game(doors, trace);
    QCOMPARE(game.loser, Game::kNoDoor);
    game.setLoser(1); // draws 3
    game.reset();     // draws 1
    QCOMPARE(game.rand, 1);
    QCOMPARE(game.loser, 3);
    QCOMPARE(trace.lines, Lines{"Removed: 3"});
}

void ModelTest::guessWinsOnlyOnThePrize() {
    for (int prize = 1; prize <= 3; ++prize) {
        ScriptedDoors doors({prize});
        RecordingTrace trace;
        const Game game(doors, trace);
        for (int door = 1; door <= 3; ++door)
            QCOMPARE(game.guess(door), door == prize);
        QVERIFY(trace.lines.empty());
    }
}

void ModelTest::winPercent_data() {
    QTest::addColumn<quint64>("wins");
    QTest::addColumn<quint64>("losses");
    QTest::addColumn<QString>("expected");

    QTest::newRow("fresh") << 0ull << 0ull << "0%";
    QTest::newRow("no wins") << 0ull << 5ull << "0%";
    QTest::newRow("no losses") << 1ull << 0ull << "100%";
    QTest::newRow("many wins, no losses") << 123456789ull << 0ull << "100%";
    QTest::newRow("2-1") << 2ull << 1ull << "67%";
    QTest::newRow("1-2") << 1ull << 2ull << "33%";
    QTest::newRow("12.5 to even") << 1ull << 7ull << "12%";
    QTest::newRow("37.5 to even") << 3ull << 5ull << "38%";
    QTest::newRow("7-1") << 7ull << 1ull << "88%";
    QTest::newRow("2.5 to even") << 1ull << 39ull << "2%";
    QTest::newRow("0.5 to even, a win shows 0%") << 1ull << 199ull << "0%";
    QTest::newRow("just over a half") << 1ull << 198ull << "1%";
    QTest::newRow("99.5 to even") << 199ull << 1ull << "100%";
    QTest::newRow("huge counts") << 4000000000000ull << 2000000000000ull << "67%";
}

void ModelTest::winPercent() {
    QFETCH(quint64, wins);
    QFETCH(quint64, losses);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(Stats(wins, losses).winPercent()), expected);
}

void ModelTest::scoreCountsAndResets() {
    Stats stats;
    QCOMPARE(stats.wins, 0u);
    QCOMPARE(stats.losses, 0u);
    stats.won();
    stats.won();
    stats.lost();
    QCOMPARE(stats.wins, 2u);
    QCOMPARE(stats.losses, 1u);
    QCOMPARE(stats.winPercent(), std::string("67%"));
    stats.reset();
    QCOMPARE(stats.wins, 0u);
    QCOMPARE(stats.losses, 0u);
    QCOMPARE(stats.winPercent(), std::string("0%"));
}

QTEST_APPLESS_MAIN(ModelTest)
#include "tst_model.moc"
