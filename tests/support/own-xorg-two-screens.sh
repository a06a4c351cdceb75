#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# own-xorg-two-screens.sh WIDTHxHEIGHT COMMAND...: runs COMMAND on an X server of its own with
# two monitors of that size side by side (DUMMY0 on the left, DUMMY1 on its right), 24-bit
# colour, so a test may paint the whole desktop and move the pointer across the border while
# other tests run. Xvfb cannot give Qt two monitors; Xorg with the dummy video driver can, but
# only as root and with the driver installed: without them the command is not run and the
# script ends with 77, the skip code of the test runner.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/own-x-server.sh"
size="$1"
shift
width="${size%x*}"
height="${size#*x}"

skip() {
    echo "SKIP: $*" >&2
    exit 77
}
xorg="$(command -v Xorg || true)"
[ -n "$xorg" ] || skip "Xorg is not installed (Debian package xserver-xorg-core)"
command -v xrandr >/dev/null || skip "xrandr is not installed (Debian package x11-xserver-utils)"
[ "$(id -u)" -eq 0 ] || skip "Xorg with the dummy video driver needs root"
driver=""
for dir in /usr/lib/xorg/modules/drivers /usr/lib64/xorg/modules/drivers /usr/local/lib/xorg/modules/drivers; do
    [ -e "$dir/dummy_drv.so" ] && driver="$dir/dummy_drv.so"
done
[ -n "$driver" ] || skip "the dummy video driver is not installed (Debian package xserver-xorg-video-dummy)"

work="$(mktemp -d)"
# A mode of the monitors' size at 30 frames a second, well within the dummy driver's clock.
htotal=$((width + width / 4))
vtotal=$((height + height / 20))
clock="$(awk -v h="$htotal" -v v="$vtotal" 'BEGIN { printf "%.2f", h * v * 30 / 1e6 }')"
mode="${width}x${height}"
modeline="\"$mode\" $clock $width $((width + 8)) $((width + 16)) $htotal $height $((height + 1)) $((height + 2)) $vtotal"
cat >"$work/xorg.conf" <<EOF
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoAddGPU" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
    Modeline $modeline
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes "$mode"
        Virtual $((2 * width)) $height
    EndSubSection
EndSection
EOF

start_own_server "$work" "$work/display" "$xorg" -displayfd 3 -config "$work/xorg.conf" -noreset -nolisten tcp \
    -logfile "$work/xorg.log" -novtswitch -sharevts
fail() {
    echo "own-xorg-two-screens.sh: $*" >&2
    tail -n 20 "$work/xorg.log" >&2 2>/dev/null || true
    exit 1
}
# Root and the driver are there: a server that does not come up is a fault, not a skip.
[ -n "$own_display" ] || fail "Xorg did not start"
export DISPLAY="$own_display"
xrandr --addmode DUMMY1 "$mode" && xrandr --output DUMMY0 --mode "$mode" --pos 0x0 \
    --output DUMMY1 --mode "$mode" --right-of DUMMY0 || fail "xrandr could not place the second monitor"
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
"$@"
