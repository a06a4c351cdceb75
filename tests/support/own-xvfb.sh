#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# own-xvfb.sh WIDTHxHEIGHT COMMAND...: runs COMMAND on a virtual X server of its own of that
# size (24-bit colour), so a test may paint the whole screen and move the pointer while other
# tests run. Outside a Wayland session, as on the build machines.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/own-x-server.sh"
size="$1"
shift
displayfile="$(mktemp)"
start_own_server "$displayfile" "$displayfile" Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset
if [ -z "$own_display" ]; then
    echo "own-xvfb.sh: Xvfb did not start" >&2
    exit 1
fi
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
DISPLAY="$own_display" "$@"
