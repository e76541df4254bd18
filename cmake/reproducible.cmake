# The same commit gives the same bytes wherever it is built: no path of this
# machine in what is built but in a debug build (the sources are named from
# the source folder, the generated ones from the build folder), nor the time
# of the link in a Windows program's header.
if(MSVC)
    return()
endif()
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>
                    $<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>)
if(MINGW)
    add_link_options(LINKER:--no-insert-timestamp)
endif()
