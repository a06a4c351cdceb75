# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the own-*.sh scripts, which run a command on an X server of its own.

# start_own_server SCRATCH DISPLAYFILE SERVER ARGS...: starts the X server SERVER ARGS... (ARGS
# with -displayfd 3) in the background, its descriptor 3 on DISPLAYFILE and its output thrown
# away; on exit the script stops it and removes SCRATCH. Waits up to ten seconds for the
# server's display number, then sets own_display to it (":N"), or to nothing when the server
# did not come up.
start_own_server() {
    own_scratch="$1"
    local displayfile="$2"
    shift 2
    "$@" 3>"$displayfile" >/dev/null 2>&1 &
    own_server=$!
    trap 'kill "$own_server" 2>/dev/null || true; wait "$own_server" 2>/dev/null || true; rm -rf "$own_scratch"' EXIT
    for _ in $(seq 1 200); do
        [ -s "$displayfile" ] && break
        kill -0 "$own_server" 2>/dev/null || break
        sleep 0.05
    done
    own_display="$(head -n 1 "$displayfile")"
    [ -z "$own_display" ] || own_display=":$own_display"
}
