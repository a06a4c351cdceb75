#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Huebix for 64-bit Windows with MinGW-w64 and runs it under Wine.
#   scripts/windows.sh          builds build-windows/huebix-<version>-windows-x64.zip
#   scripts/windows.sh --qt     builds (or finds) only the Windows Qt
#   scripts/windows.sh --test   builds, then starts the program under Wine in its own Xvfb
# The first run builds Qt Base for Windows from Debian's own source of the Qt we build on
# (about an hour on six cores) and keeps it in $HUEBIX_WINDOWS_CACHE (default
# ~/.cache/huebix/qt-mingw-6.4.2); later runs only build Huebix.
# Not part of scripts/test.sh: it is slow the first time and needs Wine.
# HUEBIX_WINDOWS_JOBS (default 6) caps the compile jobs; everything runs under nice.
set -euo pipefail
# A failing command inside $(...) stops the script too.
shopt -s inherit_errexit

HUEBIX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QT_VERSION=6.4.2
QT_DEBIAN_VERSION="$QT_VERSION+dfsg-10"
QT_PREFIX="${HUEBIX_WINDOWS_CACHE:-$HOME/.cache/huebix/qt-mingw-$QT_VERSION}"
# Source and Qt's build tree live beside the cache, never in the checkout.
WORK_DIR="${HUEBIX_WINDOWS_WORK:-$(dirname "$QT_PREFIX")/qt-mingw-$QT_VERSION-work}"
JOBS="${HUEBIX_WINDOWS_JOBS:-6}"
BUILD_DIR="${HUEBIX_WINDOWS_BUILD:-$HUEBIX_ROOT/build-windows}"
TOOLCHAIN="$HUEBIX_ROOT/cmake/mingw-w64-x86_64.cmake"
NICE=(nice -n 19)

mode=package
case "${1:-}" in
    "") ;;
    --qt) mode=qt ;;
    --test) mode=test ;;
    -h|--help) sed -n '3,12p' "$0"; exit 0 ;;
    *) echo "usage: $0 [--qt|--test]" >&2; exit 2 ;;
esac

# Besides the project's own packages (scripts/setup.sh): the cross compiler, pkg-config's
# cross wrapper, Wine, and what the smoke test drives Wine with.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 zip perl xclip
                  xdotool imagemagick)
# shellcheck source=setup.sh
source "$HUEBIX_ROOT/scripts/setup.sh"

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# A deb-src entry for the archive and suites that the deb entries use, so apt-get source finds
# the very Qt that is installed. deb822 files (*.sources) and one-line lists are both read.
SRC_LIST=/etc/apt/sources.list.d/huebix-deb-src.sources
ensure_deb_src() {
    apt-cache showsrc qt6-base 2>/dev/null | grep -q "^Version: $QT_DEBIAN_VERSION\$" && return 0
    local generated="$WORK_DIR/huebix-deb-src.sources" file
    : > "$generated"
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        [ "$file" = "$SRC_LIST" ] && continue
        # Each stanza whose Types has "deb" becomes the same stanza with Types: deb-src.
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*[ \t]deb([ \t]|\n|$)/ {
                 gsub(/Types:[^\n]*/, "Types: deb-src"); print }' \
            "$file" >> "$generated"
    done
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb[ \t]\+\(.*\)$/deb-src \1/p' /etc/apt/sources.list > "$WORK_DIR/huebix-deb-src.list"
        [ -s "$WORK_DIR/huebix-deb-src.list" ] \
            && "${sudo_cmd[@]}" cp "$WORK_DIR/huebix-deb-src.list" /etc/apt/sources.list.d/huebix-deb-src.list
    fi
    [ -s "$generated" ] && "${sudo_cmd[@]}" cp "$generated" "$SRC_LIST"
    "${sudo_cmd[@]}" apt-get update -qq
    apt-cache showsrc qt6-base | grep -q "^Version: $QT_DEBIAN_VERSION\$" || {
        echo "The archive offers no source of qt6-base $QT_DEBIAN_VERSION" >&2; exit 1; }
}

