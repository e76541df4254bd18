// The game's model and its trace writer, without Qt, on whatever system this
// is built for; the tests build it for Linux, for Windows and with libc++,
// and compare. (The writer's own cases are the trace suite's, tst_trace.)
//
//   modelcheck play SEED   plays games by hand and batches with a fixed seed,
//                          writing the trace to standard output as the game
//                          does, and the score after each as a last line
#include "doors.h"
#include "game.h"
#include "stats.h"
#include "trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
using namespace std::chrono_literals;

// One game as the window plays it: the first pick, the removed door, the
// switch prompt's target, then a switch (asked again) or a stay.
void playOne(Game &game, Stats &stats, int pick, bool switches) {
    game.setLoser(pick);
    const int target = game.switchTarget(pick);
    const int final = switches ? game.switchTarget(pick) : pick;
    if (final != target && switches)
        std::abort(); // a switch leads where the prompt said
    if (game.guess(final))
        stats.won();
    else
        stats.lost();
}

int play(unsigned seed) {
    RandomDoors doors(seed);
    QueuedTrace trace(1);
    Stats stats;
    Game game(doors, trace);
    trace.line("Answer: " + std::to_string(game.rand));
    for (int round = 0; round < 40; ++round) {
        if (round % 8 == 7) { // a batch, on the prize of the game in progress
            for (int left = 500; left > 0; --left)
                playOne(game, stats, doors.draw(), round % 16 == 7);
        } else {
            playOne(game, stats, round % 3 + 1, round % 2 == 0);
        }
        if (round % 10 == 9)
            stats.reset();
        trace.line("Score: " + std::to_string(stats.wins) + " " + std::to_string(stats.losses) +
                   " " + stats.winPercent());
        trace.line("----------");
        game.reset();
        trace.line("Answer: " + std::to_string(game.rand));
    }
    return trace.waitWritten(60s) ? 0 : 1;
}
} // namespace

int main(int argc, char *argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "play") == 0)
        return play(unsigned(std::strtoul(argv[2], nullptr, 10)));
    std::fputs("usage: modelcheck play SEED\n", stderr);
    return 2;
}
