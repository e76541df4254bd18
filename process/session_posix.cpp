#include "session.h"
#include "wakepipe_posix.h"

#include <atomic>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <pthread.h>
#include <strings.h>
#include <unistd.h>

namespace {
// The signal that asked the game to end, or 0. Written by the signal handler
// on whichever thread the signal lands, read by the game's threads (the main
// thread, the one that waits below): an atomic that takes no lock, which a
// signal handler may touch.
std::atomic<int> endingSignal = 0;
static_assert(std::atomic<int>::is_always_lock_free);
// The signal handler may do little: it notes the signal and writes a byte to
// this pipe, and a thread that waits on the pipe tells the game. Both ends
// and the callback are set before the thread and the handler exist.
int wakeRead = -1;
int wakeWrite = -1;
void (*endCallback)() = nullptr;

extern "C" void noteEndRequest(int signal) {
    const int saved = errno;
    endingSignal.store(signal);
    const char byte = 0;
    (void)!write(wakeWrite, &byte, 1);
    errno = saved;
}

extern "C" void *waitForEndRequest(void *) {
    char byte = 0;
    while (read(wakeRead, &byte, 1) < 0 && errno == EINTR) {
    }
    endCallback();
    return nullptr;
}
} // namespace

void session::takeUtf8Locale() {
    // What the environment asks for, read and put back: the game's locale is
    // Qt's to set.
    if (!std::setlocale(LC_ALL, ""))
        return; // a locale that is not installed, which Qt reports itself
    const std::string codeset = nl_langinfo(CODESET);
    const std::string characters = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_ALL, "C");
    if (strcasecmp(codeset.c_str(), "UTF-8") == 0 || strcasecmp(codeset.c_str(), "utf8") == 0)
        return;
    // The same language and country in UTF-8 ("de_DE@euro" becomes
    // "de_DE.UTF-8"), or else C's, as Qt would choose.
    const std::string same = characters.substr(0, characters.find_first_of(".@")) + ".UTF-8";
    for (const char *name : {same.c_str(), "C.UTF-8", "C.utf8"}) {
        if (std::setlocale(LC_CTYPE, name)) {
            std::setlocale(LC_CTYPE, "C");
            // LC_ALL, where set, decides every category, LC_CTYPE among them.
            const char *all = std::getenv("LC_ALL");
            setenv(all && *all ? "LC_ALL" : "LC_CTYPE", name, 1);
            return;
        }
    }
}

void session::keepStandardStreamsOpen() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) == -1) {
            const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
            if (opened != fd && opened > 2)
                close(opened);
        }
    }
}

void session::catchEndRequests(void (*onEnd)()) {
    // A trace reader that goes away must not end the game: the write fails
    // and the line is dropped instead.
    std::signal(SIGPIPE, SIG_IGN);
    if (!openWakePipe(wakeRead, wakeWrite))
        return; // the signals keep their default action: the game still ends
    endCallback = onEnd;
    pthread_t waiter;
    pthread_attr_t detached;
    pthread_attr_init(&detached);
    pthread_attr_setdetachstate(&detached, PTHREAD_CREATE_DETACHED);
    const bool started = pthread_create(&waiter, &detached, waitForEndRequest, nullptr) == 0;
    pthread_attr_destroy(&detached);
    if (!started)
        return;

    struct sigaction action = {};
    action.sa_handler = noteEndRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // A shell starts background jobs with SIGINT ignored; the game ends on it
    // all the same. An ignored SIGHUP is the user's choice (nohup) and stays.
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    struct sigaction hangup = {};
    if (sigaction(SIGHUP, nullptr, &hangup) == 0 && hangup.sa_handler != SIG_IGN)
        sigaction(SIGHUP, &action, nullptr);
}

bool session::endRequested() {
    return endingSignal.load() != 0;
}

void session::endAsRequested() {
    const int signal = endingSignal.load();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
}

void session::writeError(std::string_view text, std::chrono::milliseconds limit) {
    // A pipe with room says so, and then takes a message this short whole.
    pollfd room = {STDERR_FILENO, POLLOUT, 0};
    if (poll(&room, 1, static_cast<int>(limit.count())) == 1)
        (void)!write(STDERR_FILENO, text.data(), text.size());
}
