#include "controls.h"

#include "texts.h"

#include <iterator>

namespace {
// Size rules, in the units of textunits.h.
constexpr SizeRule ruled(SizeRule::Kind kind, int chars, int lines = 0) {
    SizeRule rule;
    rule.kind = kind;
    rule.chars = chars;
    rule.lines = lines;
    return rule;
}
constexpr SizeRule chars(int wide) {
    return ruled(SizeRule::CharsWide, wide);
}
constexpr SizeRule door() {
    SizeRule rule = ruled(SizeRule::CharsWide, 10, 13);
    rule.mayGiveUpHeight = true;
    return rule;
}
constexpr SizeRule holds(QStringList (*texts)(), int wide) {
    SizeRule rule = ruled(SizeRule::HoldsTexts, wide);
    rule.texts = texts;
    return rule;
}
// Wrapped labels break their lines at 100 px, or at 16 average characters
// where the font is larger than Qt's default (9 pt DejaVu Sans, where 16
// characters come to 97 px), so that with large text they grow wider and not
// only taller.
constexpr SizeRule wraps(QStringList (*texts)()) {
    SizeRule rule = ruled(SizeRule::WrapsTexts, 16);
    rule.pixels = 100;
    rule.texts = texts;
    return rule;
}
constexpr SizeRule paddedInside(QMargins inside) {
    SizeRule rule;
    rule.kind = SizeRule::PaddedInside;
    rule.inside = inside;
    return rule;
}

constexpr Phases kPicking = Phase::Picking;
constexpr Phases kDeciding = Phase::Deciding;
constexpr Phases kFinished = Phase::Finished;
constexpr QMargins kDoorPadding(15, 10, 15, 10);
constexpr QMargins kEndButtonPadding(0, 14, 0, 0);
} // namespace

