# Where the source of the static Qt built into a download is, in the words of its LICENSES.txt:
# Debian's source package, which the script that built it (SCRIPT, as scripts/windows-qt or
# scripts/web-qt) records beside it. Sets VARIABLE.
function(znaibor_qt_source variable script)
    set(record ${QT6_INSTALL_PREFIX}/share/qt-source)
    if(NOT EXISTS ${record})
        set(${variable} "Qt: собрана не сценарием игры, её исходный код даёт тот, кто её собрал."
            PARENT_SCOPE)
        return()
    endif()
    file(STRINGS ${record} source LIMIT_COUNT 1)
    string(REPLACE " " ";" source "${source}")
    list(GET source 0 package)
    list(GET source 1 version)
    set(${variable} "Qt: исходный пакет Debian ${package} версии ${version}, который даёт\n\
apt-get source ${package}=${version}; его собирает ${script} из исходного кода игры,\n\
где перечислено, какие части Qt собраны." PARENT_SCOPE)
endfunction()
