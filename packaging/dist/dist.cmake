# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
#
# Gathers every host's file into one folder, with a text that says which file is for whom and
# the files' SHA-256 sums, as sha256sum -c reads them. The files are copied as they were built:
# a file that is the same bytes from build to build stays so here.
#
#   cmake -DVERSION=V -DDIST=FOLDER "-DFILES=FILE FILE..." -P dist.cmake
cmake_minimum_required(VERSION 3.25)
separate_arguments(FILES UNIX_COMMAND "${FILES}")
get_filename_component(DIST ${DIST} ABSOLUTE)
foreach(file IN LISTS FILES)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${file} has not been built")
    endif()
endforeach()
file(REMOVE_RECURSE ${DIST})
file(MAKE_DIRECTORY ${DIST})
file(COPY ${FILES} DESTINATION ${DIST})
# Read on Windows too, with Windows' line ends.
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${DIST}/README.txt @ONLY
    NEWLINE_STYLE WIN32)
file(GLOB names RELATIVE ${DIST} ${DIST}/*)
list(SORT names)
set(sums "")
foreach(name IN LISTS names)
    file(SHA256 ${DIST}/${name} sum)
    string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE ${DIST}/SHA256SUMS "${sums}")
