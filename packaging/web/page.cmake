# Writes the page: TEMPLATE with the game's script GAME and its packed WebAssembly WASM (base64
# text) written into it, the icon ICON as a data address and the licences LICENCES in a comment
# at its top, to OUTPUT. The template's own licence header, which is the template's and not the
# page's, is left out.
file(READ ${TEMPLATE} template)
string(REGEX REPLACE "<!-- SPDX-[^\n]*-->\n" "" template "${template}")
file(READ ${GAME} GAME_SCRIPT)
# Inside a <script> element the page's parser ends the script at the first "</script", and reads
# "<!--" as the start of an old-style escape: the game's script must hold neither. A comment
# ends at the first "-->" (or "--!>"), and may not hold another's start.
foreach(breaker "</script" "<!--")
    string(FIND "${GAME_SCRIPT}" "${breaker}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "${GAME} holds \"${breaker}\" at ${at}: it cannot stand in a page")
    endif()
endforeach()
# Base64 holds no "-": it stands in a comment as it is.
file(READ ${WASM} GAME_WASM)
file(READ ${LICENCES} LICENCES_TEXT)
foreach(breaker "-->" "--!>" "<!--")
    string(FIND "${LICENCES_TEXT}" "${breaker}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR
            "${LICENCES} holds \"${breaker}\" at ${at}: it cannot stand in a comment")
    endif()
endforeach()
# An SVG is text: percent-encoded, it needs no base64.
file(READ ${ICON} svg)
string(STRIP "${svg}" svg)
foreach(pair "%;%25" "#;%23" "\";%22" "<;%3C" ">;%3E" "&;%26" "\n;%0A")
    list(GET pair 0 plain)
    list(GET pair 1 encoded)
    string(REPLACE "${plain}" "${encoded}" svg "${svg}")
endforeach()
set(ICON_ADDRESS "data:image/svg+xml,${svg}")
string(CONFIGURE "${template}" page @ONLY)
file(WRITE ${OUTPUT}.part "${page}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
