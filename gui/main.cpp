#include "doors.h"
#include "ending.h"
#include "fontreadahead.h"
#include "gamewindow.h"
#include "language.h"
#include "look.h"
#include "session.h"
#include "startup.h"
#include "trace.h"
#include "windowicon.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QThreadPool>

#include <cstdio>
#include <optional>

namespace {

constexpr int kStandardOutput = 1;

//: The whole of `trivarro --help`. Keep the options and the commands as they are.
//: "quits" takes the verb of the Exit button and of "Quit the game". "Besides its
//: window" means in addition to its window, not next to it: the game shows its
//: window and also writes the trace.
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
            "Besides its window, the game writes a trace to standard output, and the trace\n"
            "names the car's door. To keep it out of sight, start the game as\n"
            "    trivarro > trace.txt\n"
            "\n"
            "  --help     print this help and exit\n"
            "  --version  print the version and exit\n"
            "\n"
            "More in the manual page: man 6 trivarro\n");

// `trivarro --help` and `trivarro --version` answer on standard output and
// end, before anything else: no window, no display, no trace. Qt's own
// options (-platform NAME, -stylesheet FILE) are the application's, later.
std::optional<int> answerCommandLine(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({help, version});
    parser.parse(arguments); // (Qt's own options are unknown to it, and pass.)
    if (parser.isSet(help))
        std::fputs(Language::outsideWindow("Help", kHelp).toLocal8Bit().constData(), stdout);
    else if (parser.isSet(version))
        std::printf("trivarro %s\n", TRIVARRO_VERSION);
    else
        return std::nullopt;
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// The messages on standard error in the player's language.
QString translateMessage(const char *context, const char *text,
                         std::optional<std::uint64_t> count) {
    return Language::outsideWindow(context, text, count);
}

// Builds the window and plays until it closes or the session asks the game
// to end.
void play(int argc, char *argv[], QueuedTrace &trace) {
    QThreadPool &pool = *QThreadPool::globalInstance();
    FontReadAhead fonts(pool);
    startup::warmPaintThreads(pool);
    ending::holdStartupMessages(startup::platformChosen(argc, argv));
    startup::keepGtkOffAPassedSocket();
    startup::quietTextInput();

    QApplication app(argc, argv);
    const Language language(app);
    ending::applicationStarted(app);
    fonts.finish(); // before the window measures its first text

    // The desktop matches the window to its launcher and shows the same icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.trivarro.Trivarro"));
    RandomDoors doors;
    GameWindow window(doors, trace);
    look::follow(window);
    WindowIcon icon(window);
    window.show();
    app.exec();
    ending::applicationEnding();
} // the window and the display connection are gone from here on
} // namespace

int main(int argc, char *argv[]) {
    if (const std::optional<int> answered = answerCommandLine(argc, argv))
        return *answered;
    session::takeUtf8Locale();
    session::keepStandardStreamsOpen();
    session::catchEndRequests(ending::quitEventLoop);
    ending::translateWith(translateMessage);
    {
        QueuedTrace trace(kStandardOutput);
        ending::watch(trace);
        play(argc, argv, trace);
        ending::handOver(trace);
    } // the writer stops here: nothing more is written to the trace
    return ending::exitStatus();
}
