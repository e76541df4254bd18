#include "titlebar.h"

// Without Wayland the window system draws every window's title bar.
bool compositorDrawsTitleBars() {
    return true;
}

bool compositorCanBeAsked() {
    return false;
}
