// The window as a player uses it: real clicks on real buttons, checked against
// what the window shows and what the trace says.
#include "windowfixture.h"

#include "announcer.h"
#include "desktopsettings.h"
#include "language.h"
#include "textunits.h"
#include "titlebar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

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

// Room for the window on its screen, as the window system will frame it.
QSize roomOnScreen(const QWidget &window) {
    const QMargins frame = window.windowHandle()->frameMargins();
    return window.screen()->availableGeometry().size().shrunkBy(frame);
}

// The part of the window that shows the game: all of it, but for the title
// bar the window draws where the window system leaves that to it.
QSize gameArea(const QWidget &window) {
    return window.findChild<QScrollArea *>(QStringLiteral("scroller"))->size();
}

// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(const QColor &a, const QColor &b) {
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
QString layoutFault(const Table &t) {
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
QString unreachable(Table &t) {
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
void settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A translation into no language, for every text the game translates: each
// comes back marked and about 40 % longer, its placeholders kept. A text
// shown without the marks was never translated; a layout that does not grow
// with its texts shows them cut off.
class PseudoTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override {
        if (qstrcmp(context, "QGuiApplication") == 0)
            return QString(); // the layout's direction stays
        QString text = QString::fromUtf8(source);
        const QString plain = QStringLiteral("aceinorsuADEIOU");
        const QString accented = QStringLiteral("àçéîñøŕšüÀÐÉÎÖÜ");
        for (qsizetype i = 0; i < text.size(); ++i)
            if (const qsizetype at = plain.indexOf(text[i]);
                at >= 0 && (i == 0 || text[i - 1] != u'%'))
                text[i] = accented[at];
        return QLatin1Char('[') + text + QLatin1Char(' ') +
               QString(int(text.size()) * 2 / 5, u'~') + QLatin1Char(']');
    }
    bool isEmpty() const override { return false; }
};

// The texts of the window's labels and buttons as they stand, and what the
// buttons say to a screen reader.
QStringList shownTexts(const Table &t) {
    QStringList texts;
    for (const QLabel *label : t.window.findChildren<QLabel *>())
        if (label->isVisible())
            texts.append(label->text());
    for (const QPushButton *button : t.window.findChildren<QPushButton *>()) {
        if (button->isVisible())
            texts.append(button->text());
        texts << button->accessibleName() << button->accessibleDescription();
    }
    texts.removeAll(QString());
    return texts;
}

// Why the window, with text of `points` (0: Qt's default), is not as it
// should be in some state, or an empty string: as layoutFault says, or
// scrolled where its screen holds it whole (TRIVARRO_SCREEN_HOLDS_UP_TO_PT),
// or a control out of reach, or another size than `size`, the one it had.
QString fitFault(Table &t, int points, QSize size) {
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
void checkEveryState(Table &t, const std::function<void(const char *)> &check) {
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

// From the finished state, a new game lost: a door without the car kept.
void loseAGame(Table &t) {
    t.click("playAgainBtn");
    t.clickDoor(t.window.gameState().rand % 3 + 1);
    t.click("switchNo");
}

// The win percentage `whole` as `language` writes it, after Unicode's locale
// data (CLDR), in the digits 0 to 9: the sign after the number, after a
// no-break space in German, French, Spanish and Russian, and before the
// number in Turkish.
QString percentAs(const QString &language, int whole) {
    static const QHash<QString, QString> patterns{
        {QStringLiteral("de"), QStringLiteral("%1\u00a0%")},
        {QStringLiteral("es"), QStringLiteral("%1\u00a0%")},
        {QStringLiteral("fr"), QStringLiteral("%1\u00a0%")},
        {QStringLiteral("ru"), QStringLiteral("%1\u00a0%")},
        {QStringLiteral("tr"), QStringLiteral("%%1")},
    };
    return patterns.value(language, QStringLiteral("%1%")).arg(whole);
}

QPalette darkPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    return dark;
}
} // namespace

class WindowTest : public QObject {
    Q_OBJECT

public:
    // Before the application is made, as the game does.
    static void initMain() { keepDesktopSettingsToThisProcess(); }

private slots:
    void startsPickingWithAFreshScore();
    void playsAWholeGame_data();
    void playsAWholeGame();
    void resetStatsKeepsTheState_data();
    void resetStatsKeepsTheState();
    void everyTextIsWholeInEveryState_data();
    void everyTextIsWholeInEveryState();
    void fitsTheDesktopsFont_data();
    void fitsTheDesktopsFont();
    void followsTheWindowToAnotherScreen();
    void initTestCase();
    void cleanup();
    void endsTheGame_data();
    void endsTheGame();
    void hiddenButtonsDoNothing_data();
    void hiddenButtonsDoNothing();
    void playsAWholeGameByKeyboard();
    void everyControlSaysWhatItIs();
    void announcesEachMoveOnce_data();
    void announcesEachMoveOnce();
    void keepsEachAnnouncementsWords();
    void keysDoWhatTheirButtonsDo_data();
    void keysDoWhatTheirButtonsDo();
    void focusLandsOnAButtonThatCanBePressed_data();
    void focusLandsOnAButtonThatCanBePressed();
    void keepsOneSize();
    void fitsOnceBeforeItIsShown_data();
    void fitsOnceBeforeItIsShown();
    void scrollsWhenGivenLessRoom();
    void drawsATitleBarWithoutMaximise_data();
    void drawsATitleBarWithoutMaximise();
    void titleBarClicksAsTheDesktopSays_data();
    void titleBarClicksAsTheDesktopSays();
    void titleReadsAsWrittenRightToLeft_data();
    void titleReadsAsWrittenRightToLeft();
    void countsInEachLanguagesPluralForms_data();
    void countsInEachLanguagesPluralForms();
    void speaksEachLanguage_data();
    void speaksEachLanguage();

private:
    bool activates(QWidget &window);

    std::optional<bool> keyboard;     // whether the display gives the window a keyboard
    std::optional<bool> stackingSeen; // whether it says which window is on top
    QString platformStyle;
    QFont platformFont;
    QPalette platformPalette;
};

void WindowTest::initTestCase() {
    platformStyle = QApplication::style()->name();
    platformFont = QApplication::font();
    platformPalette = QApplication::palette();
}

void WindowTest::startsPickingWithAFreshScore() {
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
    const QString fault = layoutFault(t);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // The window's size is in device-independent pixels: on a screen scaled
    // by two it is drawn with twice as many pixels each way, as a picture of
    // it shows.
    QCOMPARE(gameArea(t.window), QSize(335, 450));
    const QByteArray expected = qgetenv("TRIVARRO_EXPECT_DEVICE_SIZE");
    if (!expected.isEmpty()) {
        const QSize drawn = t.window.grab().size();
        QCOMPARE(QStringLiteral("%1x%2").arg(drawn.width()).arg(drawn.height()),
                 QString::fromLatin1(expected));
    }
}

void WindowTest::fitsTheDesktopsFont_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("style"); // empty: the platform's own
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("how");

    const QStringList hows{"application font, before", "application font, while shown",
                           "style sheet, before", "style sheet, while shown"};
    for (const QString &how : hows)
        for (int points : {6, 8, 11, 14, 18, 24, 36})
            QTest::addRow("%d pt, %s", points, qPrintable(how))
                << points << QString() << false << how;
    for (const char *style : {"Fusion", "Windows"})
        for (int points : {9, 14, 24})
            for (bool dark : {false, true})
                QTest::addRow("%s, %d pt%s", style, points, dark ? ", dark" : "")
                    << points << QString::fromLatin1(style) << dark << hows[1];
}

