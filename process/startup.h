#pragma once

class QThreadPool;

// What the game sets up before its application exists: Qt's environment and
// log rules, and Qt's threads started ahead of the first frame.
namespace startup {

// Whether the player named a platform (-platform, QT_QPA_PLATFORM), so that
// a display that cannot be reached is not blamed for its absence.
bool platformChosen(int argc, char *argv[]);

// A launcher or a compositor may start the game with its Wayland connection
// already made (WAYLAND_SOCKET, without WAYLAND_DISPLAY). Qt takes that
// connection, and GTK, which GTK's platform theme loads, then finds no
// display of its own and ends the process before the window shows. Where
// GTK would have no display, the game keeps to Qt's own theme.
void keepGtkOffAPassedSocket();

// The game takes no text, so what Qt's Wayland client says of the
// compositor's text input is no matter of the player's: Qt 6.8 warns on
// standard error when mutter, closing the window, ends the text input of a
// surface already gone. (QT_LOGGING_RULES still decides over this.)
void quietTextInput();

// Qt paints a large area, such as a door, on the threads of its global pool,
// which it starts the first time it needs them: in the middle of the first
// frame. Started now, while the application connects to the display, they
// are ready by then. Measured gain: about half a millisecond of a 65 ms
// start (docs/benchmark.md, "Start-up").
void warmPaintThreads(QThreadPool &pool);

} // namespace startup
