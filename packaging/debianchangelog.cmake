# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
#
# Turns CHANGELOG.md into the changelog Debian's tools read: one entry a release, its items as
# "*" lines, signed by the maintainer on the release's date.

# The day of the week of a date, for the RFC 2822 dates Debian's changelog carries.
function(znaibor_weekday year month day out)
    if(month LESS 3)
        math(EXPR month "${month} + 12")
        math(EXPR year "${year} - 1")
    endif()
    # Zeller's congruence: 0 is Saturday.
    math(EXPR h "(${day} + (13 * (${month} + 1)) / 5 + ${year} % 100 + (${year} % 100) / 4 + (${year} / 100) / 4 + 5 * (${year} / 100)) % 7")
    set(names Sat Sun Mon Tue Wed Thu Fri)
    list(GET names ${h} name)
    set(${out} ${name} PARENT_SCOPE)
endfunction()

function(znaibor_rfc2822_date isodate minute out)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" matched "${isodate}")
    set(year ${CMAKE_MATCH_1})
    # Leading zeros would read as octal in math(EXPR).
    math(EXPR month "1${CMAKE_MATCH_2} - 100")
    math(EXPR day "1${CMAKE_MATCH_3} - 100")
    znaibor_weekday(${year} ${month} ${day} weekday)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    math(EXPR index "${month} - 1")
    list(GET months ${index} monthName)
    set(${out} "${weekday}, ${CMAKE_MATCH_3} ${monthName} ${year} 00:0${minute}:00 +0000"
        PARENT_SCOPE)
endfunction()

function(znaibor_debian_changelog markdown package maintainer output)
    file(READ ${markdown} content)
    # One list element a line, semicolons kept as text.
    string(REPLACE ";" "\\;" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    # Debian's tools want each entry later than the one before it; releases made on one day
    # are told apart by the minute, in their order.
    set(dates "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^## ([0-9.]+) \\(([0-9-]+)\\)$")
            list(APPEND dates ${CMAKE_MATCH_2})
        endif()
    endforeach()
    set(text "")
    set(signature "")
    set(index 0)
    foreach(line IN LISTS lines)
        if(line MATCHES "^## ([0-9.]+) \\(([0-9-]+)\\)$")
            string(APPEND text "${signature}")
            set(day ${CMAKE_MATCH_2})
            set(minute 0)
            list(LENGTH dates count)
            math(EXPR older "${index} + 1")
            while(older LESS count)
                list(GET dates ${older} earlier)
                if(earlier STREQUAL day)
                    math(EXPR minute "${minute} + 1")
                endif()
                math(EXPR older "${older} + 1")
            endwhile()
            math(EXPR index "${index} + 1")
            znaibor_rfc2822_date(${day} ${minute} date)
            string(APPEND text "${package} (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
            set(signature "\n -- ${maintainer}  ${date}\n\n")
        elseif(signature AND line MATCHES "^- (.*)$")
            string(APPEND text "  * ${CMAKE_MATCH_1}\n")
        elseif(signature AND line MATCHES "^  (.+)$")
            string(APPEND text "    ${CMAKE_MATCH_1}\n")
        endif()
    endforeach()
    string(APPEND text "${signature}")
    string(REGEX REPLACE "\n\n$" "\n" text "${text}")
    file(WRITE ${output} "${text}")
endfunction()
