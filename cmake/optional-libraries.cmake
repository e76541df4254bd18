# What the desktops of Linux and the BSDs have and the game uses where it is
# there. Each is an option a packager sets: AUTO (the default) takes it where
# its headers are found, ON requires it, OFF goes without. Configure lists
# at its end what is in and what a player loses without the rest.
include(FeatureSummary)

# trivarro_optional(<NAME> <what a player gets with it> <find command>)
# declares TRIVARRO_WITH_<NAME> and runs the find command unless it is OFF,
# with REQUIRED where it is ON; the command sets <NAME>_FOUND.
macro(trivarro_optional name purpose)
    set(TRIVARRO_WITH_${name} AUTO CACHE STRING "${purpose}: AUTO (where found), ON or OFF")
    set_property(CACHE TRIVARRO_WITH_${name} PROPERTY STRINGS AUTO ON OFF)
    set(${name}_FOUND FALSE)
    if(NOT TRIVARRO_WITH_${name} STREQUAL "OFF" AND UNIX AND NOT APPLE)
        set(required "")
        if(TRIVARRO_WITH_${name} STREQUAL "ON")
            set(required REQUIRED)
        endif()
        cmake_language(EVAL CODE "${ARGN}(${required})")
    endif()
    add_feature_info("${name} (TRIVARRO_WITH_${name})" ${name}_FOUND "${purpose}")
endmacro()

find_package(PkgConfig QUIET)
macro(trivarro_pkg_config_glib)
    trivarro_pkg_config(GLIB glib-2.0 ${ARGN})
endmacro()
macro(trivarro_pkg_config_gio)
    trivarro_pkg_config(GIO gio-2.0 ${ARGN})
endmacro()
function(trivarro_pkg_config name module)
    if(NOT PKG_CONFIG_FOUND)
        if("REQUIRED" IN_LIST ARGN)
            message(FATAL_ERROR "TRIVARRO_WITH_${name}=ON needs pkg-config to find ${module}")
        endif()
        return()
    endif()
    pkg_check_modules(${name} IMPORTED_TARGET GLOBAL ${ARGN} ${module})
    set(${name}_FOUND ${${name}_FOUND} PARENT_SCOPE)
endfunction()

# Qt finds its fonts through fontconfig; the game reads that configuration
# ahead (process/fontreadahead.h).
function(trivarro_find_fontconfig)
    find_package(Fontconfig GLOBAL ${ARGN})
    set(FONTCONFIG_FOUND ${Fontconfig_FOUND} PARENT_SCOPE)
endfunction()
trivarro_optional(FONTCONFIG "reads the font configuration ahead, so that the first window shows sooner"
    trivarro_find_fontconfig)
# Qt may load GTK (its GTK platform theme, with GLib); the game hears GTK's
# word that the display has gone (process/gtkdisplay.h).
trivarro_optional(GLIB "tells, under GTK's platform theme, that the display has gone, instead of ending without a word"
    trivarro_pkg_config_glib)
# GTK's own X11 connection ends the process when the display goes; the game
# hears it first through Xlib's I/O error handler (process/ending_glib.cpp).
function(trivarro_find_x11)
    find_package(X11 GLOBAL ${ARGN})
    set(X11_FOUND ${X11_FOUND} PARENT_SCOPE)
endfunction()
trivarro_optional(X11 "tells, under GTK's platform theme on X11, that the display has gone (with GLIB)"
    trivarro_find_x11)
# Where the game draws its own title bar, it follows the desktop's settings
# for title bars, which GNOME keeps in GSettings (gui/titlebar/).
trivarro_optional(GIO "gives the game's own title bar the desktop's buttons and answers to clicks"
    trivarro_pkg_config_gio)
