#pragma once

// Where GTK has a connection of its own to the display (Qt's GTK platform
// theme opens one), it may notice the display's loss first, and then ends the
// process at once; the loss comes to `onLost` instead, on the thread where
// GTK noticed. Called once GTK has opened its display (the application has
// started). In a file of its own, as only a build with GLib has it:
// ending_glib.cpp or ending_none.cpp.
void hearGtkLoseTheDisplay(void (*onLost)());
