# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the help project with chmcmd and copies the result to OUTPUT.
# Run as: cmake -DCHMCMD=... -DPROJECT_FILE=... -DWORK_DIR=... -DOUTPUT=... -P compilehelp.cmake
# chmcmd only warns about a link to a missing page or picture; such a warning fails the build here,
# so a broken help file never reaches the user.

get_filename_component(compiled_name ${PROJECT_FILE} NAME_WE)
set(compiled ${WORK_DIR}/${compiled_name}.chm)

file(MAKE_DIRECTORY ${WORK_DIR})
file(REMOVE ${compiled})

execute_process(
    COMMAND ${CHMCMD} ${PROJECT_FILE}
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)

if(NOT result EQUAL 0)
    message(FATAL_ERROR "chmcmd failed (${result}):\n${output}")
endif()
string(FIND "${output}" "Warning" warning_at)
if(NOT warning_at EQUAL -1)
    message(FATAL_ERROR "The help pages have problems:\n${output}")
endif()
if(NOT EXISTS ${compiled})
    message(FATAL_ERROR "chmcmd wrote no ${compiled}:\n${output}")
endif()

file(COPY_FILE ${compiled} ${OUTPUT})
