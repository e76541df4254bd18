#pragma once

#include <future>

class QThreadPool;

// The first time the window measures a text, Qt reads the system's font
// configuration: where the fonts are, their caches, the rules for choosing
// one. On a Linux desktop that takes a few milliseconds, as long as the rest
// of the window takes to build. Read ahead on another thread while the
// application connects to the display, it is ready by then. Measured gain:
// start-up from 1.10x to 1.04x a minimal Qt window's (docs/benchmark.md).
//
// Where Qt reads no such configuration (Windows, macOS) there is nothing to
// read ahead: fontreadahead_fontconfig.cpp or fontreadahead_none.cpp.
class FontReadAhead {
public:
    // Starts reading on a thread of `pool`, where there is something to read
    // and a thread to spare.
    explicit FontReadAhead(QThreadPool &pool);
    ~FontReadAhead() { finish(); }
    FontReadAhead(const FontReadAhead &) = delete;
    FontReadAhead &operator=(const FontReadAhead &) = delete;

    // Returns once the configuration has been read, so that Qt finds it
    // ready and does not read it a second time beside the reader. Call it
    // before the first text is measured.
    void finish() {
        if (read.valid())
            read.wait();
    }

private:
    std::future<void> read;
};
