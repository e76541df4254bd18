#include "testpipe.h"

#include <cerrno>
#include <csignal>

#include <poll.h>
#include <unistd.h>

TestPipe::TestPipe() {
    // A reader that goes must not end the test: the write fails instead, as
    // in the game.
    std::signal(SIGPIPE, SIG_IGN);
    int fds[2];
    if (pipe(fds) == 0) {
        readEnd = fds[0];
        writeEnd = fds[1];
    }
}

std::size_t TestPipe::read(char *buffer, std::size_t size) {
    pollfd ready = {readEnd, POLLIN, 0};
    int polled;
    while ((polled = poll(&ready, 1, kReadLimitMs)) < 0 && errno == EINTR) {
    }
    if (polled != 1)
        return 0;
    const ssize_t n = ::read(readEnd, buffer, size);
    return n > 0 ? std::size_t(n) : 0;
}

void TestPipe::closeEnd(int &end) {
    if (end >= 0)
        close(end);
    end = -1;
}