// The window's controls, in reading order, which Tab follows. A label shows
// its text centred in its cell; no row or column stretches. A button's key
// does what a click on it does, and like the click only in the phases that
// show the button and let it be pressed.
std::span<const GameWindow::Control> GameWindow::controls() {
    using C = Control;
    using W = GameWindow;
    static constexpr Control table[] = {
        {
            .name = "winsLbl",
            .kind = C::Label,
            //: Heading over the number of games won (a noun); the screen reader calls
            //: that number so too.
            .text = QT_TR_NOOP("Wins"),
            .row = 0,
            .column = 0,
        },
        {
            .name = "lossesLbl",
            .kind = C::Label,
            //: Heading over the number of games lost (a noun); the screen reader calls
            //: that number so too.
            .text = QT_TR_NOOP("Losses"),
            .row = 0,
            .column = 1,
        },
        {
            .name = "winPLbl",
            .kind = C::Label,
            //: Short heading over the win percentage, a number such as 67%.
            .text = QT_TR_NOOP("Win %"),
            .row = 0,
            .column = 2,
        },
        {
            .name = "winCount",
            .kind = C::Label,
            .row = 1,
            .column = 0,
            .description = QT_TR_NOOP("Wins"),
        },
        {
            .name = "lossesCount",
            .kind = C::Label,
            .row = 1,
            .column = 1,
            .description = QT_TR_NOOP("Losses"),
        },
        {
            .name = "winPCount",
            .kind = C::Label,
            .row = 1,
            .column = 2,
            //: What the screen reader calls the number under "Win %". It may be the
            //: heading's own words, where they name the win percentage in full.
            .description = QT_TR_NOOP("Win percentage"),
        },
        {
            .name = "statsResetBtn",
            .kind = C::Button,
            //: A button: sets the wins and losses back to zero.
            .text = QT_TR_NOOP("Reset Stats"),
            .row = 2,
            .column = 0,
            .columnSpan = 3,
            .size = paddedInside({20, 2, 20, 2}),
            .press = [](W &w) { w.resetStats(); },
            .description = QT_TR_NOOP("Set wins and losses back to zero"),
        },
        {
            .name = "info",
            .kind = C::Label,
            .row = 3,
            .column = 0,
            .columnSpan = 3,
            .size = holds(texts::everyInfo, 30),
            .padding = {0, 15, 0, 0},
        },
        {
            .name = "door1",
            .kind = C::Button,
            .text = "1",
            .row = 4,
            .column = 0,
            .size = door(),
            .padding = kDoorPadding,
            .pressableIn = kPicking,
            .press = [](W &w) { w.switchDecision(1); },
            .key = Qt::Key_1,
            .accessibleName = QT_TR_NOOP("Door 1"),
            .description = QT_TR_NOOP("Pick door 1"),
        },
        {
            .name = "door2",
            .kind = C::Button,
            .text = "2",
            .row = 4,
            .column = 1,
            .size = door(),
            .padding = kDoorPadding,
            .pressableIn = kPicking,
            .press = [](W &w) { w.switchDecision(2); },
            .key = Qt::Key_2,
            .accessibleName = QT_TR_NOOP("Door 2"),
            .description = QT_TR_NOOP("Pick door 2"),
        },
        {
            .name = "door3",
            .kind = C::Button,
            .text = "3",
            .row = 4,
            .column = 2,
            .size = door(),
            .padding = kDoorPadding,
            .pressableIn = kPicking,
            .press = [](W &w) { w.switchDecision(3); },
            .key = Qt::Key_3,
            .accessibleName = QT_TR_NOOP("Door 3"),
            .description = QT_TR_NOOP("Pick door 3"),
        },
        {
            .name = "switchLabel",
            .kind = C::Label,
            .row = 5,
            .column = 0,
            .size = wraps(texts::everyPrompt),
            .shownIn = kDeciding,
        },
        {
            .name = "switchYes",
            .kind = C::Button,
            //: The answer to "Would you like to switch to door #%1?", on a button: capitalise it
            //: as your language's buttons are ("Ja", "Oui").
            .text = QT_TR_NOOP("yes"),
            .row = 5,
            .column = 1,
            .size = chars(10),
            .shownIn = kDeciding,
            .press = [](W &w) { w.switchY(w.promptPick); },
            .key = Qt::Key_Y,
            //: What the screen reader says the yes button does.
            .description = QT_TR_NOOP("Switch to the other closed door"),
        },
        {
            .name = "switchNo",
            .kind = C::Button,
            //: The answer to "Would you like to switch to door #%1?", on a button: capitalise it
            //: as your language's buttons are ("Nein", "Non").
            .text = QT_TR_NOOP("no"),
            .row = 5,
            .column = 2,
            .size = chars(10),
            .shownIn = kDeciding,
            .press = [](W &w) { w.switchN(w.promptPick); },
            .key = Qt::Key_N,
            //: What the no button does: the player keeps the door.
            .description = QT_TR_NOOP("Stay with the door you picked"),
        },
        {
            .name = "autoLbl",
            .kind = C::Label,
            //: Stands before the two buttons that each play 500 games at once with one
            //: strategy.
            .text = QT_TR_NOOP("Auto play 500 games:"),
            .row = 6,
            .column = 0,
            .size = wraps(nullptr),
        },
        {
            .name = "autoYBtn",
            .kind = C::Button,
            //: A button: plays 500 games, always switching to the other closed door (the
            //: strategy, not a device).
            .text = QT_TR_NOOP("Switch"),
            .row = 6,
            .column = 1,
            .pressableIn = kPicking,
            .press = [](W &w) { w.autoPlay("y"); },
            .description = QT_TR_NOOP("Play 500 games, always switching"),
        },
        {
            .name = "autoNBtn",
            .kind = C::Button,
            //: A button: plays 500 games, never switching, always staying with the door
            //: picked.
            .text = QT_TR_NOOP("No Switch"),
            .row = 6,
            .column = 2,
            .pressableIn = kPicking,
            .press = [](W &w) { w.autoPlay("n"); },
            .description = QT_TR_NOOP("Play 500 games, never switching"),
        },
        {
            .name = "playAgainBtn",
            .kind = C::Button,
            //: A button, once a game has ended: starts a new one.
            .text = QT_TR_NOOP("Play Again"),
            .row = 7,
            .column = 1,
            .size = chars(10),
            .padding = kEndButtonPadding,
            .shownIn = kFinished,
            .press = [](W &w) { w.reset(); },
            .key = Qt::CTRL | Qt::Key_N,
            .description = QT_TR_NOOP("Start a new game"),
        },
        {
            .name = "exitBtn",
            .kind = C::Button,
            //: A button, once a game has ended: quits the game. Use the verb of "Quit the
            //: game" and of the help's "Ctrl+Q or Ctrl+W quits": one verb for quitting.
            .text = QT_TR_NOOP("Exit"),
            .row = 7,
            .column = 2,
            .size = chars(10),
            .padding = kEndButtonPadding,
            .shownIn = kFinished,
            .press = [](W &w) { w.close(); },
            //: What the screen reader says the Exit button does, with the button's verb.
            .description = QT_TR_NOOP("Quit the game"),
        },
    };
    // Row names each control by its place here.
    static_assert(std::size(table) == std::size_t(Row::ExitBtn) + 1, "one row for each Row");
    return table;
}

GameWindow::Row GameWindow::rowOf(const Control &control) {
    return Row(&control - controls().data());
}

// Quit and close work in every phase, as the window's close button does,
// while Exit shows only once a game is over. Return and Enter press the
// button with the focus, as Space does.
std::span<const GameWindow::WindowKey> GameWindow::windowKeys() {
    using W = GameWindow;
    static constexpr WindowKey keys[] = {
        {QKeySequence::Quit, Qt::CTRL | Qt::Key_Q, [](W &w) { w.close(); }},
        {QKeySequence::Close, Qt::CTRL | Qt::Key_W, [](W &w) { w.close(); }},
        {QKeySequence::UnknownKey, Qt::Key_Return, [](W &w) { w.pressFocused(); }},
        {QKeySequence::UnknownKey, Qt::Key_Enter, [](W &w) { w.pressFocused(); }},
    };
    return keys;
}
