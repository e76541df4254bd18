#pragma once

// The desktop's settings for title bars, as the tests set them: in GSettings'
// memory backend, of this process alone, so that a player's own settings
// neither reach the tests nor change.

// Before the application is made.
void keepDesktopSettingsToThisProcess();

// Sets `key` of GNOME's window manager settings to `value`; false where the
// game cannot read them (no GIO, or no GNOME schema installed).
bool setTitleBarSetting(const char *key, const char *value);
