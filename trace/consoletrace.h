#pragma once

#include "tracesink.h"

#include <cstdio>
#include <string_view>

// Writes each line to a stream at once, on the game's own thread, whole and
// in order: for an output that never keeps the game waiting, such as the
// browser's console, which takes the game's standard output line by line
// (the web build, where the game has no second thread for QueuedTrace).
// A line the stream cannot take is dropped, and the next one is tried
// afresh, as the game needs no trace to go on.
class ConsoleTrace final : public TraceSink {
public:
    explicit ConsoleTrace(std::FILE *stream) : stream(stream) {}

    void line(std::string_view text) override;

private:
    std::FILE *const stream;
};
