# SPDX-License-Identifier: GPL-3.0-or-later
# The help viewer reads compiled HTML help files with chmlib (Debian package libchm-dev).
# Only its header is used when building: the viewer loads the library when it opens the
# first help file (sharedlibrary.h); the library is looked for here so a build without it fails.
find_path(HUEBIX_CHMLIB_INCLUDE_DIR chm_lib.h REQUIRED)
find_library(HUEBIX_CHMLIB_LIBRARY chm REQUIRED)
target_include_directories(huebix_platform SYSTEM PRIVATE ${HUEBIX_CHMLIB_INCLUDE_DIR})
