# SPDX-License-Identifier: GPL-3.0-or-later
# Every target of the project compiles with the same strict warnings, as errors.
function(huebix_strict_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# A static library of one source folder. KIND is CORE (QtCore only) or UI (Qt Widgets).
function(huebix_add_library target kind)
    add_library(${target} STATIC ${ARGN})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(kind STREQUAL "CORE")
        target_link_libraries(${target} PUBLIC Qt6::Core)
    else()
        target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
    endif()
    huebix_strict_warnings(${target})
    huebix_precompile_qt(${target} ${kind})
endfunction()
