#include "traceoutput.h"
#include "wakepipe_posix.h"

#include <cerrno>
#include <cstring>

#include <limits.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

// A pipe with room for one more write of up to PIPE_BUF bytes says so to
// poll(), and takes such a write whole: so a chunk never blocks the writer,
// never tears a line, and a stop request is never stuck behind it.
const std::size_t TraceOutput::kChunk = PIPE_BUF;

struct TraceOutput::State {
    // A pipe that wakes the writer from its wait on the descriptor; the byte
    // that stop() writes is never read, so every later wait ends at once too.
    int wakeRead = -1;
    int wakeWrite = -1;
    int error = 0;
};

namespace {
// How much of a chunk that was cut short is whole lines. A regular file (a
// disk that filled up) may have taken part of the next line: that part is
// taken back, so that the file ends at a line's end.
std::size_t keepWholeLines(int fd, std::string_view chunk, std::size_t sent) {
    const std::size_t lastEnd = chunk.substr(0, sent).rfind('\n');
    const std::size_t whole = lastEnd == std::string_view::npos ? 0 : lastEnd + 1;
    struct stat file;
    if (sent > whole && fstat(fd, &file) == 0 && S_ISREG(file.st_mode)) {
        const off_t at = lseek(fd, -static_cast<off_t>(sent - whole), SEEK_CUR);
        if (at >= 0)
            (void)!ftruncate(fd, at);
    }
    return whole;
}
} // namespace

TraceOutput::TraceOutput(int fd) : fd(fd), state(new State) {
    openWakePipe(state->wakeRead, state->wakeWrite);
}

TraceOutput::~TraceOutput() {
    if (state->wakeRead >= 0) {
        close(state->wakeRead);
        close(state->wakeWrite);
    }
    delete state;
}

void TraceOutput::stop() {
    if (state->wakeWrite >= 0) {
        const char byte = 0;
        (void)!::write(state->wakeWrite, &byte, 1);
    }
}

TraceOutput::Result TraceOutput::write(std::string_view lines, std::size_t &written) {
    std::size_t sent = 0;
    while (sent < lines.size()) {
        pollfd waitFor[2] = {{fd, POLLOUT, 0}, {state->wakeRead, POLLIN, 0}};
        if (poll(waitFor, state->wakeRead >= 0 ? 2 : 1, -1) < 0 && errno != EINTR) {
            state->error = errno;
            written = keepWholeLines(fd, lines, sent);
            return Result::Failed;
        }
        if (waitFor[1].revents) {
            written = keepWholeLines(fd, lines, sent);
            return Result::Stopped;
        }
        if (!waitFor[0].revents)
            continue;
        const ssize_t n = ::write(fd, lines.data() + sent, lines.size() - sent);
        if (n > 0) {
            sent += std::size_t(n);
        } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            state->error = n == 0 ? EIO : errno;
            written = keepWholeLines(fd, lines, sent);
            return state->error == EPIPE || state->error == EBADF ? Result::Gone : Result::Failed;
        }
    }
    written = sent;
    return Result::Written;
}

std::string TraceOutput::reason() const {
    return std::strerror(state->error);
}
