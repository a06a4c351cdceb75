# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix).
# The posix thread model is the one whose libstdc++ has std::thread and std::mutex, which Qt needs.
#
# Used for Qt itself and for Huebix (scripts/windows.sh). For Huebix, name the Windows Qt and
# the other Windows libraries with -DHUEBIX_WINDOWS_PREFIX_PATH=<prefix;prefix> (or the
# environment variable of the same name): they join the MinGW sysroot as the places where
# Windows libraries, headers and CMake packages are looked up.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(HUEBIX_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HUEBIX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HUEBIX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${HUEBIX_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${HUEBIX_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${HUEBIX_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "Ranlib")

if(NOT HUEBIX_WINDOWS_PREFIX_PATH AND DEFINED ENV{HUEBIX_WINDOWS_PREFIX_PATH})
    set(HUEBIX_WINDOWS_PREFIX_PATH "$ENV{HUEBIX_WINDOWS_PREFIX_PATH}")
endif()
# try_compile() projects run this file again; hand them the same prefixes.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HUEBIX_WINDOWS_PREFIX_PATH)

set(CMAKE_FIND_ROOT_PATH /usr/${HUEBIX_MINGW_TRIPLE})
foreach(prefix IN LISTS HUEBIX_WINDOWS_PREFIX_PATH)
    list(APPEND CMAKE_FIND_ROOT_PATH "${prefix}")
    list(APPEND CMAKE_PREFIX_PATH "${prefix}")
endforeach()

# pkg-config of the Windows side: reads only the .pc files of the MinGW sysroot and of the
# prefixes above (PKG_CONFIG_LIBDIR, set by scripts/windows.sh), never the Linux ones.
find_program(PKG_CONFIG_EXECUTABLE NAMES ${HUEBIX_MINGW_TRIPLE}-pkg-config)

# Programs run on the build machine come from the host; libraries, headers and packages only
# from the Windows side, so no Linux library is ever linked into a Windows program by mistake.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wine runs the test programs that CMake or CTest start, when it is there.
find_program(HUEBIX_WINE NAMES wine wine64)
if(HUEBIX_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${HUEBIX_WINE}")
endif()
