#pragma once

#include <fcntl.h>
#include <unistd.h>

// A pipe that wakes a thread waiting on it (in poll() or read()) from another
// thread or a signal handler: both ends are closed on exec, and the write end
// never blocks, since a wake-up that finds the pipe full finds one waiting
// already. False, with nothing left open, where the system refuses one.
inline bool openWakePipe(int &readEnd, int &writeEnd) {
    int ends[2];
    if (pipe(ends) != 0)
        return false;
    const auto addFlag = [](int fd, int get, int set, int flag) {
        const int flags = fcntl(fd, get);
        return flags != -1 && fcntl(fd, set, flags | flag) != -1;
    };
    if (addFlag(ends[0], F_GETFD, F_SETFD, FD_CLOEXEC) &&
        addFlag(ends[1], F_GETFD, F_SETFD, FD_CLOEXEC) &&
        addFlag(ends[1], F_GETFL, F_SETFL, O_NONBLOCK)) {
        readEnd = ends[0];
        writeEnd = ends[1];
        return true;
    }
    close(ends[0]);
    close(ends[1]);
    return false;
}
