# Run by cpack after sorted-zip.cmake: the Windows installer,
# trivarro-<version>-windows-x64.msi beside the ZIP, made of the same staged
# folder with msitools' wixl (Debian: wixl, msitools) from trivarro.wxs and a
# fragment written here from the folder's list of files.
#
# The same commit makes the same MSI: wixl records the time it runs and a
# random package code, so it runs under faketime with the clock stopped at
# SOURCE_DATE_EPOCH, in UTC (the files already carry that time, from
# sorted-zip.cmake; msitools 0.106 dates the files in its cabinet by the
# clock, which must not move while it works), and msibuild then sets a
# package code made from what the package holds. The product code is
# made from the version: one per version, as an upgrade needs.
# Where it cannot be made, cpack fails and says why: a release without its
# installer is not a release.
if(NOT CPACK_TRIVARRO_MSI)
    message(STATUS "No Windows installer: it is made with msitools, on Linux")
    return()
endif()
foreach(tool wixl msibuild faketime)
    string(MAKE_C_IDENTIFIER "${tool}" variable)
    find_program(${variable} ${tool})
    if(NOT ${variable})
        message(FATAL_ERROR "No Windows installer: ${tool} is missing (Debian: wixl msitools faketime)")
    endif()
endforeach()
if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "No Windows installer: it is dated by SOURCE_DATE_EPOCH, which is not set")
endif()

set(upgrade_code ${CPACK_TRIVARRO_UPGRADE_CODE})
set(staged "${CPACK_TEMPORARY_DIRECTORY}")
get_filename_component(work "${staged}" DIRECTORY)
# (Beside where cpack puts the ZIP: only the packages of its own does it
# copy there.)
set(msi "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi")
set(help_link "")
if(CPACK_TRIVARRO_HOMEPAGE)
    set(help_link -D "HelpLink=${CPACK_TRIVARRO_HOMEPAGE}")
endif()

# The folder's files, each a component of its own in its folder, under
# names made from their paths: the same file in the same place has the same
# names, and so the same component code, from one version to the next.
file(GLOB_RECURSE files RELATIVE "${staged}" "${staged}/*")
list(SORT files)
function(name_of kind path variable)
    string(MD5 digest "${path}")
    set(${variable} "${kind}${digest}" PARENT_SCOPE)
endfunction()
# The components of the folder `dir` ("" for the top), and its folders',
# appended to `xml` with `indent`.
function(folder_xml dir indent)
    set(subfolders "")
    foreach(file IN LISTS files)
        get_filename_component(parent "${file}" DIRECTORY)
        if(parent STREQUAL dir)
            name_of(c "${file}" component)
            name_of(f "${file}" file_id)
            string(APPEND xml "${indent}<Component Id=\"${component}\" Guid=\"*\" Win64=\"yes\">\n"
                "${indent}  <File Id=\"${file_id}\" KeyPath=\"yes\" Source=\"$(var.Staged)/${file}\"/>\n"
                "${indent}</Component>\n")
        elseif(dir STREQUAL "" OR parent MATCHES "^${dir}/")
            string(REGEX REPLACE "^${dir}/?([^/]+).*$" "\\1" subfolder "${parent}")
            list(APPEND subfolders "${subfolder}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES subfolders)
    foreach(subfolder IN LISTS subfolders)
        if(dir STREQUAL "")
            set(path "${subfolder}")
        else()
            set(path "${dir}/${subfolder}")
        endif()
        name_of(d "${path}" folder)
        string(APPEND xml "${indent}<Directory Id=\"${folder}\" Name=\"${subfolder}\">\n")
        folder_xml("${path}" "${indent}  ")
        string(APPEND xml "${indent}</Directory>\n")
    endforeach()
    set(xml "${xml}" PARENT_SCOPE)
endfunction()
set(xml "")
folder_xml("" "      ")
set(components "")
foreach(file IN LISTS files)
    name_of(c "${file}" component)
    string(APPEND components "      <ComponentRef Id=\"${component}\"/>\n")
endforeach()
file(WRITE "${work}/files.wxs" "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
  <Fragment>
    <DirectoryRef Id=\"INSTALLDIR\">
${xml}    </DirectoryRef>
    <ComponentGroup Id=\"Files\">
${components}    </ComponentGroup>
  </Fragment>
</Wix>
")

# What the package holds, its files and its sources, whose digest makes its
# package code.
set(contents "${CPACK_PACKAGE_VERSION}")
foreach(file IN LISTS files)
    file(SHA256 "${staged}/${file}" digest)
    string(APPEND contents " ${file} ${digest}")
endforeach()
foreach(source "${CPACK_TRIVARRO_WXS}" "${work}/files.wxs")
    file(SHA256 "${source}" digest)
    string(APPEND contents " ${digest}") # not its path, which is the builder's
endforeach()
string(UUID product_code NAMESPACE ${upgrade_code} NAME "product ${CPACK_PACKAGE_VERSION}"
       TYPE SHA1 UPPER)
string(UUID package_code NAMESPACE ${upgrade_code} NAME "package ${contents}" TYPE SHA1 UPPER)

# (wixl finds the files it packs by paths relative to where it runs.
# string(TIMESTAMP) gives SOURCE_DATE_EPOCH's time where that is set.)
string(TIMESTAMP stopped "%Y-%m-%d %H:%M:%S" UTC)
set(at_that_time "${CMAKE_COMMAND}" -E env TZ=UTC "${faketime}" -f "${stopped}")
file(REMOVE "${msi}")
file(COPY_FILE "${CPACK_TRIVARRO_ICO}" "${work}/trivarro.ico")
get_filename_component(staged_name "${staged}" NAME)
execute_process(
    COMMAND ${at_that_time} "${wixl}" --arch x64 --output "${msi}"
            -D Staged=${staged_name} -D Version=${CPACK_PACKAGE_VERSION}
            -D ProductCode=${product_code} -D UpgradeCode=${upgrade_code} -D "Manufacturer=${CPACK_PACKAGE_VENDOR}"
            -D "Description=${CPACK_TRIVARRO_MSI_DESCRIPTION}" -D Icon=trivarro.ico
            ${help_link}
            "${CPACK_TRIVARRO_WXS}" "${work}/files.wxs"
    WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND ${at_that_time} "${msibuild}" "${msi}" -s Trivarro "${CPACK_PACKAGE_VENDOR}" "x64;1033"
            "{${package_code}}"
    COMMAND_ERROR_IS_FATAL ANY)
