# Run by cpack after it made the Debian package. The package's members
# (debian-binary, control.tar.gz, data.tar.gz) carry the modes of the files
# cpack wrote for them, which follow the builder's umask; here each is given
# rw-r--r--, as dpkg-deb gives them, in the member's header: an "ar" header
# is 60 characters, the mode 8 of them from the 40th, the size 10 from the
# 48th, and a member of odd size is padded by one byte.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    file(SIZE "${deb}" size)
    set(header_at 8) # after "!<arch>\n"
    while(header_at LESS size)
        file(READ "${deb}" header OFFSET ${header_at} LIMIT 60)
        string(SUBSTRING "${header}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        math(EXPR mode_at "${header_at} + 40")
        execute_process(
            COMMAND sh -c "printf '100644  ' | dd of=\"$0\" bs=1 seek=$1 conv=notrunc status=none"
                    "${deb}" ${mode_at}
            COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR header_at "${header_at} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
