// Without GLib there is no GTK in the process to lose the display before Qt
// does.
void hearGtkLoseTheDisplay(void (*)()) {}
