#include "doors.h"
#include "gamewindow.h"
#include "trace.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include <csignal>
#include <cstdio>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>

// Started with standard input, output or error closed, the first file the
// program opens (the display connection, say) would take that number, and the
// trace would be written into it. Point any closed one at /dev/null instead.
static void keepStandardStreamsOpen() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) == -1) {
            const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
            if (opened != fd && opened > 2)
                close(opened);
        }
    }
}
#else
static void keepStandardStreamsOpen() {}
#endif

int main(int argc, char *argv[]) {
    keepStandardStreamsOpen();
    // Asked to end by the session, the game ends at once, quietly, whatever
    // its parent chose to ignore (a shell ignores SIGINT for the jobs it
    // starts in the background). Every trace line is already written out.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
#ifdef SIGPIPE
    // A trace reader that goes away must not end the game: the write fails
    // and the line is dropped instead.
    std::signal(SIGPIPE, SIG_IGN);
#endif

    QApplication app(argc, argv);
    // The desktop matches the window to its launcher and shows the same icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.trivarro.Trivarro"));
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString &file : icons.entryList())
        icon.addFile(icons.filePath(file));
    QApplication::setWindowIcon(icon);
    RandomDoors doors;
    FileTrace trace(stdout);
    GameWindow m(doors, trace);
    m.show();
    app.exec();
    return 0;
}
