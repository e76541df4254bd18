#pragma once

#include "gamewindow.h"
#include "windowfit.h"

#include <QMargins>

// A control of the window: what it is and shows, how its size follows the
// font, its cell in the grid and the padding around it, the phases that show
// it and let it be pressed, what pressing it does, and what a screen reader
// says of it.
struct GameWindow::Control {
    enum Kind { Label, Button };
    const char *name;
    Kind kind;
    const char *text; // empty: the game sets it
    SizeRule size;
    int row;
    int column;
    int columnSpan;
    QMargins padding;
    Phases shownIn;
    Phases pressableIn;
    void (*press)(GameWindow &);
    const char *accessibleName; // empty: its text
    const char *description;
};
