#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshot of the main window shown in README.md: builds Huebix (installing any
# missing Debian packages first), starts it under a virtual X server with fresh settings,
# waits for its window and saves a picture of it.
#   scripts/screenshot.sh [output.png]        (default: docs/screenshot.png)
# QT_SCALE_FACTOR=2 scripts/screenshot.sh /tmp/hidpi.png shows the window on a high-resolution screen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

output="$(realpath -m "${1:-$HUEBIX_ROOT/docs/screenshot.png}")"

if [ "${HUEBIX_SCREENSHOT_INSIDE:-}" != 1 ]; then
    huebix_install_packages xvfb xauth xdotool imagemagick
    huebix_build_program Release
    mkdir -p "$(dirname "$output")"
    # Run this script again inside the virtual X server.
    HUEBIX_SCREENSHOT_INSIDE=1 exec xvfb-run -a -s "-screen 0 2560x1600x24" "$0" "$output"
fi

scratch="$(mktemp -d)"
program_pid=
cleanup() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# Fresh settings and data folders, so the picture shows what a new user sees.
mkdir -m 700 "$scratch/runtime"
XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/runtime" \
    QT_QPA_PLATFORM=xcb "$HUEBIX_BUILD/bin/huebix" >"$scratch/log" 2>&1 &
program_pid=$!

window="$(timeout 30 xdotool search --sync --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1 || true)"
if [ -z "$window" ]; then
    echo "Huebix showed no window within 30 seconds:" >&2
    cat "$scratch/log" >&2
    exit 1
fi
# Let the first paint and the first clipboard copy (a few timer ticks) finish.
sleep 1.5

# No dates in the file, so an unchanged window gives an unchanged picture.
import -window "$window" -strip -define png:exclude-chunks=date,time "png:$output"
echo "Saved $output"
