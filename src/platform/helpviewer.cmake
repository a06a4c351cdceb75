# SPDX-License-Identifier: GPL-3.0-or-later
# The help viewer reads compiled HTML help files with chmlib (Debian package libchm-dev).
find_path(HUEBIX_CHMLIB_INCLUDE_DIR chm_lib.h REQUIRED)
find_library(HUEBIX_CHMLIB_LIBRARY chm REQUIRED)
target_include_directories(huebix_platform SYSTEM PRIVATE ${HUEBIX_CHMLIB_INCLUDE_DIR})
target_link_libraries(huebix_platform PRIVATE ${HUEBIX_CHMLIB_LIBRARY})
