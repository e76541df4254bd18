# Hardening the way Debian builds its own packages (the flags dpkg-buildflags
# hands out) with immediate binding on top, each in the words of the compiler
# and linker at hand. A hardening flag goes in only where the packager's own
# flags (CXXFLAGS, LDFLAGS) and the compiler's defaults set none of its kind:
# a distribution's choice, such as fortified calls at level 3, stands.
# WebAssembly has none of these: the browser keeps the program's memory
# apart from its own, and its code and stack out of the program's reach.
if(EMSCRIPTEN)
    return()
endif()
if(MSVC)
    add_compile_options(/guard:cf)
    add_link_options(/guard:cf)
    return()
endif()
# MinGW's C library has neither the stack protector's nor the fortified
# calls' runtime built in.
if(NOT MINGW)
    if(NOT CMAKE_CXX_FLAGS MATCHES "-f(no-)?stack-protector")
        add_compile_options(-fstack-protector-strong)
    endif()
    # Fortified libc calls need the optimizer and get in the sanitizers'
    # way, so a debug or sanitizer build goes without them.
    if(NOT TRIVARRO_SANITIZE AND NOT TRIVARRO_TSAN AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
        include(CheckCXXSourceCompiles)
        set(CMAKE_REQUIRED_FLAGS -O2)
        set(CMAKE_REQUIRED_QUIET ON)
        check_cxx_source_compiles("#ifdef _FORTIFY_SOURCE\n#error\n#endif\nint main() {}"
                                  TRIVARRO_NO_FORTIFY_LEVEL_YET)
        unset(CMAKE_REQUIRED_FLAGS)
        if(TRIVARRO_NO_FORTIFY_LEVEL_YET)
            add_compile_options(-D_FORTIFY_SOURCE=2)
        endif()
    endif()
endif()
if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    if(NOT CMAKE_EXE_LINKER_FLAGS MATCHES "relro")
        add_link_options(LINKER:-z,relro)
    endif()
    if(NOT CMAKE_EXE_LINKER_FLAGS MATCHES "z,?now|bindnow")
        add_link_options(LINKER:-z,now)
    endif()
endif()
