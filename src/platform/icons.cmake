# SPDX-License-Identifier: GPL-3.0-or-later
# The program's own pictures: the toolbar's, used where the desktop's icon theme has none,
# and the window icon. They are drawn when the program is built, at the sizes start-up
# needs, so start-up neither parses SVG nor loads Qt SVG; other sizes are drawn at run time
# through the SVG image plugin of Qt's SVG module.

set(HUEBIX_ICON_DIR ${PROJECT_SOURCE_DIR}/resources/icons)
set(HUEBIX_TOOLBAR_ICONS
    new.svg open.svg notepad.svg save.svg
    copy.svg paste.svg find.svg
    custom.svg options.svg
    help.svg properties.svg
    back.svg forward.svg
)
list(TRANSFORM HUEBIX_TOOLBAR_ICONS PREPEND ${HUEBIX_ICON_DIR}/ OUTPUT_VARIABLE HUEBIX_TOOLBAR_ICON_FILES)
set(HUEBIX_APP_ICON_FILE ${PROJECT_SOURCE_DIR}/resources/app/huebix.svg)

qt_add_resources(huebix_platform huebix_toolbar_icons
    PREFIX /toolbar
    BASE ${HUEBIX_ICON_DIR}
    FILES ${HUEBIX_TOOLBAR_ICON_FILES}
)
qt_add_resources(huebix_platform huebix_app_icon
    PREFIX /app
    BASE ${PROJECT_SOURCE_DIR}/resources/app
    FILES ${HUEBIX_APP_ICON_FILE}
)

# Build tool: the same drawing code the program uses at run time.
add_executable(huebix_drawpictures
    ${CMAKE_CURRENT_SOURCE_DIR}/drawpictures.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/drawnpictures.h ${CMAKE_CURRENT_SOURCE_DIR}/drawnpictures.cpp)
target_include_directories(huebix_drawpictures PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(huebix_drawpictures PRIVATE Qt6::Gui)
huebix_strict_warnings(huebix_drawpictures)
# A tool run by the build: no sanitizer reports about Qt's own allocations at its exit.
if(HUEBIX_SANITIZE)
    target_compile_options(huebix_drawpictures PRIVATE -fno-sanitize=all)
    target_link_options(huebix_drawpictures PRIVATE -fno-sanitize=all)
endif()

# A cross build cannot run the tool it builds: it takes the one of a build for this machine
# (scripts/windows.sh builds it), which draws the same pixels with the same Qt.
set(HUEBIX_HOST_DRAWPICTURES "" CACHE FILEPATH
    "huebix_drawpictures built for the build machine, used when cross-building")
if(CMAKE_CROSSCOMPILING AND HUEBIX_HOST_DRAWPICTURES)
    set(huebix_drawpictures_command ${HUEBIX_HOST_DRAWPICTURES})
    set(huebix_drawpictures_depends ${HUEBIX_HOST_DRAWPICTURES})
else()
    set(huebix_drawpictures_command $<TARGET_FILE:huebix_drawpictures>)
    set(huebix_drawpictures_depends huebix_drawpictures)
endif()

# huebix_draw_pictures(NAME PREFIX SIDES FILES...): draws FILES at SIDES and compiles the
# pixels, uncompressed, into huebix_platform under PREFIX.
function(huebix_draw_pictures name prefix sides)
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/drawn/${name})
    set(outputs)
    foreach(picture IN LISTS ARGN)
        get_filename_component(file_name ${picture} NAME)
        foreach(side IN LISTS sides)
            list(APPEND outputs ${out_dir}/${file_name}.${side}.argb)
        endforeach()
    endforeach()
    list(JOIN sides "," side_list)
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${huebix_drawpictures_command} ${out_dir} ${side_list} ${ARGN}
        DEPENDS ${huebix_drawpictures_depends} ${ARGN}
        COMMENT "Drawing the ${name} pictures at ${side_list} pixels"
        VERBATIM)
    qt_add_resources(huebix_platform huebix_${name}_drawn
        PREFIX ${prefix}
        BASE ${out_dir}
        OPTIONS -no-compress
        FILES ${outputs}
    )
endfunction()

# Windows scales the desktop by 100 %, 125 %, 150 %, 175 % and 200 %; without Qt SVG to draw the
# in-between sizes at run time, they are all drawn here.
if(WIN32 AND NOT TARGET Qt6::Svg)
    set(huebix_toolbar_sides "16;20;24;28;32")
else()
    set(huebix_toolbar_sides "16;32")
endif()
huebix_draw_pictures(toolbar /toolbar "${huebix_toolbar_sides}" ${HUEBIX_TOOLBAR_ICON_FILES})
huebix_draw_pictures(app /app "16;24;32;48" ${HUEBIX_APP_ICON_FILE})
