#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# own-xvfb.sh WIDTHxHEIGHT COMMAND...: runs COMMAND on a virtual X server of its own of that
# size (24-bit colour), so a test may paint the whole screen and move the pointer while other
# tests run. Outside a Wayland session, as on the build machines.
set -euo pipefail
size="$1"
shift
displayfile="$(mktemp)"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$displayfile" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -f "$displayfile"' EXIT
for _ in $(seq 1 200); do
    [ -s "$displayfile" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
done
display="$(head -n 1 "$displayfile")"
if [ -z "$display" ]; then
    echo "own-xvfb.sh: Xvfb did not start" >&2
    exit 1
fi
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
DISPLAY=":$display" "$@"
