#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Huebix in build-package/ (installed under /usr) and checks it:
# lintian reports no error, and Depends names each package once.
#   scripts/package.sh            prints the path of the checked .deb
# Installs missing Debian packages first (lintian among them), as the other scripts do.
set -euo pipefail
HUEBIX_BUILD="${HUEBIX_PACKAGE_BUILD:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-package}"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

huebix_install_packages lintian
huebix_build Release -DCMAKE_INSTALL_PREFIX=/usr -DHUEBIX_BUILD_TESTS=OFF -DHUEBIX_BUILD_BENCH=OFF
(cd "$HUEBIX_BUILD" && cpack -G DEB >/dev/null)

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$HUEBIX_BUILD/CMakeCache.txt")"
deb="$HUEBIX_BUILD/huebix_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "cpack made no $deb" >&2; exit 1; }

failed=0
# Depends as a list of package names, one a line; a name twice is a fault.
duplicates="$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | sort | uniq -d)"
if [ -n "$duplicates" ]; then
    echo "FAIL: Depends names these more than once: $duplicates" >&2
    failed=1
fi
# Loaded on first use, so dpkg-shlibdeps cannot find them: they must be named by hand.
for needed in liblcms2-2 libchm1 libqt6svg6; do
    if ! dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | grep -qx "$needed"; then
        echo "FAIL: Depends does not name $needed" >&2
        failed=1
    fi
done
if ! lintian --fail-on error "$deb"; then
    echo "FAIL: lintian reports errors in $deb" >&2
    failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "$deb"