// The fonts, style and palette a desktop hands the game, before the window
// is built or while it is shown: every state fits, whole and readable, in one
// window size, and the doors stay 10 chars by 13 lines.
void WindowTest::fitsTheDesktopsFont() {
    QFETCH(int, points);
    QFETCH(QString, style);
    QFETCH(bool, dark);
    QFETCH(QString, how);

    auto applyFont = [&] {
        if (how.startsWith("style sheet")) {
            qApp->setStyleSheet(QStringLiteral("* { font-size: %1pt; }").arg(points));
        } else {
            QFont font = QApplication::font();
            font.setPointSize(points);
            QApplication::setFont(font);
        }
    };
    if (!style.isEmpty())
        QApplication::setStyle(QStyleFactory::create(style));
    if (dark)
        QApplication::setPalette(darkPalette());
    const bool before = how.endsWith("before");
    if (before)
        applyFont();
    Table t({2, 1, 2});
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    if (!before)
        applyFont();
    settle();
    QCOMPARE(t.button("door1")->fontInfo().pointSize(), points);

    const QSize size = gameArea(t.window);
    checkEveryState(t, [&](const char *state) {
        const QString fault = fitFault(t, points, size);
        QVERIFY2(fault.isEmpty(), qPrintable(QString::fromLatin1(state) + ": " + fault));
    });
    if (points <= 9 && style.isEmpty())
        QCOMPARE(size, QSize(GameWindow::kWidth, GameWindow::kHeight));
}

