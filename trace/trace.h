#pragma once

#include "traceoutput.h"
#include "tracesink.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

// Hands the trace to a file descriptor (standard output, in the game) from a
// thread of its own.
//
// Why a thread: the trace is read through pipes (a pager, tee, a script), and
// a reader that stops reading fills the pipe. A write on the game's own thread
// would then block, and the window with it: it would stop drawing and answer
// neither the player nor the desktop. Making the descriptor non-blocking is no
// way out either, because the open file is shared with the shell that started
// the game. So line() only queues the text, and the writer thread waits for
// the reader instead of the game.
//
// Lines leave in the order they were queued, each whole or not at all. While
// the reader is away they wait here, up to `bound` bytes; past that new lines
// are dropped and counted (dropped()). A line nobody can take (the reader has
// gone, the descriptor is closed) is dropped quietly and the next one is tried
// afresh, as the game needs no trace to go on. A write that fails for good
// (the disk is full, an I/O error) ends the trace there: stoppedAt() says at
// which line and why, and later lines are dropped.
class QueuedTrace final : public TraceSink {
public:
    static constexpr std::size_t kDefaultBound = std::size_t(64) << 20;

    explicit QueuedTrace(int fd, std::size_t bound = kDefaultBound);
    // Stops the writer at once; lines it has not written by then are lost.
    // waitWritten() first to hand them over.
    ~QueuedTrace() override;
    QueuedTrace(const QueuedTrace &) = delete;
    QueuedTrace &operator=(const QueuedTrace &) = delete;

    void line(std::string_view text) override;

    // Waits until every line queued so far has been written (or dropped as
    // unwritable), for at most `limit`. True when nothing is left.
    bool waitWritten(std::chrono::milliseconds limit);

    // Bytes queued and not written yet.
    std::size_t waiting() const;

    // Lines dropped because the queue was full.
    std::uint64_t dropped() const;

    // Where the trace ended because a write failed for good: the number of
    // the first line that did not reach it (1 for the first line of all), and
    // why. Line 0 while the trace goes on.
    struct Stop {
        std::uint64_t line = 0;
        std::string reason;
    };
    Stop stoppedAt() const;

private:
    void run();

    const std::size_t bound;
    TraceOutput output;

    // The game's threads (line(), the waits and the questions) and the
    // writer thread meet here: everything below, but the writer itself, is
    // guarded by it.
    mutable std::mutex mutex;
    std::condition_variable queued;  // the writer waits on it for lines
    std::condition_variable written; // waitWritten() waits on it
    std::deque<std::string> pending; // queued, not yet taken by the writer
    std::size_t unwritten = 0;       // bytes queued or being written
    std::uint64_t droppedLines = 0;
    Stop stop;
    bool stopping = false;

    std::thread writer;
};
