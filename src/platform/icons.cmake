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
