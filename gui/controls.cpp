#include "controls.h"

#include "texts.h"

#include <iterator>

namespace {
// Size rules, in the units of textunits.h.
constexpr SizeRule natural() {
    return {};
}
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
    constexpr QKeyCombination none;
    // clang-format off
    static constexpr Control table[] = {
     // name, kind, text, size rule, row, column, span, padding;
     //     shown in, pressable in, press, key, accessible name, description
        //: Heading over the number of games won (a noun); the screen reader calls
        //: that number so too.
        {"winsLbl",       C::Label,  QT_TR_NOOP("Wins"),                 natural(),                    0, 0, 1, {},
            kEveryPhase, kEveryPhase, nullptr,                                 none,                 "",                   ""},
        //: Heading over the number of games lost (a noun); the screen reader calls
        //: that number so too.
        {"lossesLbl",     C::Label,  QT_TR_NOOP("Losses"),               natural(),                    0, 1, 1, {},
            kEveryPhase, kEveryPhase, nullptr,                                 none,                 "",                   ""},
        //: Short heading over the win percentage, a number such as 67%.
        {"winPLbl",       C::Label,  QT_TR_NOOP("Win %"),                natural(),                    0, 2, 1, {},
            kEveryPhase, kEveryPhase, nullptr,                                 none,                 "",                   ""},
        {"winCount",      C::Label,  "",                                 natural(),                    1, 0, 1, {},
            kEveryPhase, kEveryPhase, nullptr,                                 none,                 "",                   QT_TR_NOOP("Wins")},
        {"lossesCount",   C::Label,  "",                                 natural(),                    1, 1, 1, {},
            kEveryPhase, kEveryPhase, nullptr,                                 none,                 "",                   QT_TR_NOOP("Losses")},
        {"winPCount",     C::Label,  "",                                 natural(),                    1, 2, 1, {},
            //: What the screen reader calls the number under "Win %". It may be the
            //: heading's own words, where they name the win percentage in full.
            kEveryPhase, kEveryPhase, nullptr,                                 none,                 "",                   QT_TR_NOOP("Win percentage")},
        //: A button: sets the wins and losses back to zero.
        {"statsResetBtn", C::Button, QT_TR_NOOP("Reset Stats"),          paddedInside({20, 2, 20, 2}), 2, 0, 3, {},
            kEveryPhase, kEveryPhase, [](W &w) { w.resetStats(); },            none,                 "",                   QT_TR_NOOP("Set wins and losses back to zero")},
        {"info",          C::Label,  "",                                 holds(texts::everyInfo, 30),  3, 0, 3, {0, 15, 0, 0},
            kEveryPhase, kEveryPhase, nullptr,                                 none,                 "",                   ""},
        {"door1",         C::Button, "1",                                door(),                       4, 0, 1, kDoorPadding,
            kEveryPhase, kPicking,    [](W &w) { w.switchDecision(1); },       Qt::Key_1,            QT_TR_NOOP("Door 1"), QT_TR_NOOP("Pick door 1")},
        {"door2",         C::Button, "2",                                door(),                       4, 1, 1, kDoorPadding,
            kEveryPhase, kPicking,    [](W &w) { w.switchDecision(2); },       Qt::Key_2,            QT_TR_NOOP("Door 2"), QT_TR_NOOP("Pick door 2")},
        {"door3",         C::Button, "3",                                door(),                       4, 2, 1, kDoorPadding,
            kEveryPhase, kPicking,    [](W &w) { w.switchDecision(3); },       Qt::Key_3,            QT_TR_NOOP("Door 3"), QT_TR_NOOP("Pick door 3")},
        {"switchLabel",   C::Label,  "",                                 wraps(texts::everyPrompt),    5, 0, 1, {},
            kDeciding,   kEveryPhase, nullptr,                                 none,                 "",                   ""},
        //: The answer to "Would you like to switch to door #%1?", on a button: capitalise it
        //: as your language's buttons are ("Ja", "Oui").
        {"switchYes",     C::Button, QT_TR_NOOP("yes"),                  chars(10),                    5, 1, 1, {},
            kDeciding,   kEveryPhase, [](W &w) { w.switchY(w.promptPick); },   Qt::Key_Y,            "",                   /*: What the screen reader says the yes button does. */ QT_TR_NOOP("Switch to the other closed door")},
        //: The answer to "Would you like to switch to door #%1?", on a button: capitalise it
        //: as your language's buttons are ("Nein", "Non").
        {"switchNo",      C::Button, QT_TR_NOOP("no"),                   chars(10),                    5, 2, 1, {},
            kDeciding,   kEveryPhase, [](W &w) { w.switchN(w.promptPick); },   Qt::Key_N,            "",                   /*: What the no button does: the player keeps the door. */ QT_TR_NOOP("Stay with the door you picked")},
        //: Stands before the two buttons that each play 500 games at once with one
        //: strategy.
        {"autoLbl",       C::Label,  QT_TR_NOOP("Auto play 500 games:"), wraps(nullptr),               6, 0, 1, {},
            kEveryPhase, kEveryPhase, nullptr,                                 none,                 "",                   ""},
        //: A button: plays 500 games, always switching to the other closed door (the
        //: strategy, not a device).
        {"autoYBtn",      C::Button, QT_TR_NOOP("Switch"),               natural(),                    6, 1, 1, {},
            kEveryPhase, kPicking,    [](W &w) { w.autoPlay("y"); },           none,                 "",                   QT_TR_NOOP("Play 500 games, always switching")},
        //: A button: plays 500 games, never switching, always staying with the door
        //: picked.
        {"autoNBtn",      C::Button, QT_TR_NOOP("No Switch"),            natural(),                    6, 2, 1, {},
            kEveryPhase, kPicking,    [](W &w) { w.autoPlay("n"); },           none,                 "",                   QT_TR_NOOP("Play 500 games, never switching")},
        //: A button, once a game has ended: starts a new one.
        {"playAgainBtn",  C::Button, QT_TR_NOOP("Play Again"),           chars(10),                    7, 1, 1, kEndButtonPadding,
            kFinished,   kEveryPhase, [](W &w) { w.reset(); },                 Qt::CTRL | Qt::Key_N, "",                   QT_TR_NOOP("Start a new game")},
        //: A button, once a game has ended: quits the game. Use the verb of "Quit the
        //: game" and of the help's "Ctrl+Q or Ctrl+W quits": one verb for quitting.
        {"exitBtn",       C::Button, QT_TR_NOOP("Exit"),                 chars(10),                    7, 2, 1, kEndButtonPadding,
            kFinished,   kEveryPhase, [](W &w) { w.close(); },                 none,                 "",                   /*: What the screen reader says the Exit button does, with the button's verb. */ QT_TR_NOOP("Quit the game")},
    };
    // clang-format on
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
