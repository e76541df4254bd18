# What the desktops of Linux and the BSDs have and the game uses where it is
# there (not in the browser, which has none of them). Each is an option a packager sets: AUTO (the default) takes it where
# its headers are found, ON requires it, OFF goes without. Configure lists
# at its end what is in and what a player loses without the rest.
include(FeatureSummary)

# trivarro_optional(<NAME> <what a player gets with it> PACKAGE <package>)
# trivarro_optional(<NAME> <what a player gets with it> PKG_CONFIG <module>)
# declares TRIVARRO_WITH_<NAME> and, unless it is OFF, finds the library by
# find_package or by pkg-config, REQUIRED where it is ON; sets
# TRIVARRO_<NAME>_FOUND (what the finders set may come from other finds too).
find_package(PkgConfig QUIET)
macro(trivarro_optional name purpose how what)
    set(TRIVARRO_WITH_${name} AUTO CACHE STRING "${purpose}: AUTO (where found), ON or OFF")
    set_property(CACHE TRIVARRO_WITH_${name} PROPERTY STRINGS AUTO ON OFF)
    set(TRIVARRO_${name}_FOUND FALSE)
    if(NOT TRIVARRO_WITH_${name} STREQUAL "OFF" AND UNIX AND NOT APPLE AND NOT EMSCRIPTEN)
        set(required "")
        if(TRIVARRO_WITH_${name} STREQUAL "ON")
            set(required REQUIRED)
        endif()
        if("${how}" STREQUAL "PACKAGE")
            find_package(${what} GLOBAL ${required})
            set(TRIVARRO_${name}_FOUND ${${what}_FOUND})
        elseif(PKG_CONFIG_FOUND)
            pkg_check_modules(${name} IMPORTED_TARGET GLOBAL ${required} ${what})
            set(TRIVARRO_${name}_FOUND ${${name}_FOUND})
        elseif(required)
            message(FATAL_ERROR "TRIVARRO_WITH_${name}=ON needs pkg-config to find ${what}")
        endif()
    endif()
    add_feature_info("${name} (TRIVARRO_WITH_${name})" TRIVARRO_${name}_FOUND "${purpose}")
endmacro()

# Qt finds its fonts through fontconfig; the game reads that configuration
# ahead (process/fontreadahead.h).
trivarro_optional(FONTCONFIG "reads the font configuration ahead, so that the first window shows sooner"
    PACKAGE Fontconfig)
# Qt may load GTK (its GTK platform theme, with GLib); the game hears GTK's
# word that the display has gone (process/gtkdisplay.h).
trivarro_optional(GLIB "tells, under GTK's platform theme, that the display has gone, instead of ending without a word"
    PKG_CONFIG glib-2.0)
# GTK's own X11 connection ends the process when the display goes; the game
# hears it first through Xlib's I/O error handler (process/ending_glib.cpp).
trivarro_optional(X11 "tells, under GTK's platform theme on X11, that the display has gone (with GLIB)"
    PACKAGE X11)
# Where the game draws its own title bar, it follows the desktop's settings
# for title bars, which GNOME keeps in GSettings (gui/titlebar/).
trivarro_optional(GIO "gives the game's own title bar the desktop's buttons and answers to clicks"
    PKG_CONFIG gio-2.0)
