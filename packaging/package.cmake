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
# the last commit's (or the packager's SOURCE_DATE_EPOCH); every file and
# folder has the modes of a root-owned install, whatever the builder's umask;
# and no path of the build machine is in the program (CMakeLists.txt).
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
if(TRIVARRO_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    # Qt's resource compiler dates the resources it builds in by it.
    set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
        "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${TRIVARRO_SOURCE_DATE_EPOCH}")
else()
    set(TRIVARRO_SOURCE_DATE_EPOCH "")
    message(STATUS "No commit to date the package by (set SOURCE_DATE_EPOCH): "
                   "its files carry the times they were made")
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
