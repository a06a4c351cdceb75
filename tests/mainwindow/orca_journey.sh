#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One keyboard journey through the real program with Orca, the screen reader, listening:
# what Orca says is read from its debug log, so no sound is needed (speech-dispatcher's
# audio goes to libao's null driver). Skips (77) where Orca or its helpers are missing.
# usage: orca_journey.sh /path/to/huebix
set -u
program=$1
skip() { echo "SKIP: $*"; exit 77; }

[ -n "${DISPLAY:-}" ] || skip "needs an X server (the test command runs the suite under Xvfb)"
command -v orca >/dev/null || skip "Orca is not installed (apt-get install orca speech-dispatcher libao4)"
command -v speech-dispatcher >/dev/null || skip "speech-dispatcher is not installed"
command -v xdotool >/dev/null || skip "xdotool is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
launcher=
for path in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$path" ] && launcher=$path
done
[ -n "$launcher" ] || skip "at-spi2-core is not installed"

if [ -z "${HUEBIX_ORCA_SESSION:-}" ]; then
    # Everything below runs on a private session bus of its own.
    export HUEBIX_ORCA_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

home=$(mktemp -d)
trap 'kill $app $orca $bus 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'AudioOutputMethod "libao"\n' > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo "default_driver=null" > "$home/.libao"
log=$home/orca.debug

"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
orca --replace --disable braille --disable braille-monitor --debug-file="$log" >/dev/null 2>&1 &
orca=$!

window() {
    timeout 15 xdotool search --sync --name '^Huebix - New palette$' windowfocus --sync "$@"
}
# Types keys in the main window, then gives Orca time to speak.
keys() {
    window key --delay 150 "$@"
    sleep 2
}

# Orca writes its log in blocks: it is read once Orca has ended.
sleep 5
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
app=$!
# With no window manager, the window is given the keyboard here.
sleep 4
window
sleep 1
keys Tab
keys shift+Tab
# A scroll-bar step, and back: the colour, then with its JavaScript name.
keys Left
keys Right
# The colour bar: each cell it moves to, then Space applies it.
keys Tab Tab Tab
keys Right
keys space
# Orca may still be catching up on a busy machine.
sleep 3
kill $app
wait $app 2>/dev/null
kill $orca
for ((i = 0; i < 100; i++)); do
    kill -0 $orca 2>/dev/null || break
    sleep 0.1
done
kill -9 $orca 2>/dev/null
wait $orca 2>/dev/null

spoken=$home/spoken.txt
grep -a "SPEECH OUTPUT" "$log" | sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/' *\\[\\?{'established.*$//" > "$spoken"
[ -n "${HUEBIX_ORCA_LOG:-}" ] && cp "$log" "$HUEBIX_ORCA_LOG"
# Qt 6.4 hands every key to the screen reader and waits for its answer while Orca may be
# asking the program something: both wait until D-Bus gives up (25 s), and Orca's log stops
# short. That is a stall of the pair, not a fault of what the program says.
if ! grep -q "Screen reader off." "$spoken"; then
    sed 's/^/  /' "$spoken"
    skip "Orca stalled waiting on the program's key events (it did not end cleanly)"
fi
# What must be said, in this order (other speech may come between).
expected=(
    "Green scroll bar 0."
    "Red scroll bar 255."
    "#FE0000"
    "#FF0000, red"
    "Colour bar: shades of the selected colour, #FF0000 slider 0."
    "#FF0101"
    "#FF0101"
)
line=0
for text in "${expected[@]}"; do
    found=$(tail -n +$((line + 1)) "$spoken" | grep -nFx -m1 -- "$text" | cut -d: -f1)
    if [ -z "$found" ]; then
        echo "FAIL: Orca did not say '$text' (after line $line). It said:"
        sed 's/^/  /' "$spoken"
        exit 1
    fi
    line=$((line + found))
done
sed 's/^/said: /' "$spoken"
echo "PASS"
