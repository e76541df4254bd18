# The desktop entry's and the AppStream metadata's texts are translated in
# translations/trivarro_<language>.ts, beside the window's, so that a
# translator has one file to fill in. Each text stands in English in its own
# file, org.trivarro.Trivarro.desktop.in or org.trivarro.Trivarro.metainfo.xml.in,
# under a comment for its translator: "# Translators: ..." before a key of
# the desktop entry, "<!-- Translators: ... -->" before an element of the
# metadata that holds text alone. Nothing else there is translated.
#
# Included, this file gives trivarro_desktop_texts_for_lupdate(), which
# writes those texts for lupdate (gui/CMakeLists.txt).
#
# Run as a script, it writes the file INPUT as it is installed, to OUTPUT:
# without the translators' comments, and with each text followed by its
# translation into every language of the folder TRANSLATIONS
# (Comment[de]=..., <p xml:lang="de">...</p>), languages in the order of
# their files' names:
#   cmake -DINPUT=FILE -DOUTPUT=FILE -DTRANSLATIONS=FOLDER -P desktop-texts.cmake
# A language whose translation of a text is missing, or unfinished (as
# lupdate leaves the old one when the English changes), goes without it
# there, and the translations test fails.
#
# (gettext's msgfmt --desktop and --xml merge .po files into such files, but
# find no message that has a context, as every message lconvert converts
# from a .ts file has, and would make gettext a build dependency. The
# translators' comments are written as xgettext reads them all the same.)

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()
set(TRIVARRO_DESKTOP_TEXT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/org.trivarro.Trivarro.desktop.in
    ${CMAKE_CURRENT_LIST_DIR}/org.trivarro.Trivarro.metainfo.xml.in)

# The character of Unicode code point `code`, in UTF-8, in `var`.
function(_trivarro_utf8 code var)
    if(code LESS 128)
        string(ASCII ${code} character)
    elseif(code LESS 2048)
        math(EXPR b1 "0xC0 | (${code} >> 6)")
        math(EXPR b2 "0x80 | (${code} & 0x3F)")
        string(ASCII ${b1} ${b2} character)
    elseif(code LESS 65536)
        math(EXPR b1 "0xE0 | (${code} >> 12)")
        math(EXPR b2 "0x80 | ((${code} >> 6) & 0x3F)")
        math(EXPR b3 "0x80 | (${code} & 0x3F)")
        string(ASCII ${b1} ${b2} ${b3} character)
    else()
        math(EXPR b1 "0xF0 | (${code} >> 18)")
        math(EXPR b2 "0x80 | ((${code} >> 12) & 0x3F)")
        math(EXPR b3 "0x80 | ((${code} >> 6) & 0x3F)")
        math(EXPR b4 "0x80 | (${code} & 0x3F)")
        string(ASCII ${b1} ${b2} ${b3} ${b4} character)
    endif()
    set(${var} "${character}" PARENT_SCOPE)
endfunction()

