#include "testpipe.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

TestPipe::TestPipe() {
    int fds[2];
    if (_pipe(fds, 4096, _O_BINARY) == 0) {
        readEnd = fds[0];
        writeEnd = fds[1];
    }
}

std::size_t TestPipe::read(char *buffer, std::size_t size) {
    // An anonymous pipe cannot be waited on with a limit; it is looked into
    // until it has something, has been closed, or the limit has passed.
    const auto pipe = reinterpret_cast<HANDLE>(_get_osfhandle(readEnd));
    for (int waited = 0;; waited += 5) {
        DWORD available = 0;
        if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) || available > 0)
            break; // closed (the read says so) or something to read
        if (waited >= kReadLimitMs)
            return 0;
        Sleep(5);
    }
    const int n = _read(readEnd, buffer, static_cast<unsigned>(size));
    return n > 0 ? std::size_t(n) : 0;
}

void TestPipe::closeEnd(int &end) {
    if (end >= 0)
        _close(end);
    end = -1;
}