// Moved to a screen of another resolution with less room, the window measures
// its fonts again and fits that screen; moved back, it takes its old size.
// Runs where the platform has a second screen (tests/two-screens.json).
void WindowTest::followsTheWindowToAnotherScreen() {
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        QSKIP("No second screen to move the window to");
    QFont font = QApplication::font();
    font.setPointSize(14);
    QApplication::setFont(font);
    Table t({2});
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    settle();
    const QSize first = t.window.size();
    QScreen *const home = t.window.screen();
    QScreen *const other = screens.at(screens.indexOf(home) == 0 ? 1 : 0);
    QVERIFY2(first.height() > other->availableGeometry().height(),
             "the second screen should have less room than the window takes on the first");

    t.window.windowHandle()->setScreen(other);
    settle();
    QCOMPARE(t.window.screen(), other);
    QVERIFY2(other->availableGeometry().contains(t.window.frameGeometry()),
             "the window is not brought onto the screen it moved to");
    QVERIFY2(t.window.height() <= other->availableGeometry().height(),
             qPrintable(QStringLiteral("%1 tall on a screen with room for %2")
                            .arg(t.window.height())
                            .arg(other->availableGeometry().height())));
    QString fault = layoutFault(t);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    t.clickDoor(1);
    settle();
    fault = layoutFault(t);
    QVERIFY2(fault.isEmpty(), qPrintable("deciding: " + fault));

    t.window.windowHandle()->setScreen(home);
    settle();
    QCOMPARE(t.window.size(), first);
}

void WindowTest::cleanup() {
    if (QApplication::style()->name() != platformStyle)
        QApplication::setStyle(platformStyle);
    qApp->setStyleSheet(QString());
    QApplication::setFont(platformFont);
    QApplication::setPalette(platformPalette);
}

void WindowTest::endsTheGame_data() {
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QString>("how"); // Exit, a key, or "close" from the window system
    QTest::newRow("Exit pressed") << Phase::Finished << "Exit";
    QTest::newRow("closed while deciding") << Phase::Deciding << "close";
    QTest::newRow("closed while picking") << Phase::Picking << "close";
    QTest::newRow("Ctrl+Q while picking") << Phase::Picking << "Ctrl+Q";
    QTest::newRow("Ctrl+W while deciding") << Phase::Deciding << "Ctrl+W";
}

// Activates `window`, as the player's click would, and says whether the
// display did. One that gives windows no keyboard (a compositor with no seat)
// activates none: that is waited for once a run.
bool WindowTest::activates(QWidget &window) {
    window.activateWindow();
    if (keyboard != false)
        keyboard = QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
    return *keyboard;
}

