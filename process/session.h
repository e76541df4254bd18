#pragma once

#include <chrono>
#include <string_view>

// What differs between systems at the edges of the game's life: its standard
// streams, and how the desktop session asks it to end. All of it lives in one
// file per system: session_posix.cpp (Linux, macOS, the BSDs) and
// session_windows.cpp. None of it needs Qt.
namespace session {

// Where the environment's locale writes characters in another set than
// UTF-8 (LANG=C: ASCII), has the environment ask for the same locale in
// UTF-8, which Qt needs and would otherwise switch to itself, with a warning
// on standard error. Before anything of Qt's.
void takeUtf8Locale();

// Gives each standard stream the program was started without (closed, or
// never given, as to a program started from a desktop's menu on Windows) the
// system's null device: what is written there is dropped quietly, and no file
// the game opens later can take the stream's place.
void keepStandardStreamsOpen();

// From here on the session's request to end (SIGINT, SIGTERM and SIGHUP;
// Ctrl+C and Ctrl+Break in a console) does not end the game at once: it calls
// `onEnd`, once, from a thread of its own, so that the game can close its
// window and hand over its trace first. A close of the window and a logoff
// are not requests of this kind: the window system tells the game of those.
void catchEndRequests(void (*onEnd)());

// Whether such a request has come.
bool endRequested();

// Ends the game as the request means it to end: on POSIX by the same signal,
// so that the exit status tells which; on Windows as Ctrl+C does.
[[noreturn]] void endAsRequested();

// Writes `text` to standard error, unless that means waiting longer than
// `limit` (a pipe whose reader has paused): then it is left unwritten.
void writeError(std::string_view text, std::chrono::milliseconds limit);

} // namespace session
