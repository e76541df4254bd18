#include "testpipe.h"

#include <fcntl.h>
#include <io.h>

TestPipe::TestPipe() {
    int fds[2];
    if (_pipe(fds, 4096, _O_BINARY) == 0) {
        readEnd = fds[0];
        writeEnd = fds[1];
    }
}

std::size_t TestPipe::read(char *buffer, std::size_t size) {
    const int n = _read(readEnd, buffer, static_cast<unsigned>(size));
    return n > 0 ? std::size_t(n) : 0;
}

void TestPipe::closeEnd(int &end) {
    if (end >= 0)
        _close(end);
    end = -1;
}
