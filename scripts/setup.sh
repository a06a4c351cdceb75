#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build needs (Debian), then configures and builds Huebix.
# Sourced by run.sh and test.sh; safe to run again: nothing is redone that is up to date.
set -euo pipefail

HUEBIX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
HUEBIX_BUILD="${HUEBIX_BUILD:-$HUEBIX_ROOT/build}"

# Debian packages for building, running and testing.
HUEBIX_PACKAGES=(
    cmake ninja-build g++ pkgconf
    qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins
    libchm-dev fp-utils liblcms2-dev
    xvfb xauth xclip x11-xserver-utils dbus-daemon libxcb-xtest0-dev libxcb-damage0-dev at-spi2-core
    xserver-xorg-core xserver-xorg-video-dummy
    clang libclang-rt-14-dev
    librsvg2-bin desktop-file-utils appstream xdotool x11-utils imagemagick dpkg-dev
)

huebix_install_packages() {
    local missing=()
    if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
        echo "Huebix needs these Debian packages (or your system's equivalents):" >&2
        printf '  %s\n' "${HUEBIX_PACKAGES[@]}" "$@" >&2
        echo "Install them, then run this command again." >&2
        exit 1
    fi
    local pkg
    for pkg in "${HUEBIX_PACKAGES[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q '^install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

huebix_build() {
    local build_type="${1:-Release}"
    shift || true
    if [ ! -f "$HUEBIX_BUILD/build.ninja" ]; then
        cmake -S "$HUEBIX_ROOT" -B "$HUEBIX_BUILD" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "$@"
    fi
    cmake --build "$HUEBIX_BUILD" --parallel
}
