#include "trace.h"

#include <algorithm>

namespace {
// Lines wait in blocks of this size, so the memory held follows what waits:
// no buffer doubles past it, and each block goes as soon as it is written.
constexpr std::size_t kBlock = std::size_t(64) << 10;

// The next piece of `text` for the output: at most TraceOutput::kChunk,
// cut at a line's end (a longer line goes whole).
std::string_view takeChunk(std::string_view text) {
    if (text.size() <= TraceOutput::kChunk)
        return text;
    const std::size_t end = text.rfind('\n', TraceOutput::kChunk - 1);
    return text.substr(0, end == std::string_view::npos ? text.find('\n') + 1 : end + 1);
}
} // namespace

QueuedTrace::QueuedTrace(int fd, std::size_t bound) : bound(bound), output(fd) {
    writer = std::thread(&QueuedTrace::run, this);
}

QueuedTrace::~QueuedTrace() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    queued.notify_one();
    output.stop();
    writer.join();
}

void QueuedTrace::line(std::string_view text) {
    const std::size_t size = text.size() + 1;
    bool wasEmpty = false;
    {
        std::lock_guard lock(mutex);
        if (stop.line)
            return; // the trace has ended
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

QueuedTrace::Stop QueuedTrace::stoppedAt() const {
    std::lock_guard lock(mutex);
    return stop;
}

void QueuedTrace::run() {
    std::deque<std::string> taking;
    std::uint64_t linesWritten = 0;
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
                std::size_t sent = 0;
                const TraceOutput::Result result = output.write(chunk, sent);
                if (result == TraceOutput::Result::Stopped)
                    return;
                linesWritten += std::size_t(std::count(chunk.begin(), chunk.begin() + sent, '\n'));
                if (result == TraceOutput::Result::Failed) {
                    // Nothing more reaches this output: what waits is let go.
                    {
                        std::lock_guard lock(mutex);
                        stop = {linesWritten + 1, output.reason()};
                        pending.clear();
                        unwritten = 0;
                    }
                    written.notify_all();
                    return;
                }
                // Written, or dropped because nobody can take it.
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
