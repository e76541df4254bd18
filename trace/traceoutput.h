#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Where the trace's writer thread hands its lines, as each system lets a
// thread wait for a reader and be woken from that wait. All that differs
// between systems lives in one file each: traceoutput_posix.cpp (Linux,
// macOS, the BSDs) and traceoutput_windows.cpp.
class TraceOutput {
public:
    // What became of a write.
    enum class Result {
        Written, // every byte
        Stopped, // stop() came first
        Gone,    // nobody can take it: the reader has gone, or there is no descriptor
        Failed,  // failed for good (no space, an I/O error): reason() says why
    };

    // At most this much goes to write() at once, cut at a line's end, so that
    // a reader that has room takes it whole and at once.
    static const std::size_t kChunk;

    explicit TraceOutput(int fd);
    ~TraceOutput();
    TraceOutput(const TraceOutput &) = delete;
    TraceOutput &operator=(const TraceOutput &) = delete;

    // Writes `lines`, each ended by a newline, waiting as long as the reader
    // takes to make room. `written` says how much went out: always whole
    // lines, as a line reaches the output whole or not at all.
    Result write(std::string_view lines, std::size_t &written);

    // Makes a write() that waits, and every later one, return Stopped at
    // once. Called from any thread.
    void stop();

    // Why the last write failed, in the system's words.
    std::string reason() const;

private:
    struct State; // what the system needs to wait and to be woken

    const int fd;
    State *const state;
};
