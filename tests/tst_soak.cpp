// Thousands of random clicks on every button of the window, pressable or not,
// checked after each click against the state table and the score, and at the
// end the whole trace checked against the rules of the game.
//
// TRIVARRO_SOAK_SEED replays a failure; TRIVARRO_SOAK_CLICKS runs longer.
#include "tracelines.h"
#include "windowfixture.h"

#include <algorithm>
#include <random>

using Phase = GameWindow::Phase;

namespace {
// What the test expects the trace to hold, in order.
struct Expected {
    enum Kind { NewGame, HandGame, Batch } kind;
    int pick = 0;          // HandGame
    bool switches = false; // HandGame, Batch
};

unsigned envOr(const char *name, unsigned fallback) {
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}
} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomClicksKeepTheGameSound();
};

void SoakTest::randomClicksKeepTheGameSound() {
    const unsigned seed = envOr("TRIVARRO_SOAK_SEED", 20261216);
    const unsigned clicks = envOr("TRIVARRO_SOAK_CLICKS", 3000);
    const QString replay = QStringLiteral("replay with TRIVARRO_SOAK_SEED=%1").arg(seed);
    std::mt19937 chooser(seed);
    Table t({}, seed);

    const char *const buttons[] = {"door1",     "door2",    "door3",
                                   "switchYes", "switchNo", "playAgainBtn",
                                   "autoYBtn",  "autoNBtn", "statsResetBtn"};
    const int widgets = int(t.window.findChildren<QObject *>().size());
    std::vector<Expected> expected{{Expected::NewGame}};
    std::uint64_t finished = 0; // games finished since the last Reset Stats

    for (unsigned i = 0; i < clicks; ++i) {
        const std::string name = buttons[chooser() % std::size(buttons)];
        const Phase before = t.window.phase();
        const std::size_t traced = t.trace.lines.size();
        const QString where = QStringLiteral("click %1 on %2; %3").arg(i).arg(name.c_str(), replay);
        t.click(name.c_str());

        Phase after = before;
        if (before == Phase::Picking && name.rfind("door", 0) == 0) {
            after = Phase::Deciding;
            expected.push_back({Expected::HandGame, name.back() - '0'});
        } else if (before == Phase::Deciding && name.rfind("switch", 0) == 0) {
            after = Phase::Finished;
            expected.back().switches = name == "switchYes";
            ++finished;
        } else if (before == Phase::Picking && name.rfind("auto", 0) == 0) {
            after = Phase::Finished;
            expected.push_back({Expected::Batch, 0, name == "autoYBtn"});
            finished += GameWindow::kBatchGames;
        } else if (before == Phase::Finished && name == "playAgainBtn") {
            after = Phase::Picking;
            expected.push_back({Expected::NewGame});
        } else if (name == "statsResetBtn") {
            finished = 0;
        } else {
            QVERIFY2(t.trace.lines.size() == traced, qPrintable("traced after " + where));
        }

        const QString fault = phaseFault(t, after);
        QVERIFY2(fault.isEmpty(), qPrintable(fault + " after " + where));
        const Stats &score = t.window.score();
        QVERIFY2(score.wins + score.losses == finished, qPrintable("score off after " + where));
        QVERIFY2(t.score() ==
                     (QStringList{QString::number(score.wins), QString::number(score.losses),
                                  QString::fromStdString(score.winPercent())}),
                 qPrintable("labels off after " + where));
        QVERIFY2(t.window.findChildren<QObject *>().size() == widgets,
                 qPrintable("widget count changed after " + where));
    }

    // The whole trace, game by game.
    const std::vector<std::string> &lines = t.trace.lines;
    std::size_t at = 0;
    int prize = 0;
    auto next = [&](TraceLine::Kind kind) -> int {
        const TraceLine line = TraceLine::read(at < lines.size() ? lines[at] : std::string());
        if (line.kind != kind)
            return 0;
        ++at;
        return kind == TraceLine::Separator ? -1 : line.door;
    };
    // A game's removed door is neither the first pick nor the prize, and its
    // switch target is the third door. A batch does not trace its picks: the
    // pick is the door that is neither removed nor the target.
    auto playedGame = [&](int pick, bool switches) {
        const int removed = next(TraceLine::Removed);
        const int target = next(TraceLine::NewGuess);
        const int firstPick = pick ? pick : 6 - removed - target;
        const bool doors = removed >= 1 && removed <= 3 && target >= 1 && target <= 3;
        const bool sound = doors && removed != prize && removed != firstPick && target != removed &&
                           target != firstPick;
        return sound && (!switches || next(TraceLine::NewGuess) == target);
    };
    for (std::size_t e = 0; e < expected.size(); ++e) {
        const Expected &game = expected[e];
        const QString where = QStringLiteral("trace line %1, %2").arg(at).arg(replay);
        switch (game.kind) {
        case Expected::NewGame:
            QVERIFY2(e == 0 || next(TraceLine::Separator) == -1, qPrintable(where));
            prize = next(TraceLine::Answer);
            QVERIFY2(prize >= 1 && prize <= 3, qPrintable(where));
            break;
        case Expected::HandGame:
            QVERIFY2(playedGame(game.pick, game.switches), qPrintable(where));
            break;
        case Expected::Batch:
            for (int g = 0; g < GameWindow::kBatchGames; ++g)
                QVERIFY2(playedGame(0, game.switches), qPrintable(where));
            break;
        }
    }
    QCOMPARE(at, lines.size());
    const auto count = [&](Expected::Kind kind) {
        return std::count_if(expected.begin(), expected.end(),
                             [kind](const Expected &e) { return e.kind == kind; });
    };
    qInfo("%u clicks (seed %u): %td hand games, %td batches, %zu trace lines", clicks, seed,
          count(Expected::HandGame), count(Expected::Batch), lines.size());
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
