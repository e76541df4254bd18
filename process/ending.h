#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <optional>

class QApplication;
class QueuedTrace;

// How the game ends, however it ends: its window closed (Exit, Ctrl+Q, the
// window system), the session asking it to end (a signal, Ctrl+C), the
// display going away under it, or no window to be had at start. Whichever it
// is, the trace's reader gets what the game traced (all of it, unless the
// session asked the game to end) and the game says what went wrong, once,
// on standard error. main.cpp calls these in the order of start-up.
namespace ending {

// Puts a message (in the context "Messages") into the player's language,
// from any thread, whether or not the application exists; `count` stands
// for %n and picks the plural form. The window's languages give it; until
// it is set the messages are English.
using Translate = QString (*)(const char *context, const char *text,
                              std::optional<std::uint64_t> count);
void translateWith(Translate translate);

// The trace the game hands over at its end, however it ends, from now until
// handOver().
void watch(QueuedTrace &trace);

// From here until applicationStarted() Qt's messages are held back: if no
// window can be had, the player gets one line that says why instead of Qt's
// fatal error and core dump. `platformChosen`: the player named a platform
// (-platform or QT_QPA_PLATFORM), so that a display that cannot be reached
// is not blamed.
void holdStartupMessages(bool platformChosen);

// The application has a display: the held messages go out as Qt would have
// written them, and from now on a display that goes away ends the game as a
// close does, but with status 1 (the display's loss is noticed by Qt or by
// GTK, whichever comes first). A request from the session to end leaves
// `app`'s event loop.
void applicationStarted(QApplication &app);
// The application has left its event loop and is about to go, with the
// window and the connection to the display. Should that take longer than a
// moment or two (a toolkit's teardown can stall), the game ends without
// waiting for it, as handOver() and exitStatus() would end it.
void applicationEnding();

// Leaves the running application's event loop, from any thread: what the
// session's request to end calls.
void quitEventLoop();

// The window and the application have gone. Like a pager's input, the
// trace is handed over whole, however long its reader takes; but when the
// session asks the game to end, the reader gets what it takes as it comes,
// and the game stops waiting once it takes nothing for a moment. Then the
// game says what became of the trace, if not all of it reached its reader.
void handOver(QueuedTrace &trace);

// The exit status of a game whose window has gone: 0, unless the session
// asked it to end, which then ends it as the request means.
int exitStatus();

} // namespace ending
