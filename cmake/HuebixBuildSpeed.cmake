# SPDX-License-Identifier: GPL-3.0-or-later
# What keeps a build from nothing short on a small machine: the compiler cache when it is
# installed, and Qt's headers parsed once per library and once for all the test programs
# instead of once per source file.

# ccache, unless a launcher was chosen. Sources that use a precompiled header are cached
# only when ccache may trust the header's macros and time stamps.
option(HUEBIX_CCACHE "Compile through ccache when it is installed" ON)
if(HUEBIX_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(HUEBIX_CCACHE_PROGRAM ccache DOC "The compiler cache")
    if(HUEBIX_CCACHE_PROGRAM)
        set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_ctime,include_file_mtime
            ${HUEBIX_CCACHE_PROGRAM})
    endif()
endif()

option(HUEBIX_PRECOMPILED_HEADERS "Parse Qt's headers once per target (or once for all tests)" ON)

# A library's own precompiled Qt headers: QtCore for the libraries without windows, QtWidgets
# for the others.
function(huebix_precompile_qt target kind)
    if(NOT HUEBIX_PRECOMPILED_HEADERS)
        return()
    endif()
    if(kind STREQUAL "CORE")
        target_precompile_headers(${target} PRIVATE <QtCore/QtCore>)
    else()
        target_precompile_headers(${target} PRIVATE <QtWidgets/QtWidgets>)
    endif()
endfunction()