// Exit, and a close from the window system or by the quit and close keys in
// any state, close the window and so end the application's event loop,
// which ends the game.
void WindowTest::endsTheGame() {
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

void WindowTest::hiddenButtonsDoNothing_data() {
    QTest::addColumn<Phase>("phase");
    QTest::newRow("picking") << Phase::Picking;
    QTest::newRow("deciding") << Phase::Deciding;
    QTest::newRow("finished") << Phase::Finished;
}

// A button its phase hides or disables does nothing, pressed all the same
// (a screen reader's press action reaches a hidden button): the game and the
// score stay as they were, and the window stays open.
void WindowTest::hiddenButtonsDoNothing() {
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

// Tab walks the buttons that can be pressed in reading order, Space presses
// the one with focus, and each new state hands focus to its first button.
void WindowTest::playsAWholeGameByKeyboard() {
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

void WindowTest::announcesEachMoveOnce_data() {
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
void WindowTest::announcesEachMoveOnce() {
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
// moment apart): each announcement keeps its own words until it is read.
void WindowTest::keepsEachAnnouncementsWords() {
    Table t({3, 2, 3});
    QStringList announced;
    connect(t.window.findChild<Announcer *>(), &Announcer::announced, this,
            [&](const QString &text) { announced.append(text); });
    t.clickDoor(1);
    t.click("switchYes");
    t.click("playAgainBtn");
    QCOMPARE(announced.size(), 3);
    QStringList held;
    for (const QWidget *notice : t.window.findChildren<QWidget *>(QStringLiteral("announcement")))
        held.append(notice->accessibleName());
    for (const QString &text : announced)
        QVERIFY2(held.contains(text), qPrintable(text));
}

void WindowTest::keysDoWhatTheirButtonsDo_data() {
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
void WindowTest::keysDoWhatTheirButtonsDo() {
    QFETCH(Phase, phase);
    QFETCH(QKeyCombination, key);
    QFETCH(QString, button);
    Table byKey({3, 2, 3}), byMouse({3, 2, 3});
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

void WindowTest::focusLandsOnAButtonThatCanBePressed_data() {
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
void WindowTest::focusLandsOnAButtonThatCanBePressed() {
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

// The player cannot resize the window: it keeps the size that fits its font,
// and tells the window system so, as the least and the largest size of its
// window. Maximised all the same (from a title bar that offers it
// regardless), it stays as it was; resized from outside, it keeps its size,
// held to it by the window system (Wayland and Windows) or else asking for
// it again (an X server without a window manager, Qt's offscreen platform).
void WindowTest::keepsOneSize() {
    Table t;
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    const QSize size = t.window.size();
    QWindow &window = *t.window.windowHandle();
    QCOMPARE(window.minimumSize(), size);
    QCOMPARE(window.maximumSize(), size);
    // (A window manager may place the window after it is first shown, as
    // mutter 48 does on X11; it has placed it once it makes it active.)
    activates(t.window);
    settle();
    const QPoint at = t.window.pos();

    window.resize(size + QSize(200, 100));
    // (Where the window system hands the window that size for a moment, the
    // window has it until it asks for its own again.)
    (void)QTest::qWaitFor([&] { return t.window.size() != size; }, 500);
    QTRY_COMPARE(t.window.size(), size);

    t.window.setWindowState(Qt::WindowMaximized);
    // (Where the window system takes the request, as a Wayland compositor
    // does for Qt 6.7 and later, the window is maximised for a moment and
    // then put back. Qt 6.4 holds the window to its size even while the
    // compositor has it maximised, which weston then takes for a fault and
    // ends the connection: there the window is looked at at once.)
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    (void)QTest::qWaitFor([&] { return t.window.size() != size; }, 500);
#endif
    QTRY_VERIFY(!t.window.isMaximized());
    QTRY_COMPARE(t.window.size(), size);
    QCOMPARE(t.window.pos(), at);
}

void WindowTest::fitsOnceBeforeItIsShown_data() {
    QTest::addColumn<int>("points");
    for (int points : {9, 11, 14, 18}) // sizes the screen holds whole
        QTest::addRow("%d pt", points) << points;
}

// The size the window takes when it is built, before it is shown, is the one
// it keeps once shown: no second fit is needed where nothing has changed.
// (Only where the frame the window system puts around the shown window
// leaves the screen too little room for that size, is it fitted again, and
// then to that room.)
void WindowTest::fitsOnceBeforeItIsShown() {
    QFETCH(int, points);
    QFont font = QApplication::font();
    font.setPointSize(points);
    QApplication::setFont(font);
    ScriptedDoors doors;
    RecordingTrace trace;
    GameWindow window(doors, trace);
    QSize built = window.size();
    window.show();
    // (Shown where Qt would draw the title bar, it draws its own in place of
    // Qt's, and is as much larger, before its first frame.)
    if (const auto *bar = window.findChild<TitleBar *>())
        built += QSize(2 * TitleBar::kEdge, bar->sizeHint().height() + 2 * TitleBar::kEdge);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    settle();
    QCOMPARE(window.size(), built.boundedTo(roomOnScreen(window)));
}

// A screen with less room than the board needs (large text on a small
// screen): the window holds to the room there is, the board keeps its size
// and scrolls, so no control lies over another and every one can be
// scrolled into view and pressed.
void WindowTest::scrollsWhenGivenLessRoom() {
    Table t({3, 2, 3});
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    const QWidget *board = t.window.findChild<QWidget *>(QStringLiteral("board"));
    QVERIFY(board);
    const auto smaller = [&] {
        return t.window.width() < board->width() || t.window.height() < board->height();
    };
    QFont font = QApplication::font();
    for (int points = 24; points <= 96 && !smaller(); points += 12) {
        font.setPointSize(points);
        QApplication::setFont(font);
        settle();
    }
    for (Phase phase : {Phase::Picking, Phase::Deciding, Phase::Finished}) {
        if (phase == Phase::Deciding)
            t.clickDoor(1);
        if (phase == Phase::Finished)
            t.click("switchNo");
        settle();
        QVERIFY2(smaller(), qPrintable(QStringLiteral("the window (%1x%2) holds the whole board")
                                           .arg(t.window.width())
                                           .arg(t.window.height())));
        const QList<QWidget *> controls = board->findChildren<QWidget *>();
        for (const QWidget *a : controls)
            for (const QWidget *b : controls)
                QVERIFY2(a == b || !a->isVisible() || !b->isVisible() ||
                             !a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " overlaps " + b->objectName()));
        const QString fault = unreachable(t);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    t.click("playAgainBtn"); // scrolled into view and pressed
    QCOMPARE(t.window.phase(), Phase::Picking);
}

namespace {
// Whether the window it watches was ever asked to be minimised.
class StateWatch final : public QObject {
public:
    bool minimised = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::WindowStateChange &&
            static_cast<QWidget *>(watched)->windowState().testFlag(Qt::WindowMinimized))
            minimised = true;
        return false;
    }
};
} // namespace

void WindowTest::drawsATitleBarWithoutMaximise_data() {
    QTest::addColumn<QString>("desktop"); // XDG_CURRENT_DESKTOP
    QTest::addColumn<QString>("layout");  // GNOME's button-layout
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("right");
    QTest::addColumn<bool>("icon");
    const QString close = QStringLiteral("Close");
    const QString minimise = QStringLiteral("Minimise");
    QTest::newRow("GNOME's own") << "GNOME"
                                 << "appmenu:close" << QStringList() << QStringList{close} << false;
    QTest::newRow("GNOME, at the left")
        << "GNOME"
        << "close,minimize:" << QStringList{close, minimise} << QStringList() << false;
    QTest::newRow("GNOME, at the right, maximise too")
        << "ubuntu:GNOME"
        << ":minimize,maximize,close" << QStringList() << QStringList{minimise, close} << false;
    // A bare compositor (weston) has no task list to bring a minimised
    // window back from, and no title bars with an icon of its own.
    QTest::newRow("no desktop") << ""
                                << ":minimize,close" << QStringList() << QStringList{close} << true;
}

// Where the window system leaves the title bar to the window (Wayland
// compositors such as GNOME's), the window draws its own in place of Qt's,
// which offers maximise. It follows the desktop's settings: its buttons,
// never maximise, stand where the desktop's layout puts them; it shows the
// game's icon, which it follows, where the desktop's own title bars show
// one; a double click does what the desktop says, which is never to
// maximise; its title greys while the window is not active; and an edge
// marks the window off from one of the same colour behind it. Close ends
// the game as the window's close does. Elsewhere the window draws none.
void WindowTest::drawsATitleBarWithoutMaximise() {
    QFETCH(QString, desktop);
    QFETCH(QString, layout);
    QFETCH(QStringList, left);
    QFETCH(QStringList, right);
    QFETCH(bool, icon);
    if (!setTitleBarSetting("button-layout", qPrintable(layout)))
        QSKIP("the desktop's title bar settings cannot be read here");
    const QByteArray desktopBefore = qgetenv("XDG_CURRENT_DESKTOP");
    qputenv("XDG_CURRENT_DESKTOP", desktop.toUtf8());
    const auto restoreDesktop = qScopeGuard([&] {
        qputenv("XDG_CURRENT_DESKTOP", desktopBefore);
        setTitleBarSetting("action-double-click-titlebar", "toggle-maximize");
        QApplication::setWindowIcon(QIcon());
    });
    const auto iconOf = [](Qt::GlobalColor colour) {
        QPixmap pixels(32, 32);
        pixels.fill(colour);
        return QIcon(pixels);
    };
    QApplication::setWindowIcon(iconOf(Qt::red));
    Table t;
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    auto *bar = t.window.findChild<QWidget *>(QStringLiteral("titleBar"));
    // (Of the Wayland compositors the suite runs under, weston and mutter
    // draw no title bars, sway does.)
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        QVERIFY2(!bar, "the window system draws the title bar");
        return;
    }
    if (qEnvironmentVariableIsSet("TRIVARRO_COMPOSITOR_DRAWS_TITLE_BARS")) {
        QVERIFY2(!bar, "a title bar of the window's own below the compositor's");
        QCOMPARE(t.window.windowHandle()->frameMargins(), QMargins()); // nor Qt's
        return;
    }
    QVERIFY2(bar, "no title bar where the compositor draws none");
    QCOMPARE(t.window.windowHandle()->frameMargins(), QMargins()); // and Qt none either
    QStringList atLeft, atRight;
    for (const QAbstractButton *button : bar->findChildren<QAbstractButton *>())
        (button->geometry().center().x() < bar->width() / 2 ? atLeft : atRight)
            << button->accessibleName();
    QCOMPARE(atLeft, left);
    QCOMPARE(atRight, right);
    const int edge = TitleBar::kEdge;
    QCOMPARE(bar->geometry(),
             QRect(edge, edge, t.window.width() - 2 * edge, bar->sizeHint().height()));
    // The line under the bar fills its last row, in every pixel of a scaled
    // screen, and nothing of the bar's colour shows under it.
    const QImage pixels = bar->grab().toImage();
    const int scale = qRound(pixels.devicePixelRatio());
    const int bottom = pixels.height() - 1;
    for (int y = bottom - scale + 1; y < bottom; ++y)
        QCOMPARE(pixels.pixelColor(1, y), pixels.pixelColor(1, bottom));
    QVERIFY2(pixels.pixelColor(1, bottom - scale) != pixels.pixelColor(1, bottom),
             "no line under the title bar");

    // The icon, where there is one, follows the window's.
    const auto hasIcon = [&](Qt::GlobalColor colour) {
        const QImage pixels = bar->grab().toImage();
        for (int x = 0; x < pixels.width() / 2; ++x)
            if (pixels.pixelColor(x, pixels.height() / 2) == QColor(colour))
                return true;
        return false;
    };
    QCOMPARE(hasIcon(Qt::red), icon);
    QApplication::setWindowIcon(iconOf(Qt::blue));
    QCOMPARE(hasIcon(Qt::blue), icon);

    // The title's darkest pixel, while the window is active and while not;
    // the window's edge against its background.
    const auto titleInk = [&] {
        const QImage pixels = bar->grab().toImage();
        QColor darkest = Qt::white;
        for (int y = 0; y < pixels.height() - 1; ++y)
            for (int x = pixels.width() / 3; x < 2 * pixels.width() / 3; ++x)
                if (pixels.pixelColor(x, y).lightness() < darkest.lightness())
                    darkest = pixels.pixelColor(x, y);
        return darkest;
    };
    // (Active or not as the compositor has it: a window shown beside the
    // game's takes the focus from it, and it gets the focus back when that
    // one goes. A compositor without a keyboard activates no window.)
    if (activates(t.window)) {
        const QColor active = titleInk();
        {
            QWidget other;
            other.resize(100, 100);
            other.show();
            QVERIFY2(activates(other), "the compositor did not activate another window");
            QTRY_VERIFY2(titleInk() != active,
                         "the title looks the same while the window is not active");
        }
        QVERIFY2(activates(t.window), "the compositor did not activate the window again");
        QTRY_COMPARE(titleInk(), active);
    }
    const QImage window = t.window.grab().toImage();
    const QColor background = t.window.palette().color(QPalette::Window);
    for (const QPoint on : {QPoint(0, window.height() / 2), QPoint(window.width() - 1, 60),
                            QPoint(window.width() / 2, window.height() - 1)})
        QVERIFY2(window.pixelColor(on) != background, "no edge around the window");

    // A double click does what the desktop says: nothing for "maximise", and
    // minimise where the desktop can bring the window back.
    const QSize size = t.window.size();
    QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->rect().center());
    settle();
    QCOMPARE(t.window.windowState(), Qt::WindowNoState);
    QCOMPARE(t.window.size(), size);
    // (Whether the window asks to be minimised: a compositor may leave it.)
    QVERIFY(setTitleBarSetting("action-double-click-titlebar", "minimize"));
    {
        Table minimised;
        QVERIFY(QTest::qWaitForWindowExposed(&minimised.window));
        StateWatch asked;
        minimised.window.installEventFilter(&asked);
        auto *itsBar = minimised.window.findChild<QWidget *>(QStringLiteral("titleBar"));
        QTest::mouseDClick(itsBar, Qt::LeftButton, {}, itsBar->rect().center());
        settle();
        QCOMPARE(asked.minimised, !desktop.isEmpty());
    }

    QTest::mouseClick(bar->findChild<QAbstractButton *>(QStringLiteral("close")), Qt::LeftButton);
    QTRY_VERIFY(!t.window.isVisible());
}

void WindowTest::titleBarClicksAsTheDesktopSays_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("action"); // in GNOME's words
    for (const auto &[button, name] :
         {std::pair(Qt::MiddleButton, "middle"), std::pair(Qt::RightButton, "right")})
        for (const char *action : {"minimize", "lower", "none"})
            QTest::addRow("%s click, %s", name, action) << button << QString::fromLatin1(action);
}

// A middle or a right click on the window's own title bar does what the
// desktop says for that button: minimise, lower the window below the others,
// or nothing. The other button is set to another action meanwhile, so that
// the two settings cannot be taken for each other. (Where the window system
// does not say which window is on top, lowering is not seen.)
void WindowTest::titleBarClicksAsTheDesktopSays() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, action);
    const bool middle = button == Qt::MiddleButton;
    const QByteArray other = action == u"minimize" ? "lower" : "minimize";
    const auto restore = qScopeGuard([] { // GNOME's own
        setTitleBarSetting("action-middle-click-titlebar", "none");
        setTitleBarSetting("action-right-click-titlebar", "menu");
    });
    if (!setTitleBarSetting(middle ? "action-middle-click-titlebar" : "action-right-click-titlebar",
                            qPrintable(action)) ||
        !setTitleBarSetting(middle ? "action-right-click-titlebar" : "action-middle-click-titlebar",
                            other))
        QSKIP("the desktop's title bar settings cannot be read here");
    const QByteArray desktopBefore = qgetenv("XDG_CURRENT_DESKTOP");
    qputenv("XDG_CURRENT_DESKTOP", "GNOME"); // which has a task list to bring it back from
    const auto restoreDesktop = qScopeGuard([&] { qputenv("XDG_CURRENT_DESKTOP", desktopBefore); });

    const QRect place(100, 100, 300, 200);
    QWidget behind;
    behind.setGeometry(place);
    behind.show();
    QVERIFY(QTest::qWaitForWindowExposed(&behind));
    QWidget window;
    window.setGeometry(place);
    auto *bar = new TitleBar(window);
    bar->setGeometry(0, 0, place.width(), bar->sizeHint().height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    StateWatch asked;
    window.installEventFilter(&asked);
    // Whether the window system says which window is on top (asked once):
    // raising the one behind brings it there, and raising the window brings
    // it back.
    const auto onTop = [&] { return QGuiApplication::topLevelAt(place.center()); };
    if (stackingSeen != false) {
        behind.raise();
        stackingSeen = QTest::qWaitFor([&] { return onTop() == behind.windowHandle(); }, 1000);
        window.raise();
        stackingSeen =
            *stackingSeen && QTest::qWaitFor([&] { return onTop() == window.windowHandle(); });
    }

    QTest::mouseClick(bar, button, {}, bar->rect().center());
    settle();
    QCOMPARE(asked.minimised, action == u"minimize");
    // What the window system shows once it has acted: a minimised window is
    // minimised, whichever window is on top then (Wayland tells no window
    // that it is: there the request is what shows); a lowered one lies under
    // the one behind; otherwise the window stays on top.
    if (action == u"minimize") {
        if (QGuiApplication::platformName() != u"wayland")
            QTRY_VERIFY(window.isMinimized());
    } else if (*stackingSeen) {
        QTRY_COMPARE(onTop() == behind.windowHandle(), action == u"lower");
    } else if (action == u"lower") {
        QSKIP("this window system does not say which window is on top");
    }
}

// A title written left to right ("Trivarro!") reads as it is written in a
// window laid out either way, right to left (Arabic, Hebrew) too, as GTK's
// title bars show it: the mark after the name, not before it.
void WindowTest::titleReadsAsWrittenRightToLeft_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("laid out left to right") << Qt::LeftToRight;
    QTest::newRow("laid out right to left") << Qt::RightToLeft;
}

void WindowTest::titleReadsAsWrittenRightToLeft() {
    QFETCH(Qt::LayoutDirection, direction);
    // (As a translation sets it, for the whole application; then back to the
    // translation's choice.)
    const auto restore =
        qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto); });
    QGuiApplication::setLayoutDirection(direction);
    // The middle half of a bar with the given title: the buttons and the
    // icon, which change sides, lie outside it.
    const auto drawn = [](const QString &title) {
        QWidget window;
        window.setWindowTitle(title);
        auto *bar = new TitleBar(window);
        bar->resize(300, bar->sizeHint().height());
        const QImage pixels = bar->grab().toImage();
        return pixels.copy(pixels.width() / 4, 0, pixels.width() / 2, pixels.height());
    };
    // Known to read "Trivarro!" in either direction: the title isolated as
    // left-to-right text (U+2066 ... U+2069).
    const QImage asWritten = drawn(QStringLiteral("\u2066Trivarro!\u2069"));
    // (And the drawings tell it from "!Trivarro", the title isolated right to
    // left.)
    QVERIFY(drawn(QStringLiteral("\u2067Trivarro!\u2069")) != asWritten);
    QCOMPARE(drawn(QStringLiteral("Trivarro!")), asWritten);
}

