# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack when it builds a package (CPACK_PROJECT_CONFIG_FILE).
# A Debian package belongs under /usr; a build configured for /usr/local would install
# there and compile that folder into the program as the place of its help file.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
    message(WARNING "This package installs under ${CPACK_PACKAGING_INSTALL_PREFIX}; "
        "configure with -DCMAKE_INSTALL_PREFIX=/usr for a Debian package.")
endif()
