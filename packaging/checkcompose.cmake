# Installs the build into a scratch root and composes the software catalogue from it, as a
# distribution does: the description must come through in both languages.
#   cmake -DBUILD=... -DSCRATCH=... -DAPPSTREAMCLI=... -P checkcompose.cmake
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${SCRATCH}/root/usr
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${APPSTREAMCLI} compose --no-net --origin=znaibor
        --result-root=${SCRATCH}/out ${SCRATCH}/root
    OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "appstreamcli compose failed:\n${said}")
endif()
execute_process(COMMAND gzip -dc ${SCRATCH}/out/usr/share/swcatalog/xml/znaibor.xml.gz
    OUTPUT_VARIABLE catalogue COMMAND_ERROR_IS_FATAL ANY)
foreach(wanted "<description>" "<description xml:lang=\"ru\">" "ЗНАЙБОР — викторина-опрос")
    string(FIND "${catalogue}" "${wanted}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the composed catalogue lacks ${wanted}:\n${catalogue}")
    endif()
endforeach()
if(said MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "appstreamcli compose complained:\n${said}")
endif()
