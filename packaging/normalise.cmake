# Run by cpack on the staged files, after any layout of the system's own:
# every folder and program rwxr-xr-x and every other file rw-r--r--, as a
# root-owned install has them, whatever the builder's umask made of them.
if(NOT CMAKE_HOST_UNIX)
    return()
endif()
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${staged}/*")
foreach(entry IN ITEMS "${staged}" LISTS entries)
    if(IS_SYMLINK "${entry}")
        continue()
    endif()
    execute_process(COMMAND test -d "${entry}" -o -x "${entry}" RESULT_VARIABLE plain_file)
    if(plain_file)
        file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    else()
        file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                          GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()
