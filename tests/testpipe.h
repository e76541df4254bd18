#pragma once

#include <cstddef>
#include <string>

// A pipe for tests of the trace writer, on every system: testpipe_posix.cpp
// and testpipe_windows.cpp.
struct TestPipe {
    TestPipe();
    ~TestPipe() {
        closeReadEnd();
        closeWriteEnd();
    }
    TestPipe(const TestPipe &) = delete;
    TestPipe &operator=(const TestPipe &) = delete;

    // Up to `size` bytes, waiting for the first; 0 once the write end is
    // closed and all is read, or when nothing comes for kReadLimit, so that a
    // writer that stalls fails a test instead of hanging it.
    std::size_t read(char *buffer, std::size_t size);
    static constexpr int kReadLimitMs = 10000;
    // Everything until the write end is closed (or the writer stalls).
    std::string readAll() {
        std::string text;
        char buffer[8192];
        for (std::size_t n; (n = read(buffer, sizeof buffer)) > 0;)
            text.append(buffer, n);
        return text;
    }
    void closeReadEnd() { closeEnd(readEnd); }
    void closeWriteEnd() { closeEnd(writeEnd); }

    int readEnd = -1;
    int writeEnd = -1;

private:
    // Closes `end` if it is open, and marks it closed.
    static void closeEnd(int &end);
};
