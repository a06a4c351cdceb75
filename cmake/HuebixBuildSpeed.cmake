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

# Two precompiled headers for the whole project, each made once: QtCore for the libraries
# without windows and their tests, QtWidgets for the others. A target shares one only when
# its flags and Qt definitions are those the header was made with (the compiler refuses it
# otherwise, and -Winvalid-pch with -Werror makes that an error); definitions a target adds
# that Qt's headers never look at, such as QtTest's folders of each test, do not matter.
function(huebix_pch_holder kind)
    if(TARGET huebix_pch_${kind})
        return()
    endif()
    add_library(huebix_pch_${kind} STATIC ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
    if(kind STREQUAL "CORE")
        target_link_libraries(huebix_pch_${kind} PRIVATE Qt6::Core)
        target_precompile_headers(huebix_pch_${kind} PRIVATE <QtCore/QtCore>)
    else()
        # Every window library links the platform library, and with it Qt D-Bus.
        target_link_libraries(huebix_pch_${kind} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::DBus)
        target_precompile_headers(huebix_pch_${kind} PRIVATE <QtWidgets/QtWidgets>)
    endif()
    huebix_strict_warnings(huebix_pch_${kind})
endfunction()

# Lets target use the shared precompiled header of its kind: CORE or UI.
function(huebix_precompile_qt target kind)
    if(NOT HUEBIX_PRECOMPILED_HEADERS)
        return()
    endif()
    huebix_pch_holder(${kind})
    target_precompile_headers(${target} REUSE_FROM huebix_pch_${kind})
endfunction()
