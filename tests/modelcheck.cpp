// The game's model and its trace writer, without Qt, on whatever system this
// is built for; the tests build it for Linux and for Windows and compare.
//
//   modelcheck play SEED   plays games by hand and batches with a fixed seed,
//                          writing the trace to standard output as the game
//                          does, and the score after each as a last line
//   modelcheck writer      puts the trace writer through its cases on a pipe
//                          of this system's: a reader that pauses, one that
//                          has gone, a stop with lines still waiting
#include "doors.h"
#include "game.h"
#include "stats.h"
#include "testpipe.h"
#include "trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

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

int failures = 0;

void check(bool ok, const char *what) {
    std::fprintf(stderr, "%s: %s\n", ok ? "ok" : "FAIL", what);
    failures += ok ? 0 : 1;
}

std::string numbered(int i) {
    return "New Guess: " + std::to_string(i);
}

int writer() {
    {
        TestPipe pipe;
        std::string expected;
        QueuedTrace trace(pipe.writeEnd);
        for (int i = 0; i < 20000; ++i) { // about 300 KiB, far more than the pipe holds
            trace.line(numbered(i));
            expected += numbered(i) + '\n';
        }
        check(!trace.waitWritten(50ms), "a paused reader holds the lines back");
        std::string received;
        char buffer[8192];
        while (received.size() < expected.size()) {
            const std::size_t n = pipe.read(buffer, sizeof buffer);
            if (n == 0)
                break;
            received.append(buffer, n);
        }
        check(trace.waitWritten(10s) && received == expected,
              "the reader, once it reads, gets every line in order");
    }
    {
        TestPipe pipe;
        pipe.closeReadEnd();
        QueuedTrace trace(pipe.writeEnd);
        for (int i = 0; i < 1000; ++i)
            trace.line(numbered(i));
        check(trace.waitWritten(10s) && trace.dropped() == 0 && trace.stoppedAt().line == 0,
              "a reader that has gone loses the lines quietly");
    }
    {
        TestPipe pipe;
        auto trace = std::make_unique<QueuedTrace>(pipe.writeEnd);
        for (int i = 0; i < 20000; ++i)
            trace->line(numbered(i));
        const auto start = std::chrono::steady_clock::now();
        trace.reset();
        check(std::chrono::steady_clock::now() - start < 1s,
              "a stop with lines still waiting returns at once");
    }
    return failures == 0 ? 0 : 1;
}
} // namespace

int main(int argc, char *argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "play") == 0)
        return play(unsigned(std::strtoul(argv[2], nullptr, 10)));
    if (argc == 2 && std::strcmp(argv[1], "writer") == 0)
        return writer();
    std::fputs("usage: modelcheck play SEED | modelcheck writer\n", stderr);
    return 2;
}
