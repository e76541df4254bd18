#include "doors.h"
#include "gamewindow.h"

void GameWindow::autoPlay(std::string_view decision) {
    // Every game goes through the same handlers as a game by hand; only the
    // window's refresh waits for the last one. All games share the current
    // prize: no new one is drawn between them.
    batchRunning = true;
    for (int left = kBatchGames; left > 0; --left) {
        const int autoGuess = doors.draw();
        switchDecision(autoGuess);
        if (decision == "y")
            switchY(autoGuess);
        else
            switchN(autoGuess);
    }
    batchRunning = false;
    refresh();
}
