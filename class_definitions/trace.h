#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Receives the game's trace, one line at a time, without its newline.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void line(std::string_view text) = 0;
};

// Writes each line to a C stream in one unbuffered write, so a reader on a pipe
// sees every line as soon as it happens and nothing waits in a buffer when the
// process ends. A line that cannot be written (the reader has gone, the disk is
// full, the stream is closed) is dropped quietly; later lines are tried again.
class FileTrace final : public TraceSink {
public:
    explicit FileTrace(std::FILE *out);
    void line(std::string_view text) override;

private:
    std::FILE *out;
    std::string pending; // reused, so a line costs no allocation
};
