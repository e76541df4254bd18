#pragma once

// Prints the start-up rows: the game beside a minimal Qt window, each from
// exec until its first frame and until its pixels hold still; and the first
// batch of a fresh game beside a later one. Both on an X server of the
// benchmark's own (Xvfb, 1366 x 768), as a player's desktop shows them.
// (startup_x11.cpp; startup_none.cpp where X's libraries are missing.)
void printStartupRows();