void WindowTest::countsInEachLanguagesPluralForms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("said"); // up to the colon
    const auto add = [](const char *language, const QList<int> &counts, const QStringList &said) {
        for (qsizetype i = 0; i < counts.size(); ++i)
            QTest::addRow("%s, %d", language, counts[i])
                << QString::fromLatin1(language) << counts[i] << said[i];
    };
    const QList<int> counts{1, 2, 5, 22, 101};
    add("pl", counts,
        {"odrzucono 1 wiersz dziennika", "odrzucono 2 wiersze dziennika",
         "odrzucono 5 wierszy dziennika", "odrzucono 22 wiersze dziennika",
         "odrzucono 101 wierszy dziennika"});
    add("ru", counts,
        {"отброшена 1 строка журнала", "отброшены 2 строки журнала", "отброшено 5 строк журнала",
         "отброшены 22 строки журнала", "отброшена 101 строка журнала"});
    add("uk", counts,
        {"відкинуто 1 рядок журналу", "відкинуто 2 рядки журналу", "відкинуто 5 рядків журналу",
         "відкинуто 22 рядки журналу", "відкинуто 101 рядок журналу"});
    add("ar", counts,
        {"أُسقط سطر واحد من السجل", "أُسقط سطران من السجل", "أُسقطت 5 أسطر من السجل",
         "أُسقط 22 سطرًا من السجل", "أُسقط 101 سطر من السجل"});
    add("C", {1, 22}, {"trace lines dropped", "trace lines dropped"});
}

