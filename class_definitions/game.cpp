/*
 * Draws every door from one shared source; each game needs setLoser() before switchTarget(), since
 * reset() leaves the old loser in place.
 */
#include "game.h"

#include "doors.h"
#include "tracesink.h"

#include <string>

Game::Game(DoorSource &doors, TraceSink &trace) : rand(doors.draw()), doors(doors), trace(trace) {}

void Game::reset() {
    rand = doors.draw();
}

bool Game::guess(int num) const {
    return num == rand;
}

void Game::setLoser(int guess) {
    const int removed = drawOtherThan(guess, rand);
    trace.line("Removed: " + std::to_string(removed));
    loser = removed;
}

int Game::switchTarget(int guess) {
    const int target = drawOtherThan(guess, loser);
    trace.line("New Guess: " + std::to_string(target));
    return target;
}

int Game::drawOtherThan(int a, int b) {
    // Rejected draws use up the source's numbers too: with 1 and 2 excluded, draws 2, 1, 3 return
    // 3.
    int door = doors.draw();
    while (door == a || door == b)
        door = doors.draw();
    return door;
}
