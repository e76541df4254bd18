/*
 * Changes no setting and reports false for every key and value.
 */
#include "desktopsettings.h"

void keepDesktopSettingsToThisProcess() {}

bool setTitleBarSetting(const char *, const char *) {
    return false;
}
