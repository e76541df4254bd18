#include "controls.h"

#include "texts.h"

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
// its text centred in its cell; no row or column stretches.
std::span<const GameWindow::Control> GameWindow::controls() {
    using C = Control;
    using W = GameWindow;
    // clang-format off
    static const Control table[] = {
     // name, kind, text, size rule, row, column, span, padding;
     //     shown in, pressable in, press, accessible name, description
        {"winsLbl",       C::Label,  QT_TR_NOOP("Wins"),                 natural(),                    0, 0, 1, {},
            kEveryPhase, kEveryPhase, nullptr,                        "",                   ""},
        {"lossesLbl",     C::Label,  QT_TR_NOOP("Losses"),               natural(),                    0, 1, 1, {},
            kEveryPhase, kEveryPhase, nullptr,                        "",                   ""},
        {"winPLbl",       C::Label,  QT_TR_NOOP("Win %"),                natural(),                    0, 2, 1, {},
            kEveryPhase, kEveryPhase, nullptr,                        "",                   ""},
        {"winCount",      C::Label,  "",                                 natural(),                    1, 0, 1, {},
            kEveryPhase, kEveryPhase, nullptr,                        "",                   QT_TR_NOOP("Wins")},
        {"lossesCount",   C::Label,  "",                                 natural(),                    1, 1, 1, {},
            kEveryPhase, kEveryPhase, nullptr,                        "",                   QT_TR_NOOP("Losses")},
        {"winPCount",     C::Label,  "",                                 natural(),                    1, 2, 1, {},
            kEveryPhase, kEveryPhase, nullptr,                        "",                   QT_TR_NOOP("Win percentage")},
        {"statsResetBtn", C::Button, QT_TR_NOOP("Reset Stats"),          paddedInside({20, 2, 20, 2}), 2, 0, 3, {},
            kEveryPhase, kEveryPhase, [](W &w) { w.resetStats(); },   "",                   QT_TR_NOOP("Set wins and losses back to zero")},
        {"info",          C::Label,  "",                                 holds(texts::everyInfo, 30),  3, 0, 3, {0, 15, 0, 0},
            kEveryPhase, kEveryPhase, nullptr,                        "",                   ""},
        {"door1",         C::Button, "1",                                door(),                       4, 0, 1, kDoorPadding,
            kEveryPhase, kPicking,    [](W &w) { w.pickDoor(1); },    QT_TR_NOOP("Door 1"), QT_TR_NOOP("Pick door 1")},
        {"door2",         C::Button, "2",                                door(),                       4, 1, 1, kDoorPadding,
            kEveryPhase, kPicking,    [](W &w) { w.pickDoor(2); },    QT_TR_NOOP("Door 2"), QT_TR_NOOP("Pick door 2")},
        {"door3",         C::Button, "3",                                door(),                       4, 2, 1, kDoorPadding,
            kEveryPhase, kPicking,    [](W &w) { w.pickDoor(3); },    QT_TR_NOOP("Door 3"), QT_TR_NOOP("Pick door 3")},
        {"switchLabel",   C::Label,  "",                                 wraps(texts::everyPrompt),    5, 0, 1, {},
            kDeciding,   kEveryPhase, nullptr,                        "",                   ""},
        {"switchYes",     C::Button, QT_TR_NOOP("yes"),                  chars(10),                    5, 1, 1, {},
            kDeciding,   kEveryPhase, [](W &w) { w.answer(true); },   "",                   QT_TR_NOOP("Switch to the other closed door")},
        {"switchNo",      C::Button, QT_TR_NOOP("no"),                   chars(10),                    5, 2, 1, {},
            kDeciding,   kEveryPhase, [](W &w) { w.answer(false); },  "",                   QT_TR_NOOP("Stay with the door you picked")},
        {"autoLbl",       C::Label,  QT_TR_NOOP("Auto play 500 games:"), wraps(nullptr),               6, 0, 1, {},
            kEveryPhase, kEveryPhase, nullptr,                        "",                   ""},
        {"autoYBtn",      C::Button, QT_TR_NOOP("Switch"),               natural(),                    6, 1, 1, {},
            kEveryPhase, kPicking,    [](W &w) { w.playBatch("y"); }, "",                   QT_TR_NOOP("Play 500 games, always switching")},
        {"autoNBtn",      C::Button, QT_TR_NOOP("No Switch"),            natural(),                    6, 2, 1, {},
            kEveryPhase, kPicking,    [](W &w) { w.playBatch("n"); }, "",                   QT_TR_NOOP("Play 500 games, never switching")},
        {"playAgainBtn",  C::Button, QT_TR_NOOP("Play Again"),           chars(10),                    7, 1, 1, kEndButtonPadding,
            kFinished,   kEveryPhase, [](W &w) { w.playAgain(); },    "",                   QT_TR_NOOP("Start a new game")},
        {"exitBtn",       C::Button, QT_TR_NOOP("Exit"),                 chars(10),                    7, 2, 1, kEndButtonPadding,
            kFinished,   kEveryPhase, [](W &w) { w.close(); },        "",                   QT_TR_NOOP("Quit the game")},
    };
    // clang-format on
    return table;
}
