// GIO's headers before Qt's, which make "signals", a name in GIO's, a
// keyword.
#include <gio/gio.h>

#include "titlebarsettings.h"

// GNOME keeps its title bars' settings in GSettings, where GTK and mutter
// read them too; elsewhere (no such schema installed) GTK's own defaults.
TitleBarSettings TitleBarSettings::desktop() {
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    GSettingsSchema *schema =
        source ? g_settings_schema_source_lookup(source, "org.gnome.desktop.wm.preferences", TRUE)
               : nullptr;
    if (!schema)
        return gtkDefaults();
    GSettings *settings = g_settings_new_full(schema, nullptr, nullptr);
    const auto read = [&](const char *key) {
        if (!g_settings_schema_has_key(schema, key))
            return QString();
        gchar *value = g_settings_get_string(settings, key);
        const QString text = QString::fromUtf8(value);
        g_free(value);
        return text;
    };
    const TitleBarSettings found =
        parse(read("button-layout"), read("action-double-click-titlebar"),
              read("action-middle-click-titlebar"), read("action-right-click-titlebar"));
    g_object_unref(settings);
    g_settings_schema_unref(schema);
    return found;
}
