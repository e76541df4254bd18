# Run by cpack after it made the ZIP: the ZIP made again of the same staged
# files, so that the same files make the same ZIP wherever they are zipped.
# cpack's own lists the files in the order the file system gives them, dates
# them by the builder's time zone and records the builder's user and group
# ids; here Info-ZIP's zip takes them in name order, dated in UTC, without
# ids (-X). (Where zip is missing, cpack's ZIP stays, with a word.)
find_program(ZIP zip)
if(NOT CMAKE_HOST_UNIX OR NOT ZIP)
    message(STATUS "The ZIP keeps cpack's order of entries: no Info-ZIP zip to sort them")
    return()
endif()
get_filename_component(parent "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY)
get_filename_component(top "${CPACK_TEMPORARY_DIRECTORY}" NAME)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.zip$")
        continue()
    endif()
    file(REMOVE "${package}")
    execute_process(
        COMMAND sh -c [[
            if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
                find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
            fi
            find "$1" | LC_ALL=C sort | TZ=UTC "$2" -X -q -@ "$3"]]
                sh "${top}" "${ZIP}" "${package}"
        WORKING_DIRECTORY "${parent}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
