# The package for the system at hand, made by `cpack` in the build folder.
set(CPACK_PACKAGE_NAME trivarro)
set(CPACK_PACKAGE_VENDOR "Trivarro")
set(CPACK_PACKAGE_CONTACT "${TRIVARRO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three-door switching puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Pick a door, see a losing door removed, switch or stay, and keep\n\
score; or play 500 games in one go with one strategy.")
set(CPACK_STRIP_FILES ON)

# The same commit makes the same package, byte for byte, wherever and
# whenever it is built. Every time in it, and in the program's resources, is
# the last commit's (or the packager's SOURCE_DATE_EPOCH; or, in sources
# without their history, such as a release's tarball, the release's own
# date, TRIVARRO_RELEASE_DATE, as Debian dates a package by its changelog's
# last entry); every file and folder has the modes of a root-owned install,
# whatever the builder's umask; and no path of the build machine is in the
# program (CMakeLists.txt).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(TRIVARRO_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                        OUTPUT_VARIABLE TRIVARRO_SOURCE_DATE_EPOCH
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
endif()
if(NOT TRIVARRO_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    # "Wed, 16 Dec 2026 12:00:00 +0000" in seconds since 1970 (the days
    # since then counted as in the proleptic Gregorian calendar, with the
    # year starting in March so that February's length comes last).
    string(REGEX MATCH " ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$"
           _ "${TRIVARRO_RELEASE_DATE}")
    if(NOT CMAKE_MATCH_COUNT EQUAL 6)
        message(FATAL_ERROR "TRIVARRO_RELEASE_DATE is not a date such as "
                            "\"Wed, 16 Dec 2026 12:00:00 +0000\": ${TRIVARRO_RELEASE_DATE}")
    endif()
    set(clock ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_5} ${CMAKE_MATCH_6})
    set(east "${CMAKE_MATCH_4}")
    string(REPLACE "-" ";" date "${TRIVARRO_RELEASE_ISO_DATE}")
    list(APPEND clock ${date})
    list(TRANSFORM clock REPLACE "^0([0-9])" "\\1")
    list(POP_FRONT clock hours minutes seconds offset_hours offset_minutes y m d)
    if(m LESS_EQUAL 2)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR days "(${y} / 400) * 146097 + (${y} % 400) * 365 + (${y} % 400) / 4 \
                    - (${y} % 400) / 100 + (153 * ((${m} + 9) % 12) + 2) / 5 + ${d} - 1 - 719468")
    math(EXPR offset "${offset_hours} * 3600 + ${offset_minutes} * 60")
    if(east STREQUAL "-")
        math(EXPR offset "-${offset}")
    endif()
    math(EXPR TRIVARRO_SOURCE_DATE_EPOCH
         "${days} * 86400 + ${hours} * 3600 + ${minutes} * 60 + ${seconds} - (${offset})")
    message(STATUS "No commit to date the package by: it is dated by the release, "
                   "${TRIVARRO_RELEASE_DATE} (${TRIVARRO_SOURCE_DATE_EPOCH})")
endif()
# Qt's resource compiler dates the resources it builds in by it. Its rules do
# not depend on the date, so where the date is not the one of the last
# configure (a new commit), the resources built under the old one go, to be
# built again under the new, as a build from scratch would.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${TRIVARRO_SOURCE_DATE_EPOCH}")
if(NOT TRIVARRO_SOURCE_DATE_EPOCH STREQUAL TRIVARRO_RESOURCES_DATED)
    file(GLOB dated ${PROJECT_BINARY_DIR}/*/.rcc/qrc_*.cpp)
    if(dated)
        file(REMOVE ${dated})
    endif()
    set(TRIVARRO_RESOURCES_DATED ${TRIVARRO_SOURCE_DATE_EPOCH} CACHE INTERNAL
        "The date of the resources built in")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack-project.cmake.in
               ${PROJECT_BINARY_DIR}/cpack-project.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack-project.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/normalise.cmake)

if(APPLE)
    set(CPACK_GENERATOR DragNDrop)
    set(CPACK_DMG_VOLUME_NAME Trivarro)
elseif(WIN32)
    # One folder, trivarro-<version>-windows-x64, as the player unzips it.
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME trivarro-${PROJECT_VERSION}-windows-x64)
    # And beside it an installer made of the same folder, trivarro-<version>-windows-x64.msi.
    set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/windows/sorted-zip.cmake
                                 ${CMAKE_CURRENT_LIST_DIR}/windows/msi.cmake)
    set(CPACK_TRIVARRO_WXS ${CMAKE_CURRENT_LIST_DIR}/windows/trivarro.wxs)
    # (Made with msitools, which Windows itself has not: there, cpack makes
    # the ZIP alone.)
    set(CPACK_TRIVARRO_MSI ${CMAKE_HOST_UNIX})
    # The same for every version: how a later version finds and replaces an
    # earlier one. Never change it.
    set(CPACK_TRIVARRO_UPGRADE_CODE 6B1F0E2A-4C8D-4F3B-9A57-2D1E8C6B4A90)
    set(CPACK_TRIVARRO_ICO ${CMAKE_CURRENT_LIST_DIR}/trivarro.ico)
    set(CPACK_TRIVARRO_MSI_DESCRIPTION "${PROJECT_DESCRIPTION}")
    set(CPACK_TRIVARRO_HOMEPAGE "${TRIVARRO_HOMEPAGE}")
else()
    # Its dependencies are read off the binary, plus the Qt platform plugins,
    # without which no Qt program can open a window.
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_PACKAGE_SECTION games)
    if(TRIVARRO_HOMEPAGE)
        set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TRIVARRO_HOMEPAGE}")
    endif()
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
    # A native window on a Wayland desktop, and Qt's own texts in the
    # player's language.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
    # Debian's layout, made of the plain install (debian/layout.cmake.in).
    list(PREPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_BINARY_DIR}/debian/layout.cmake)
    set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/member-modes.cmake)
endif()
include(CPack)
