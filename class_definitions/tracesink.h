#pragma once

#include <string_view>

// Receives the game's trace, one line at a time, without its newline. The
// model writes through it and knows nothing of where the lines go.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void line(std::string_view text) = 0;
};