// A message that counts something, outside the window as the player reads
// it on standard error, takes the plural form the count needs in the
// player's language.
void WindowTest::countsInEachLanguagesPluralForms() {
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, said);
    const QString message = Language::outsideWindow(
        "Messages", "trace lines dropped: %n; the trace's reader fell %1 MiB behind",
        std::uint64_t(count), QLocale(language));
    QCOMPARE(message.section(u':', 0, 0), said);
    QVERIFY2(message.contains(QString::number(count)) || count <= 2, qPrintable(message));
}

void WindowTest::speaksEachLanguage_data() {
    QTest::addColumn<QString>("language"); // "pseudo": the pseudo-translation
    QTest::addColumn<int>("points");       // 0: Qt's default font
    QStringList languages = Language::shipped();
    QVERIFY2(languages.size() >= 12, qPrintable(languages.join(u' ')));
    languages.append(QStringLiteral("pseudo"));
    for (const QString &language : languages)
        for (int points : {0, 24})
            QTest::addRow("%s, %s", qPrintable(language),
                          points ? qPrintable(QStringLiteral("%1 pt").arg(points)) : "default font")
                << language << points;
}

// The window in each language the game ships, and in a pseudo-translation
// longer than any: in every state no English text is left, every text is
// whole, nothing overlaps, and the window keeps one size that fits the
// screen (whole up to TRIVARRO_SCREEN_HOLDS_UP_TO_PT). Arabic and Hebrew
// read from the right: door 1 stands at the right.
void WindowTest::speaksEachLanguage() {
    QFETCH(QString, language);
    QFETCH(int, points);
    // What the English window says, in every state.
    QStringList english;
    {
        Table t({2, 1, 2});
        checkEveryState(t, [&](const char *) { english += shownTexts(t); });
        loseAGame(t);
        english += shownTexts(t);
    }
    english.removeIf([](const QString &text) {
        return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    });

    if (points) {
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    PseudoTranslator pseudo;
    QTranslator game; // to ask whether a text the same as the English one is translated
    std::optional<Language> speaking;
    if (language == QLatin1String("pseudo")) {
        QCoreApplication::installTranslator(&pseudo);
    } else {
        QVERIFY(game.load(QStringLiteral(":/i18n/trivarro_") + language));
        speaking.emplace(*qApp, QLocale(language));
        QVERIFY(speaking->translated());
    }
    const auto untranslated = [&](const QString &text) {
        if (language == QLatin1String("pseudo"))
            return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) &&
                   !text.contains(u'[');
        return english.contains(text) &&
               game.translate("GameWindow", text.toUtf8().constData()) != text;
    };
    const bool rightToLeft = language == QLatin1String("ar") || language == QLatin1String("he");
    QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    Table t({2, 1, 2});
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    settle();
    const QSize size = gameArea(t.window);
    qInfo("%s: the game's area is %dx%d", qPrintable(language), size.width(), size.height());
    // The doors stand, and Tab walks them, in the language's reading order.
    QCOMPARE(t.button("door1")->x() > t.button("door2")->x(), rightToLeft);
    QCOMPARE(t.button("door2")->x() > t.button("door3")->x(), rightToLeft);
    QCOMPARE(t.button("door1")->nextInFocusChain(), t.button("door2"));
    QCOMPARE(t.button("door2")->nextInFocusChain(), t.button("door3"));
    const auto check = [&](const char *state) {
        const QString fault = fitFault(t, points, size);
        QVERIFY2(fault.isEmpty(), qPrintable(QString::fromLatin1(state) + ": " + fault));
        for (const QString &text : shownTexts(t)) {
            QVERIFY2(
                !untranslated(text),
                qPrintable(
                    QStringLiteral("%1: %2 is not translated").arg(QLatin1String(state), text)));
            QVERIFY2(std::all_of(text.begin(), text.end(),
                                 [](QChar c) { return !c.isDigit() || (c >= u'0' && c <= u'9'); }),
                     qPrintable(QStringLiteral("%1: %2 mixes in other digits than 0 to 9")
                                    .arg(QLatin1String(state), text)));
        }
        if (language != QLatin1String("pseudo"))
            QCOMPARE(t.text("winPCount"),
                     percentAs(language, t.window.score().roundedWinPercent()));
    };
    checkEveryState(t, check);
    loseAGame(t);
    check("lost");
    QCoreApplication::removeTranslator(&pseudo);
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
