// A game as the player plays it with the mouse, phase by phase: what the
// window shows and lets be pressed in each, the score and the trace, how the
// game ends, and that a button its phase hides or disables does nothing, and
// looks so under the pointer.
#include "windowfixture.h"
#include "windowsuite.h"

#include "tracelines.h"

#include <QCloseEvent>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTimer>
#include <QWindow>

#include <optional>

using Phase = GameWindow::Phase;
using Lines = std::vector<std::string>;

namespace {
// The platform's style, which says whether it was asked to draw a button as
// one the pointer is on.
class HoverSeen final : public QProxyStyle {
public:
    bool drawnUnderThePointer(QPushButton *button) {
        underThePointer.reset();
        button->grab();
        return underThePointer.value_or(false);
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        if (element == CE_PushButton)
            underThePointer = option->state.testFlag(State_MouseOver);
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    mutable std::optional<bool> underThePointer;
};
} // namespace

class PlayTest : public WindowSuite {
    Q_OBJECT

private slots:
    void startsPickingWithAFreshScore();
    void playsAWholeGame_data();
    void playsAWholeGame();
    void resetStatsKeepsTheState_data();
    void resetStatsKeepsTheState();
    void endsTheGame_data();
    void endsTheGame();
    void hiddenButtonsDoNothing_data();
    void hiddenButtonsDoNothing();
    void aDoorPickedLooksSoUnderThePointer();
};

void PlayTest::startsPickingWithAFreshScore() {
    Table t({3});
    QCOMPARE(t.window.windowTitle(), QStringLiteral("Trivarro!"));
    QCOMPARE(gameArea(t.window), QSize(335, 450));
    QCOMPARE(t.score(), (QStringList{"0", "0", "0%"}));
    QCOMPARE(t.text("info"), QStringLiteral("Select a door:"));
    QCOMPARE(t.text("winsLbl"), QStringLiteral("Wins"));
    QCOMPARE(t.text("lossesLbl"), QStringLiteral("Losses"));
    QCOMPARE(t.text("winPLbl"), QStringLiteral("Win %"));
    QCOMPARE(t.text("autoLbl"), QStringLiteral("Auto play 500 games:"));
    VERIFY_SHOWS(t, Phase::Picking);
    QCOMPARE(t.trace.lines, Lines{TraceLine::answer(3)});
}

void PlayTest::playsAWholeGame_data() {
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
void PlayTest::playsAWholeGame() {
    QFETCH(int, prize);
    QFETCH(int, pick);
    QFETCH(bool, switches);
    QFETCH(bool, wins);

    Table t({prize}, unsigned(prize * 10 + pick));
    t.clickDoor(pick);
    VERIFY_SHOWS(t, Phase::Deciding);
    const int removed = t.window.gameState().loser;
    QVERIFY(removed != pick && removed != prize);
    const int target = 6 - pick - removed;
    QCOMPARE(t.text("info"),
             QStringLiteral("Door #%1 selected. #%2 removed").arg(pick).arg(removed));
    QCOMPARE(t.text("switchLabel"),
             QStringLiteral("Would you like to switch to door #%1?").arg(target));

    t.click(switches ? "switchYes" : "switchNo");
    VERIFY_SHOWS(t, Phase::Finished);
    QCOMPARE(t.text("info"), wins ? QStringLiteral("YOU WON A CAR!") : QStringLiteral("YOU LOSE!"));
    QCOMPARE(t.score(), wins ? (QStringList{"1", "0", "100%"}) : (QStringList{"0", "1", "0%"}));

    t.doors.then({prize % 3 + 1});
    t.click("playAgainBtn");
    VERIFY_SHOWS(t, Phase::Picking);
    QCOMPARE(t.text("info"), QStringLiteral("Select a door:"));

    Lines expected{TraceLine::answer(prize), TraceLine::removed(removed),
                   TraceLine::newGuess(target)};
    if (switches)
        expected.push_back(TraceLine::newGuess(target)); // asked again on yes
    expected.insert(expected.end(), {TraceLine::separator(), TraceLine::answer(prize % 3 + 1)});
    QCOMPARE(t.trace.lines, expected);

    // The next game counts on top of this one.
    t.clickDoor(pick);
    t.click("switchNo");
    QCOMPARE(t.window.score().wins + t.window.score().losses, 2u);
}

void PlayTest::resetStatsKeepsTheState_data() {
    addPhaseRows();
}

// Reset Stats can be pressed in every state, zeroes the score and nothing
// else; the next game counts from zero.
void PlayTest::resetStatsKeepsTheState() {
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
    VERIFY_SHOWS(t, phase);
    QCOMPARE(t.text("info"), info);
    QCOMPARE(t.trace.lines.size(), traced);

    if (phase == Phase::Finished)
        t.click("playAgainBtn");
    if (phase != Phase::Deciding)
        t.clickDoor(2);
    t.click("switchNo");
    QCOMPARE(t.window.score().wins + t.window.score().losses, 1u);
}

void PlayTest::endsTheGame_data() {
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QString>("how"); // Exit, a key, or "close" from the window system
    QTest::newRow("Exit pressed") << Phase::Finished << "Exit";
    QTest::newRow("closed while deciding") << Phase::Deciding << "close";
    QTest::newRow("closed while picking") << Phase::Picking << "close";
    QTest::newRow("Ctrl+Q while picking") << Phase::Picking << "Ctrl+Q";
    QTest::newRow("Ctrl+W while deciding") << Phase::Deciding << "Ctrl+W";
}

// Exit, and a close from the window system or by the quit and close keys in
// any state, close the window and so end the application's event loop,
// which ends the game.
void PlayTest::endsTheGame() {
    QFETCH(Phase, phase);
    QFETCH(QString, how);
    Table t({2});
    reach(t, phase);
    if (how.startsWith(u"Ctrl")) {
        if (!activates(t.window))
            QSKIP("This display gives the window no keyboard (a compositor with no seat)");
    }
    QTimer::singleShot(0, &t.window, [&] {
        if (how == u"Exit") {
            t.click("exitBtn");
        } else if (how == u"close") { // as a window manager's close button does
            QCloseEvent close;
            QCoreApplication::sendEvent(t.window.windowHandle(), &close);
        } else {
            QTest::keySequence(&t.window, QKeySequence(how));
        }
    });
    QTimer stillOpen; // a window that stays ends the loop all the same
    stillOpen.setSingleShot(true);
    connect(&stillOpen, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stillOpen.start(5000);
    QVERIFY2(QApplication::exec() == 0, "the event loop did not end with the window");
    QVERIFY(!t.window.isVisible());
}

void PlayTest::hiddenButtonsDoNothing_data() {
    addPhaseRows();
}

// A button its phase hides or disables does nothing, pressed all the same
// (a screen reader's press action reaches a hidden button): the game and the
// score stay as they were, and the window stays open.
void PlayTest::hiddenButtonsDoNothing() {
    QFETCH(Phase, phase);
    Table t({3, 2, 3});
    reach(t, phase);
    const Lines traced = t.trace.lines;
    const QStringList score = t.score();
    QStringList pressed;
    for (QPushButton *button : t.window.findChildren<QPushButton *>())
        if (!button->isVisible() || !button->isEnabled()) {
            button->click();
            pressed.append(button->objectName());
        }
    settle();
    QVERIFY2(!pressed.isEmpty(), "every button can be pressed");
    const QString which = pressed.join(u' ');
    QVERIFY2(t.window.isVisible(), qPrintable(which + ": the window closed"));
    QVERIFY2(t.trace.lines == traced, qPrintable(which + ": the game moved"));
    QCOMPARE(t.window.phase(), phase);
    QCOMPARE(t.score(), score);
}

// A door picked with the mouse can be pressed no more, and looks so at once:
// with the pointer still on it (which Qt goes on telling the style, and
// Windows 11's style would draw over the disabled look), it is drawn as a
// door the pointer is not on; a button that can be pressed is drawn under the
// pointer as the style has it.
void PlayTest::aDoorPickedLooksSoUnderThePointer() {
    HoverSeen style;
    Table t({3});
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    for (QPushButton *button : t.window.findChildren<QPushButton *>())
        button->setStyle(&style);
    QPushButton *door = t.button("door2");
    t.clickDoor(2);
    QVERIFY(!door->isEnabled());
    // The pointer on the door, as Qt has it where the click left it (set
    // here, as a display may have the real pointer elsewhere).
    door->setAttribute(Qt::WA_UnderMouse);
    QVERIFY2(!style.drawnUnderThePointer(door), "the door picked is drawn under the pointer");
    QPushButton *yes = t.button("switchYes");
    yes->setAttribute(Qt::WA_UnderMouse);
    QVERIFY2(style.drawnUnderThePointer(yes), "yes is not drawn under the pointer");
}

TRIVARRO_WINDOW_SUITE_MAIN(PlayTest)
#include "tst_play.moc"
