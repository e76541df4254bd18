#include "doors.h"
#include "ending.h"
#include "fontreadahead.h"
#include "gamewindow.h"
#include "language.h"
#include "look.h"
#include "session.h"
#include "trace.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLoggingCategory>
#include <QPixmap>
#include <QResource>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {
using namespace std::chrono_literals;

constexpr int kStandardOutput = 1;

// `trivarro --help` and `trivarro --version` answer on standard output and
// end, before anything else: no window, no display, no trace.
//: The whole of `trivarro --help`. Keep the options and the commands as they are.
//: "quits" takes the verb of the Exit button and of "Quit the game".
const char *const kHelp = QT_TRANSLATE_NOOP(
    "Help", "Usage: trivarro [--help] [--version] [Qt options such as -stylesheet FILE]\n"
            "\n"
            "The three-door switching puzzle. A car hides behind one of three doors: pick\n"
            "a door, see a losing door opened, then switch or stay. The game keeps score\n"
            "of wins, losses and the win percentage, and can play 500 games in one go\n"
            "with one strategy.\n"
            "\n"
            "Keys: 1, 2 and 3 pick a door; Y switches and N stays; Ctrl+N plays again;\n"
            "Return or Space presses the button with the focus; Ctrl+Q or Ctrl+W quits.\n"
            "\n"
            "Beside the window the game writes a trace to standard output, and the trace\n"
            "names the car's door. To keep it out of sight, start the game as\n"
            "    trivarro > trace.txt\n"
            "\n"
            "  --help     print this help and exit\n"
            "  --version  print the version and exit\n"
            "\n"
            "More in the manual page: man 6 trivarro\n");

bool answersCommandLine(int argc, char *argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(Language::outsideWindow("Help", kHelp).toLocal8Bit().constData(), stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("trivarro %s\n", TRIVARRO_VERSION);
            return true;
        }
    }
    return false;
}

// The window's icon. The sizes a title bar draws (the window's own on Wayland
// among them) are there from the window's first frame: they are kept as raw pixels
// (packaging/icons/*.rgba, the PNGs of the same sizes), as reading any PNG
// first has Qt look through its image plugins, which takes a good part of
// the time the window takes to build. The larger sizes are read and handed
// to the desktop once that frame is on the screen.
class WindowIcon : public QObject {
public:
    static constexpr auto kLargeSizesDelay = 100ms;

    explicit WindowIcon(QWidget &window) : window(window) {
        QIcon icon;
        for (int size : {16, 32}) {
            const QByteArray pixels =
                QResource(QStringLiteral(":/icons/trivarro-%1.rgba").arg(size)).uncompressedData();
            icon.addPixmap(
                QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(pixels.constData()), size,
                                          size, QImage::Format_RGBA8888)));
        }
        QApplication::setWindowIcon(icon);
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::UpdateRequest) {
            window.removeEventFilter(this);
            // Once this frame is on the screen and the window system has
            // settled (it exposes a new window more than once).
            QTimer::singleShot(kLargeSizesDelay, this, &WindowIcon::loadEverySize);
        }
        return false;
    }

private:
    static void loadEverySize() {
        QIcon icon;
        const QDir icons(QStringLiteral(":/icons"), QStringLiteral("*.png"));
        for (const QString &file : icons.entryList())
            icon.addFile(icons.filePath(file));
        QApplication::setWindowIcon(icon);
    }

    QWidget &window;
};

// Qt paints a large area, such as a door, on the threads of its global pool,
// which it starts the first time it needs them: in the middle of the first
// frame. Started now, they are ready by then, started while the application
// connects to the display; the first of them reads the fonts ahead.
// (One runnable that does nothing starts them all and is never freed: made
// on this thread and freed on a pool thread, as a runnable per thread would
// be, it is a race to ThreadSanitizer, which cannot see Qt's own locks, once
// Qt 6.8's headers build that freeing into the game.)
class Nothing final : public QRunnable {
public:
    Nothing() { setAutoDelete(false); }
    void run() override {}
};

void warmPaintThreads(QThreadPool &pool) {
    static Nothing nothing;
    for (int i = 0; i < pool.maxThreadCount(); ++i)
        pool.start(&nothing);
}

// A launcher or a compositor may start the game with its Wayland connection
// already made (WAYLAND_SOCKET, without WAYLAND_DISPLAY). Qt takes that
// connection, and GTK, which GTK's platform theme loads, then finds no
// display of its own and ends the process before the window shows. Where
// GTK would have no display, the game keeps to Qt's own theme.
void keepGtkOffAPassedSocket() {
    const QByteArray theme = qgetenv("QT_QPA_PLATFORMTHEME");
    if (qEnvironmentVariableIsEmpty("WAYLAND_SOCKET") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsEmpty("DISPLAY") || !(theme.isEmpty() || theme.startsWith("gtk")))
        return;
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QGuiApplication::setDesktopSettingsAware(false); // nor GTK's for the desktop
}

// The game takes no text, so what Qt's Wayland client says of the
// compositor's text input is no matter of the player's: Qt 6.8 warns on
// standard error when mutter, closing the window, ends the text input of a
// surface already gone. (QT_LOGGING_RULES still decides over this.)
void quietTextInput() {
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.wayland.textinput.warning=false"));
}

// Builds the window and plays until it closes or the session asks the game
// to end.
void play(int argc, char *argv[], QueuedTrace &trace) {
    bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i)
        platformChosen = platformChosen || qstrcmp(argv[i], "-platform") == 0;
    QThreadPool &pool = *QThreadPool::globalInstance();
    FontReadAhead fonts(pool);
    warmPaintThreads(pool);
    ending::holdStartupMessages(platformChosen);
    keepGtkOffAPassedSocket();
    quietTextInput();
    QApplication app(argc, argv);
    const Language language(app);
    ending::applicationStarted(app);
    fonts.finish(); // before the window measures its first text

    // The desktop matches the window to its launcher and shows the same icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.trivarro.Trivarro"));
    RandomDoors doors;
    GameWindow m(doors, trace);
    look::follow(m);
    WindowIcon icon(m);
    m.show();
    app.exec();
    ending::applicationEnding();
} // the window and the display connection are gone from here on
} // namespace

int main(int argc, char *argv[]) {
    if (answersCommandLine(argc, argv))
        return std::fflush(stdout) == 0 ? 0 : 1;
    session::takeUtf8Locale();
    session::keepStandardStreamsOpen();
    session::catchEndRequests(ending::quitEventLoop);
    {
        QueuedTrace trace(kStandardOutput);
        ending::watch(trace);
        play(argc, argv, trace);
        ending::handOver(trace);
    } // the writer stops here: nothing more is written to the trace
    return ending::exitStatus();
}
