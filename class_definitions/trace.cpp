#include "trace.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <unistd.h>

namespace {
// The writer hands the descriptor at most this much at a time, cut at a line's
// end. A pipe with room for one more write of up to PIPE_BUF bytes says so to
// poll(), so each write goes through without blocking and a stop request is
// never stuck behind one.
constexpr std::size_t kChunk = PIPE_BUF;
// Lines wait in blocks of this size, so the memory held follows what waits:
// no buffer doubles past it, and each block goes as soon as it is written.
constexpr std::size_t kBlock = std::size_t(64) << 10;

std::string_view takeChunk(std::string_view text) {
    if (text.size() <= kChunk)
        return text;
    const std::size_t end = text.rfind('\n', kChunk - 1);
    return text.substr(0, end == std::string_view::npos ? text.find('\n') + 1 : end + 1);
}
} // namespace

QueuedTrace::QueuedTrace(int fd, std::size_t bound) : fd(fd), bound(bound) {
    int wake[2];
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead = wake[0];
        wakeWrite = wake[1];
    }
    writer = std::thread(&QueuedTrace::run, this);
}

QueuedTrace::~QueuedTrace() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    queued.notify_one();
    if (wakeWrite >= 0) {
        const char byte = 0;
        (void)!write(wakeWrite, &byte, 1);
    }
    writer.join();
    if (wakeRead >= 0) {
        close(wakeRead);
        close(wakeWrite);
    }
}

void QueuedTrace::line(std::string_view text) {
    const std::size_t size = text.size() + 1;
    bool wasEmpty = false;
    {
        std::lock_guard lock(mutex);
        if (unwritten + size > bound) {
            ++droppedLines;
            return;
        }
        wasEmpty = pending.empty();
        if (wasEmpty || pending.back().size() + size > kBlock) {
            pending.emplace_back();
            pending.back().reserve(std::max(kBlock, size));
        }
        pending.back().append(text).push_back('\n');
        unwritten += size;
    }
    if (wasEmpty)
        queued.notify_one();
}

bool QueuedTrace::waitWritten(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    return written.wait_for(lock, limit, [this] { return unwritten == 0; });
}

std::size_t QueuedTrace::waiting() const {
    std::lock_guard lock(mutex);
    return unwritten;
}

std::uint64_t QueuedTrace::dropped() const {
    std::lock_guard lock(mutex);
    return droppedLines;
}

void QueuedTrace::run() {
    std::deque<std::string> taking;
    for (;;) {
        {
            std::unique_lock lock(mutex);
            queued.wait(lock, [this] { return stopping || !pending.empty(); });
            if (stopping)
                return;
            taking.swap(pending);
        }
        for (; !taking.empty(); taking.pop_front()) {
            std::string_view rest = taking.front();
            while (!rest.empty()) {
                const std::string_view chunk = takeChunk(rest);
                if (!writeAll(chunk))
                    return;
                rest.remove_prefix(chunk.size());
                {
                    std::lock_guard lock(mutex);
                    unwritten -= chunk.size();
                }
                written.notify_all();
            }
        }
    }
}

bool QueuedTrace::writeAll(std::string_view chunk) {
    while (!chunk.empty()) {
        pollfd waitFor[2] = {{fd, POLLOUT, 0}, {wakeRead, POLLIN, 0}};
        if (poll(waitFor, wakeRead >= 0 ? 2 : 1, -1) < 0 && errno != EINTR)
            return true; // cannot wait on it: drop the chunk
        if (waitFor[1].revents)
            return false;
        if (!waitFor[0].revents)
            continue;
        const ssize_t n = write(fd, chunk.data(), chunk.size());
        if (n > 0)
            chunk.remove_prefix(std::size_t(n));
        else if (n < 0 && errno != EINTR && errno != EAGAIN)
            return true; // reader gone, disk full, descriptor closed: dropped
    }
    return true;
}
