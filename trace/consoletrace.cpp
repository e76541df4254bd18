#include "consoletrace.h"

#include <string>

void ConsoleTrace::line(std::string_view text) {
    std::string whole(text);
    whole.push_back('\n');
    // One write for the line and its end, so that it reaches the console
    // as one message, and nothing waits in the stream's buffer for the next.
    std::fwrite(whole.data(), 1, whole.size(), stream);
    std::fflush(stream);
    std::clearerr(stream);
}
