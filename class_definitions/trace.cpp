#include "trace.h"

FileTrace::FileTrace(std::FILE *out) : out(out) {
    // Unbuffered: each line goes out whole in a single write, and a failed
    // write leaves nothing behind to be glued onto the next line.
    if (out)
        std::setvbuf(out, nullptr, _IONBF, 0);
}

void FileTrace::line(std::string_view text) {
    if (!out)
        return;
    pending.assign(text);
    pending.push_back('\n');
    if (std::fwrite(pending.data(), 1, pending.size(), out) != pending.size())
        std::clearerr(out); // dropped; the next line is tried afresh
}