# The text of XML in `var` as the characters it stands for: entities and
# character references (lupdate writes a no-break space as &#xa0;) replaced.
function(_trivarro_xml_unescape var)
    set(text "${${var}}")
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    while(text MATCHES "&#(x?)([0-9A-Fa-f]+);")
        set(reference "${CMAKE_MATCH_0}")
        if(CMAKE_MATCH_1)
            math(EXPR code "0x${CMAKE_MATCH_2}")
        else()
            math(EXPR code "${CMAKE_MATCH_2}")
        endif()
        _trivarro_utf8(${code} character)
        string(REPLACE "${reference}" "${character}" text "${text}")
    endwhile()
    string(REPLACE "&amp;" "&" text "${text}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

# Finds the first translatable text in `text`, of a desktop entry (`format`
# desktop) or of the metadata (xml), and sets, in the caller:
#   found      whether there is one
#   before     all before its translator's comment
#   comment    that comment on one line, without "Translators:"
#   indent     the spaces before the element (xml)
#   name       the key (desktop) or the element's name (xml)
#   original   the key's line or the element, as written
#   source     the text, as lupdate has it: an element's text with its
#              characters for their references and its white space as one
#              space, a key's value as written
#   after      all after the key's line or the element
function(_trivarro_next_text format text)
    set(found FALSE PARENT_SCOPE)
    if(format STREQUAL "desktop")
        set(pattern "\n# Translators: ([^\n]*)\n((#[^\n]*\n)*)([A-Za-z]+)=([^\n]*)")
    else()
        set(pattern "\n *<!-- Translators: (([^-]|-[^-])*)-->\n( *)<([a-z_]+)>([^<]*)</([a-z_]+)>")
    endif()
    string(REGEX MATCH "${pattern}" match "${text}")
    if(NOT match)
        return()
    endif()
    foreach(group RANGE 1 6)
        set(group${group} "${CMAKE_MATCH_${group}}")
    endforeach()
    if(format STREQUAL "desktop")
        set(indent "")
        set(name "${group4}")
        set(source "${group5}")
        set(original "${name}=${source}")
        string(REGEX REPLACE "(^|\n)# ?" " " comment "${group1}\n${group2}")
    else()
        set(comment "${group1}")
        set(indent "${group3}")
        set(name "${group4}")
        set(source "${group5}")
        if(NOT group6 STREQUAL name)
            message(FATAL_ERROR "<${name}> after a translator's comment closes as </${group6}>")
        endif()
        set(original "${indent}<${name}>${source}</${name}>")
        _trivarro_xml_unescape(source)
        string(REGEX REPLACE "[ \t\n]+" " " source "${source}")
        string(STRIP "${source}" source)
    endif()
    string(REGEX REPLACE "[ \t\n]+" " " comment "${comment}")
    string(STRIP "${comment}" comment)
    string(FIND "${text}" "${match}" at)
    math(EXPR at "${at} + 1") # the line's end before the comment stays
    string(SUBSTRING "${text}" 0 ${at} before)
    string(LENGTH "${match}" length)
    math(EXPR at "${at} + ${length} - 1")
    string(SUBSTRING "${text}" ${at} -1 after)
    foreach(variable before comment indent name original source after)
        set(${variable} "${${variable}}" PARENT_SCOPE)
    endforeach()
    set(found TRUE PARENT_SCOPE)
endfunction()

# The context of the texts of a file in `format`, in the .ts files.
function(_trivarro_context format var)
    if(format STREQUAL "desktop")
        set(${var} DesktopEntry PARENT_SCOPE)
    else()
        set(${var} AppStream PARENT_SCOPE)
    endif()
endfunction()

function(_trivarro_format file var)
    if(file MATCHES "\\.desktop(\\.in)?$")
        set(${var} desktop PARENT_SCOPE)
    else()
        set(${var} xml PARENT_SCOPE)
    endif()
endfunction()

# Writes to `output`, as C++ that lupdate reads (and nothing compiles), the
# translatable texts of the desktop entry and the metadata with their
# translators' comments, each file's in a context of its own: DesktopEntry,
# AppStream. CMake runs again when either file changes.
function(trivarro_desktop_texts_for_lupdate output)
    string(CONCAT code
        "// The texts of the desktop entry and the AppStream metadata, for lupdate:\n"
        "// written by packaging/desktop-texts.cmake from the files in packaging/.\n")
    foreach(file IN LISTS TRIVARRO_DESKTOP_TEXT_SOURCES)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
        _trivarro_format(${file} format)
        _trivarro_context(${format} context)
        file(READ ${file} text)
        while(TRUE)
            _trivarro_next_text(${format} "${text}")
            if(NOT found)
                break()
            endif()
            string(REPLACE "\\" "\\\\" source "${source}")
            string(REPLACE "\"" "\\\"" source "${source}")
            string(APPEND code "//: ${comment}\nQT_TRANSLATE_NOOP(\"${context}\", \"${source}\");\n")
            set(text "${after}")
        endwhile()
    endforeach()
    # Written anew only when it changes, so that lupdate's targets stay
    # up to date.
    file(WRITE ${output}.new "${code}")
    file(COPY_FILE ${output}.new ${output} ONLY_IF_DIFFERENT)
    file(REMOVE ${output}.new)
endfunction()

# The translation of `source` in the context `context` of the .ts file's
# text `ts`, in `var`; empty where it has none, or one still unfinished.
function(_trivarro_translation ts context source var)
    set(${var} "" PARENT_SCOPE)
    string(FIND "${ts}" "<name>${context}</name>" at)
    if(at EQUAL -1)
        return()
    endif()
    string(SUBSTRING "${ts}" ${at} -1 rest)
    string(FIND "${rest}" "</context>" end)
    string(SUBSTRING "${rest}" 0 ${end} rest)
    while(TRUE)
        string(FIND "${rest}" "<message>" at)
        if(at EQUAL -1)
            return()
        endif()
        string(SUBSTRING "${rest}" ${at} -1 rest)
        string(FIND "${rest}" "</message>" end)
        string(SUBSTRING "${rest}" 0 ${end} message)
        string(SUBSTRING "${rest}" ${end} -1 rest)
        if(message MATCHES "<source>([^<]*)</source>")
            set(candidate "${CMAKE_MATCH_1}")
            _trivarro_xml_unescape(candidate)
            if(candidate STREQUAL source)
                if(message MATCHES "<translation>([^<]+)</translation>")
                    set(translation "${CMAKE_MATCH_1}")
                    _trivarro_xml_unescape(translation)
                    set(${var} "${translation}" PARENT_SCOPE)
                endif()
                return()
            endif()
        endif()
    endwhile()
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    return()
endif()

foreach(variable INPUT OUTPUT TRANSLATIONS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "Usage: cmake -DINPUT=FILE -DOUTPUT=FILE -DTRANSLATIONS=FOLDER -P ${CMAKE_CURRENT_LIST_FILE}")
    endif()
endforeach()
_trivarro_format(${INPUT} format)
_trivarro_context(${format} context)
file(GLOB ts_files ${TRANSLATIONS}/trivarro_*.ts)
list(SORT ts_files)
set(languages "")
foreach(ts_file IN LISTS ts_files)
    file(READ ${ts_file} ts)
    if(NOT ts MATCHES "<TS [^>]*language=\"([^\"]+)\"")
        message(FATAL_ERROR "${ts_file} names no language")
    endif()
    list(APPEND languages ${CMAKE_MATCH_1})
    set(ts_${CMAKE_MATCH_1} "${ts}")
endforeach()

file(READ ${INPUT} text)
set(written "")
while(TRUE)
    _trivarro_next_text(${format} "${text}")
    if(NOT found)
        break()
    endif()
    string(APPEND written "${before}${original}")
    foreach(language IN LISTS languages)
        _trivarro_translation("${ts_${language}}" ${context} "${source}" translation)
        if(translation STREQUAL "")
            continue()
        endif()
        if(format STREQUAL "desktop")
            string(REGEX REPLACE "[\r\n]+" " " translation "${translation}")
            string(APPEND written "\n${name}[${language}]=${translation}")
        else()
            string(REPLACE "&" "&amp;" translation "${translation}")
            string(REPLACE "<" "&lt;" translation "${translation}")
            string(REPLACE ">" "&gt;" translation "${translation}")
            string(APPEND written "\n${indent}<${name} xml:lang=\"${language}\">${translation}</${name}>")
        endif()
    endforeach()
    set(text "${after}")
endwhile()
string(APPEND written "${text}")
if(written MATCHES "Translators:")
    message(FATAL_ERROR "${INPUT}: a translator's comment stands before no text that can be translated")
endif()
file(WRITE ${OUTPUT} "${written}")
