#pragma once

#include "gamewindow.h"
#include "windowfit.h"

#include <QKeyCombination>
#include <QKeySequence>
#include <QMargins>

// The controls of the window, in the order of its table.
enum class GameWindow::Row : int {
    WinsLbl,
    LossesLbl,
    WinPLbl,
    WinCount,
    LossesCount,
    WinPCount,
    StatsResetBtn,
    Info,
    Door1,
    Door2,
    Door3,
    SwitchLabel,
    SwitchYes,
    SwitchNo,
    AutoLbl,
    AutoYBtn,
    AutoNBtn,
    PlayAgainBtn,
    ExitBtn,
};

// A control of the window: what it is and shows, its cell in the grid, how
// its size follows the font and the padding around it, the phases that show
// it and let it be pressed, what pressing it or its key does, and what a
// screen reader says of it. Every row gives the members without a default;
// it leaves out the others where its control has none.
struct GameWindow::Control {
    enum Kind { Label, Button };
    const char *name;
    Kind kind;
    const char *text = ""; // empty: the game sets it
    int row;
    int column;
    int columnSpan = 1;
    SizeRule size{}; // {}: its own size hint
    QMargins padding{};
    Phases shownIn = kEveryPhase;
    Phases pressableIn = kEveryPhase;
    void (*press)(GameWindow &) = nullptr;
    QKeyCombination key{};           // Qt::Key_unknown: none
    const char *accessibleName = ""; // empty: its text
    const char *description = "";
};

// A key of the window itself, not of one of its controls: it works in every
// phase, as the window's close button does. The platform's standard key,
// where it has one, or else `fallback`.
struct GameWindow::WindowKey {
    QKeySequence::StandardKey standard;
    QKeyCombination fallback;
    void (*press)(GameWindow &);
};
