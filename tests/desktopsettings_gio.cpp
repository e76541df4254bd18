/*
 * Redirects GSettings to memory, then writes string keys of an installed schema.
 */
#include <gio/gio.h>

#include "desktopsettings.h"

#include <cstdlib>

void keepDesktopSettingsToThisProcess() {
    // GIO picks its default backend once, at first use, so setting this later has no effect.
    setenv("GSETTINGS_BACKEND", "memory", 1);
}

bool setTitleBarSetting(const char *key, const char *value) {
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    // g_settings_new would abort the process on a missing schema; this lookup returns null
    // instead.
    GSettingsSchema *schema =
        source ? g_settings_schema_source_lookup(source, "org.gnome.desktop.wm.preferences", TRUE)
               : nullptr;
    if (!schema)
        return false;
    GSettings *settings = g_settings_new_full(schema, nullptr, nullptr);
    const bool set = g_settings_set_string(settings, key, value);
    g_settings_sync();
    g_object_unref(settings);
    g_settings_schema_unref(schema);
    return set;
}
