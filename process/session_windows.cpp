#include "session.h"

#include <atomic>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {
// Whether the session asked the game to end: set on the thread the console
// starts for its handler, read by the game's threads.
std::atomic<bool> ending = false;
void (*endCallback)() = nullptr; // set before the handler is installed

// Runs on a thread the console starts for it.
BOOL WINAPI noteEndRequest(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE; // a closed console, a logoff or a shutdown: as the system does it
    if (!ending.exchange(true))
        endCallback();
    return TRUE;
}

struct ErrorMessage {
    std::string_view text;
};

DWORD WINAPI writeErrorMessage(void *message) {
    const std::string_view text = static_cast<ErrorMessage *>(message)->text;
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text.data(), static_cast<DWORD>(text.size()),
              &written, nullptr);
    return 0;
}
} // namespace

void session::takeUtf8Locale() {
    // Qt reads Windows' text as UTF-16, whatever the code page.
}

void session::keepStandardStreamsOpen() {
    for (int fd = 0; fd <= 2; ++fd) {
        const intptr_t handle = _get_osfhandle(fd);
        if (handle == -1 || handle == -2) {
            const int opened = _open("NUL", fd == 0 ? _O_RDONLY : _O_WRONLY);
            if (opened >= 0 && opened != fd) {
                _dup2(opened, fd);
                _close(opened);
            }
        }
    }
}

void session::catchEndRequests(void (*onEnd)()) {
    endCallback = onEnd;
    SetConsoleCtrlHandler(noteEndRequest, TRUE);
}

bool session::endRequested() {
    return ending;
}

void session::endAsRequested() {
    ExitProcess(STATUS_CONTROL_C_EXIT);
}

void session::writeError(std::string_view text, std::chrono::milliseconds limit) {
    // A blocking write to a pipe cannot be given a time limit; a thread of
    // its own can, and is cancelled when the limit passes.
    ErrorMessage message{text};
    HANDLE writer = CreateThread(nullptr, 0, writeErrorMessage, &message, 0, nullptr);
    if (!writer)
        return;
    if (WaitForSingleObject(writer, static_cast<DWORD>(limit.count())) != WAIT_OBJECT_0)
        while (WaitForSingleObject(writer, 1) != WAIT_OBJECT_0)
            CancelSynchronousIo(writer);
    CloseHandle(writer);
}
