#include "traceoutput.h"

#include <atomic>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

// Each WriteFile takes at most this much, so that a stop waits for no more.
const std::size_t TraceOutput::kChunk = 4096;

struct TraceOutput::State {
    HANDLE handle = INVALID_HANDLE_VALUE;
    // The writer thread, while it may wait in WriteFile: stop() cancels that
    // wait (a blocking write on a pipe cannot be woken any other way).
    // Set by the writer thread before it first says it is writing, read by
    // stop() only once it has seen it writing.
    HANDLE writer = nullptr;
    // The writer thread and the thread that stops it meet here.
    std::atomic<bool> stopping = false;
    std::atomic<bool> writing = false;
    DWORD error = 0;
};

TraceOutput::TraceOutput(int fd) : fd(fd), state(new State) {
    // Lines end in a line feed alone, as on every other system: no carriage
    // return from the C library's text mode.
    _setmode(fd, _O_BINARY);
    // A program started from the desktop has no standard output at all.
    const intptr_t handle = _get_osfhandle(fd);
    if (handle != -1 && handle != -2)
        state->handle = reinterpret_cast<HANDLE>(handle);
}

TraceOutput::~TraceOutput() {
    if (state->writer)
        CloseHandle(state->writer);
    delete state;
}

void TraceOutput::stop() {
    state->stopping = true;
    // The writer checks `stopping` after it says it is writing, and this
    // looks at `writing` after setting `stopping`: so either the writer sees
    // the stop, or its WriteFile is cancelled here until it returns.
    while (state->writing) {
        CancelSynchronousIo(state->writer);
        Sleep(1);
    }
}

TraceOutput::Result TraceOutput::write(std::string_view lines, std::size_t &written) {
    written = 0;
    if (state->handle == INVALID_HANDLE_VALUE)
        return Result::Gone;
    if (!state->writer)
        DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(),
                        &state->writer, 0, FALSE, DUPLICATE_SAME_ACCESS);
    while (written < lines.size()) {
        state->writing = true;
        if (state->stopping) {
            state->writing = false;
            return Result::Stopped;
        }
        DWORD n = 0;
        const BOOL ok = WriteFile(state->handle, lines.data() + written,
                                  static_cast<DWORD>(lines.size() - written), &n, nullptr);
        const DWORD error = ok ? 0 : GetLastError();
        state->writing = false;
        written += n;
        if (ok)
            continue;
        const std::size_t lastEnd = lines.substr(0, written).rfind('\n');
        written = lastEnd == std::string_view::npos ? 0 : lastEnd + 1;
        if (error == ERROR_OPERATION_ABORTED && state->stopping)
            return Result::Stopped;
        state->error = error;
        return error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA || error == ERROR_INVALID_HANDLE
                   ? Result::Gone
                   : Result::Failed;
    }
    return Result::Written;
}

std::string TraceOutput::reason() const {
    char *text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, state->error, 0, reinterpret_cast<char *>(&text), 0, nullptr);
    std::string reason(text ? text : "", length);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                               reason.back() == '.' || reason.back() == ' '))
        reason.pop_back();
    return reason.empty() ? "error " + std::to_string(state->error) : reason;
}