# apt-get source PACKAGE=VERSION into $WORK_DIR/src once; prints the unpacked folder.
fetch_source() {
    local package="$1" version="$2" folder="$3"
    if [ ! -f "$WORK_DIR/src/$folder/.huebix-unpacked" ]; then
        ensure_deb_src
        mkdir -p "$WORK_DIR/src"
        (cd "$WORK_DIR/src" && apt-get source -q "$package=$version" >&2) || return 1
        [ -d "$WORK_DIR/src/$folder" ] || return 1
        touch "$WORK_DIR/src/$folder/.huebix-unpacked"
    fi
    echo "$WORK_DIR/src/$folder"
}


# Qt Base for Windows: Core, Gui, Widgets, Test, DBus and Concurrent, the Windows platform
# plugin and the image format plugins, with Qt's own copies of zlib, libpng, libjpeg, FreeType,
# HarfBuzz and PCRE2. moc, rcc, uic and qdbusxml2cpp come from the Debian Qt of the same
# version through QT_HOST_PATH.
build_qt() {
    if [ -f "$QT_PREFIX/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ] \
        && [ -f "$QT_PREFIX/plugins/platforms/qwindows.dll" ]; then
        return 0
    fi
    local qt_src qt_build="$WORK_DIR/build"
    qt_src="$(fetch_source qt6-base "$QT_DEBIAN_VERSION" "qt6-base-$QT_VERSION+dfsg")"
    # Qt 6.4.2's Windows platform plugin does not compile without OpenGL, which the program
    # does not use; the fix is one condition.
    if [ ! -f "$qt_src/.huebix-patched" ]; then
        patch -d "$qt_src" -p1 --forward < "$HUEBIX_ROOT/scripts/windows/qt6-base-windows-plugin-without-opengl.patch"
        touch "$qt_src/.huebix-patched"
    fi
    mkdir -p "$qt_build"
    echo "Building Qt $QT_VERSION for Windows in $qt_build (log: $WORK_DIR/qt-build.log)"
    {
        date -u +"start %FT%TZ"
        { [ -f "$qt_build/build.ninja" ] || "${NICE[@]}" cmake -S "$qt_src" -B "$qt_build" -G Ninja \
                -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
                -DCMAKE_BUILD_TYPE=Release \
                -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" \
                -DQT_HOST_PATH=/usr \
                -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
                -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
                -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
                -DBUILD_SHARED_LIBS=ON \
                -DFEATURE_pkg_config=OFF \
                -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
                -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
                -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
                -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF \
                -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF \
                -DFEATURE_tabletevent=OFF \
                -DFEATURE_dbus=ON -DFEATURE_dbus_linked=OFF; } \
        && "${NICE[@]}" cmake --build "$qt_build" --parallel "$JOBS" \
        && "${NICE[@]}" cmake --install "$qt_build" \
        && date -u +"end %FT%TZ"
    } >> "$WORK_DIR/qt-build.log" 2>&1 || {
        echo "The Qt build failed; see $WORK_DIR/qt-build.log" >&2; tail -30 "$WORK_DIR/qt-build.log" >&2; exit 1; }
}

# Qt SVG of the same version, for the toolbar pictures drawn at run time and the SVG image
# plugin; built against the Windows Qt Base above and installed beside it.
QT_SVG_DEBIAN_VERSION="$QT_VERSION-2"
build_qt_svg() {
    [ -f "$QT_PREFIX/lib/cmake/Qt6Svg/Qt6SvgConfig.cmake" ] && return 0
    local svg_src svg_build="$WORK_DIR/build-svg"
    if ! svg_src="$(fetch_source qt6-svg "$QT_SVG_DEBIAN_VERSION" "qt6-svg-$QT_VERSION")"; then
        echo "No source of qt6-svg $QT_SVG_DEBIAN_VERSION: building without Qt SVG" \
             "(the toolbar pictures are then all drawn at build time)" >&2
        return 0
    fi
    echo "Building Qt SVG $QT_VERSION for Windows (log: $WORK_DIR/qt-svg-build.log)"
    {
        date -u +"start %FT%TZ"
        { [ -f "$svg_build/build.ninja" ] || "${NICE[@]}" cmake -S "$svg_src" -B "$svg_build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DHUEBIX_WINDOWS_PREFIX_PATH="$QT_PREFIX" \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF; } \
        && "${NICE[@]}" cmake --build "$svg_build" --parallel "$JOBS" \
        && "${NICE[@]}" cmake --install "$svg_build" \
        && date -u +"end %FT%TZ"
    } >> "$WORK_DIR/qt-svg-build.log" 2>&1 || {
        echo "The Qt SVG build failed; see $WORK_DIR/qt-svg-build.log" >&2; exit 1; }
}

# Little CMS and chmlib for Windows, from their Debian sources. The program loads them on
# first use by the names QLibrary looks for on Windows ("lcms2.dll", "chm.dll"), so they are
# linked under exactly those names; the headers and import libraries serve the build.
DEPS_PREFIX="$(dirname "$QT_PREFIX")/mingw-libs"
build_libraries() {
    [ -f "$DEPS_PREFIX/bin/lcms2.dll" ] && [ -f "$DEPS_PREFIX/bin/chm.dll" ] && return 0
    local lcms_src chm_src cc=x86_64-w64-mingw32-gcc-posix
    lcms_src="$(fetch_source lcms2 2.14-2+deb12u1 lcms2-2.14)"
    chm_src="$(fetch_source chmlib 2:0.40a-8 chmlib-0.40a)"
    mkdir -p "$DEPS_PREFIX/bin" "$DEPS_PREFIX/lib/pkgconfig" "$DEPS_PREFIX/include"
    echo "Building Little CMS and chmlib for Windows"
    "${NICE[@]}" "$cc" -O2 -shared -I"$lcms_src/include" "$lcms_src"/src/*.c "$lcms_src/src/lcms2.def" \
        -o "$DEPS_PREFIX/bin/lcms2.dll" -Wl,--out-implib,"$DEPS_PREFIX/lib/liblcms2.dll.a"
    cp "$lcms_src/include/lcms2.h" "$lcms_src/include/lcms2_plugin.h" "$DEPS_PREFIX/include/"
    cat > "$DEPS_PREFIX/lib/pkgconfig/lcms2.pc" <<PC
prefix=$DEPS_PREFIX
includedir=\${prefix}/include
libdir=\${prefix}/lib

Name: lcms2
Description: LCMS Color Management Library
Version: 2.14
Libs: -L\${libdir} -llcms2
Cflags: -I\${includedir}
PC
    # chmlib names ffs() without declaring it on Windows; GCC's built-in stands in.
    "${NICE[@]}" "$cc" -O2 -shared -DWIN32 -Wno-implicit-function-declaration -Wno-builtin-declaration-mismatch \
        "$chm_src/src/chm_lib.c" "$chm_src/src/lzx.c" -o "$DEPS_PREFIX/bin/chm.dll" \
        -Wl,--export-all-symbols,--out-implib,"$DEPS_PREFIX/lib/libchm.dll.a"
    cp "$chm_src/src/chm_lib.h" "$DEPS_PREFIX/include/"
}

# The picture-drawing tool runs while Huebix builds, so it is built for this machine.
HOST_BUILD="$BUILD_DIR/host-tools"
build_host_tools() {
    [ -f "$HOST_BUILD/build.ninja" ] || "${NICE[@]}" cmake -S "$HUEBIX_ROOT" -B "$HOST_BUILD" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DHUEBIX_BUILD_TESTS=OFF -DHUEBIX_BUILD_BENCH=OFF >/dev/null
    "${NICE[@]}" cmake --build "$HOST_BUILD" --parallel "$JOBS" --target huebix_drawpictures >/dev/null
}

CROSS_BUILD="$BUILD_DIR/build"
build_huebix() {
    export PKG_CONFIG_LIBDIR="$DEPS_PREFIX/lib/pkgconfig"
    if [ ! -f "$CROSS_BUILD/build.ninja" ]; then
        "${NICE[@]}" cmake -S "$HUEBIX_ROOT" -B "$CROSS_BUILD" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
            -DHUEBIX_WINDOWS_PREFIX_PATH="$QT_PREFIX;$DEPS_PREFIX" \
            -DCMAKE_BUILD_TYPE=Release \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DHUEBIX_BUILD_TESTS=OFF -DHUEBIX_BUILD_BENCH=OFF \
            -DHUEBIX_HOST_DRAWPICTURES="$HOST_BUILD/bin/huebix_drawpictures"
    fi
    "${NICE[@]}" cmake --build "$CROSS_BUILD" --parallel "$JOBS"
}

# The folder a user unpacks: the program, its help file, the Qt DLLs and the plugins it
# loads, the two libraries it loads on first use and the MinGW runtime.
STAGE="$BUILD_DIR/stage"
package_zip() {
    local version name folder
    version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$CROSS_BUILD/CMakeCache.txt")"
    name="huebix-$version-windows-x64"
    folder="$STAGE/$name"
    rm -rf "$STAGE"
    mkdir -p "$folder/platforms" "$folder/imageformats" "$folder/styles"
    cp "$CROSS_BUILD/bin/huebix.exe" "$CROSS_BUILD/bin/huebix.chm" "$folder/"
    local dll
    for dll in Qt6Core Qt6Gui Qt6Widgets Qt6DBus; do
        cp "$QT_PREFIX/bin/$dll.dll" "$folder/"
    done
    [ -f "$QT_PREFIX/bin/Qt6Svg.dll" ] && cp "$QT_PREFIX/bin/Qt6Svg.dll" "$folder/"
    cp "$QT_PREFIX/plugins/platforms/qwindows.dll" "$folder/platforms/"
    cp "$QT_PREFIX/plugins/imageformats/"q*.dll "$folder/imageformats/"
    cp "$QT_PREFIX/plugins/styles/"*.dll "$folder/styles/" 2>/dev/null || true
    cp "$DEPS_PREFIX/bin/lcms2.dll" "$DEPS_PREFIX/bin/chm.dll" "$folder/"
    for dll in libstdc++-6.dll libgcc_s_seh-1.dll; do
        cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")" "$folder/"
    done
    cp /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$folder/"
    # Debug symbols (the MinGW runtime carries 20 MB of them) stay out of the download.
    x86_64-w64-mingw32-strip --strip-unneeded "$folder"/*.exe "$folder"/*.dll "$folder"/*/*.dll
    rm -f "$BUILD_DIR/$name.zip"
    (cd "$STAGE" && zip -qr9 "$BUILD_DIR/$name.zip" "$name")
    echo "$BUILD_DIR/$name.zip ($(du -h "$BUILD_DIR/$name.zip" | cut -f1))"
}

mkdir -p "$WORK_DIR"
huebix_install_packages "${WINDOWS_PACKAGES[@]}"
build_qt
build_qt_svg
build_libraries
[ "$mode" = qt ] && { echo "$QT_PREFIX"; exit 0; }
build_host_tools
build_huebix
package_zip
if [ "$mode" = test ]; then
    # The Linux program saves the palette the Windows one's bytes are compared with.
    "${NICE[@]}" cmake --build "$HOST_BUILD" --parallel "$JOBS" --target huebix >/dev/null
    HUEBIX_LINUX_PROGRAM="$HOST_BUILD/bin/huebix" exec "$HUEBIX_ROOT/scripts/windows-smoke.sh" "$STAGE"
fi
exit 0
