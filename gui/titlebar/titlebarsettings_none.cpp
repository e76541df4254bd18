#include "titlebarsettings.h"

// Without GIO the desktop's settings cannot be read: GTK's own defaults.
TitleBarSettings TitleBarSettings::desktop() {
    return gtkDefaults();
}
