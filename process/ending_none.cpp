#include "gtkdisplay.h"

// Without GLib there is no GTK in the process to lose the display before Qt
// does (Windows, macOS); or, in a Linux build without GLib's headers, the
// game cannot hear it, and GTK ends the game on a lost display without the
// game's word.
void hearGtkLoseTheDisplay(void (*)()) {}
