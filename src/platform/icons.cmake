# SPDX-License-Identifier: GPL-3.0-or-later
# The program's own toolbar pictures, used where the desktop's icon theme has none.
# The SVG image and icon plugins come with Qt's SVG module.
target_link_libraries(huebix_platform PUBLIC Qt6::Svg)

set(HUEBIX_ICON_DIR ${PROJECT_SOURCE_DIR}/resources/icons)
set(HUEBIX_TOOLBAR_ICONS
    new.svg open.svg notepad.svg save.svg
    copy.svg paste.svg find.svg
    custom.svg options.svg
    help.svg properties.svg
    back.svg forward.svg
)
list(TRANSFORM HUEBIX_TOOLBAR_ICONS PREPEND ${HUEBIX_ICON_DIR}/ OUTPUT_VARIABLE HUEBIX_TOOLBAR_ICON_FILES)

qt_add_resources(huebix_platform huebix_toolbar_icons
    PREFIX /toolbar
    BASE ${HUEBIX_ICON_DIR}
    FILES ${HUEBIX_TOOLBAR_ICON_FILES}
)

# The same pictures drawn at toolbar size when the program is built (pixel ratios 1 and 2),
# so start-up shows them without parsing and drawing them.
add_executable(huebix_drawtoolbarpictures
    ${CMAKE_CURRENT_SOURCE_DIR}/drawtoolbarpictures.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/drawnpictures.h ${CMAKE_CURRENT_SOURCE_DIR}/drawnpictures.cpp)
target_include_directories(huebix_drawtoolbarpictures PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(huebix_drawtoolbarpictures PRIVATE Qt6::Gui Qt6::Svg)
huebix_strict_warnings(huebix_drawtoolbarpictures)
# A tool run by the build: no sanitizer reports about Qt's own allocations at its exit.
if(HUEBIX_SANITIZE)
    target_compile_options(huebix_drawtoolbarpictures PRIVATE -fno-sanitize=all)
    target_link_options(huebix_drawtoolbarpictures PRIVATE -fno-sanitize=all)
endif()

set(HUEBIX_DRAWN_DIR ${CMAKE_CURRENT_BINARY_DIR}/drawn)
set(HUEBIX_DRAWN_FILES)
foreach(icon IN LISTS HUEBIX_TOOLBAR_ICONS)
    list(APPEND HUEBIX_DRAWN_FILES ${HUEBIX_DRAWN_DIR}/${icon}.16.argb ${HUEBIX_DRAWN_DIR}/${icon}.32.argb)
endforeach()
add_custom_command(
    OUTPUT ${HUEBIX_DRAWN_FILES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${HUEBIX_DRAWN_DIR}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
        $<TARGET_FILE:huebix_drawtoolbarpictures> ${HUEBIX_DRAWN_DIR} ${HUEBIX_TOOLBAR_ICON_FILES}
    DEPENDS huebix_drawtoolbarpictures ${HUEBIX_TOOLBAR_ICON_FILES}
    COMMENT "Drawing the toolbar pictures at toolbar size"
    VERBATIM)
qt_add_resources(huebix_platform huebix_toolbar_drawn
    PREFIX /toolbar
    BASE ${HUEBIX_DRAWN_DIR}
    OPTIONS -no-compress
    FILES ${HUEBIX_DRAWN_FILES}
)
