// The game's rules and its score, without the window.
#include "doubles.h"
#include "game.h"
#include "stats.h"
#include "tracelines.h"

#include <QTest>

#include <array>
#include <cmath>

using Lines = std::vector<std::string>;

class ModelTest : public QObject {
    Q_OBJECT

private slots:
    void removalSkipsPickAndPrize_data();
    void removalSkipsPickAndPrize();
    void removalIsFairOnlyWhenPickIsPrize_data() { carAndPick_data(); }
    void removalIsFairOnlyWhenPickIsPrize();
    void switchLeadsToTheThirdDoor_data() { carAndPick_data(); }
    void switchLeadsToTheThirdDoor();
    void resetDrawsAPrizeAndKeepsTheRemovedDoor();
    void eachRunDrawsDoorsOfItsOwn();
    void guessWinsOnlyOnThePrize();
    void winPercent_data();
    void winPercent();
    void scoreCountsAndResets();

private:
    // Every car and first pick, each a row of its own.
    static void carAndPick_data();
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
    QCOMPARE(trace.lines, Lines{TraceLine::removed(removed)});
}

void ModelTest::carAndPick_data() {
    QTest::addColumn<int>("car");
    QTest::addColumn<int>("pick");
    for (int car = 1; car <= kDoorCount; ++car)
        for (int pick = 1; pick <= kDoorCount; ++pick)
            QTest::addRow("car %d, pick %d", car, pick) << car << pick;
}

// When the first pick hides the car both other doors are fair game, half the
// time each; otherwise only the third door may go.
void ModelTest::removalIsFairOnlyWhenPickIsPrize() {
    QFETCH(int, car);
    QFETCH(int, pick);
    constexpr int kGames = 4000;
    ScriptedDoors doors({car}, unsigned(car * 10 + pick));
    RecordingTrace trace;
    Game game(doors, trace);
    std::array<int, kDoorCount + 1> removed{};
    for (int i = 0; i < kGames; ++i) {
        game.setLoser(pick);
        QVERIFY(game.loser >= 1 && game.loser <= kDoorCount);
        ++removed[std::size_t(game.loser)];
    }
    QCOMPARE(trace.lines.size(), std::size_t(kGames));
    QCOMPARE(removed[std::size_t(pick)], 0);
    QCOMPARE(removed[std::size_t(car)], 0);
    if (pick != car) {
        QCOMPARE(removed[std::size_t(6 - pick - car)], kGames);
        return;
    }
    // Each other door half the time, give or take five standard deviations.
    const int other = car % kDoorCount + 1;
    const double sd = std::sqrt(kGames * 0.25);
    QVERIFY2(std::abs(removed[std::size_t(other)] - kGames / 2.0) < 5 * sd,
             qPrintable(QStringLiteral("door %1 removed in %2 of %3 games")
                            .arg(other)
                            .arg(removed[std::size_t(other)])
                            .arg(kGames)));
}

// A switch leads to the one door that is neither the first pick nor the
// removed one, as often as it is asked, and traces each answer.
void ModelTest::switchLeadsToTheThirdDoor() {
    QFETCH(int, car);
    QFETCH(int, pick);
    ScriptedDoors doors({car}, unsigned(car * 3 + pick));
    RecordingTrace trace;
    Game game(doors, trace);
    game.setLoser(pick);
    const int removed = game.loser;
    const int third = 6 - pick - removed;
    QCOMPARE(game.switchTarget(pick), third);
    QCOMPARE(game.switchTarget(pick), third); // asked again, same door
    const std::string line = TraceLine::newGuess(third);
    QCOMPARE(trace.lines, (Lines{TraceLine::removed(removed), line, line}));
    QCOMPARE(game.rand, car);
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
    QCOMPARE(trace.lines, Lines{TraceLine::removed(3)});
}

// The shipped source is seeded afresh in every run, so no two runs hide the
// cars alike: two sources draw the same 64 doors once in 3^64 tries.
void ModelTest::eachRunDrawsDoorsOfItsOwn() {
    RandomDoors first;
    RandomDoors second;
    std::vector<int> drawn[2];
    for (int i = 0; i < 64; ++i) {
        drawn[0].push_back(first.draw());
        drawn[1].push_back(second.draw());
    }
    QVERIFY(drawn[0] != drawn[1]);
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
