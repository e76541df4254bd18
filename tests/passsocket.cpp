// Test helper: starts a program the way a launcher or a compositor may start
// a Wayland client, with a connection already made. It connects to the
// compositor named by WAYLAND_DISPLAY (in XDG_RUNTIME_DIR), hands the socket
// over in WAYLAND_SOCKET, unsets WAYLAND_DISPLAY and runs the program.
//   passsocket PROGRAM [ARG ...]
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char *argv[]) {
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    const char *display = std::getenv("WAYLAND_DISPLAY");
    if (argc < 2 || !runtime || !display) {
        std::fprintf(stderr, "usage: passsocket PROGRAM [ARG ...] with XDG_RUNTIME_DIR and "
                             "WAYLAND_DISPLAY set\n");
        return 2;
    }
    const std::string path = display[0] == '/' ? display : std::string(runtime) + '/' + display;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        std::fprintf(stderr, "passsocket: %s: path too long\n", path.c_str());
        return 2;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int connection = socket(AF_UNIX, SOCK_STREAM, 0); // kept open across exec
    if (connection < 0 ||
        connect(connection, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        std::perror(("passsocket: " + path).c_str());
        return 2;
    }
    setenv("WAYLAND_SOCKET", std::to_string(connection).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    execvp(argv[1], argv + 1);
    std::perror(argv[1]);
    return 127;
}
