#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Huebix in Release and prints its performance record: the in-process benchmarks
# (code formats, display refresh, scroll bar drag, marks fill, palette file, settings,
# palette windows) on the offscreen platform; the drags a user makes (the red scroll bar,
# a screen pick) made through XTEST on the real program under a virtual X server, against
# a plain Qt program with the same controls (the floor); then the start-up of the real
# program against the floor and against Gpick when it is installed, on the bare X server
# and on a desktop-like one (a window manager, a session bus and the accessibility bus).
# Ends with status 1 when a budget is missed.
#
# Environment: HUEBIX_BENCH_BUILD (build folder, default build-bench), HUEBIX_BENCH_ROUNDS
# (start-up rounds, default 25), HUEBIX_BENCH_DRAG_ROUNDS (drag rounds, default 15),
# HUEBIX_BENCH_IDLE (seconds of idle CPU measurement, default 20), HUEBIX_BENCH_FILTER
# (a Google Benchmark filter for the in-process part).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# Benchmarks have their own Release build folder, so a Debug build/ is left alone.
BENCH_BUILD="${HUEBIX_BENCH_BUILD:-$HUEBIX_ROOT/build-bench}"
ROUNDS="${HUEBIX_BENCH_ROUNDS:-25}"
IDLE="${HUEBIX_BENCH_IDLE:-20}"
DRAG_ROUNDS="${HUEBIX_BENCH_DRAG_ROUNDS:-15}"

huebix_install_packages libbenchmark-dev libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev \
    openbox at-spi2-core

if [ ! -f "$BENCH_BUILD/build.ninja" ] \
    || ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$BENCH_BUILD/CMakeCache.txt"; then
    cmake -S "$HUEBIX_ROOT" -B "$BENCH_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DHUEBIX_BUILD_BENCH=ON -DHUEBIX_SANITIZE=OFF >/dev/null
fi
cmake --build "$BENCH_BUILD" --parallel \
    --target huebix huebix_floor huebix_bench huebix_startbench huebix_startphases huebix_dragbench

BIN="$BENCH_BUILD/bin"
status=0

echo
echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), $(nproc) CPUs," \
     "$(awk '/MemTotal/ {printf "%.0f GiB", $2 / 1048576}' /proc/meminfo); load $(cut -d' ' -f1-3 /proc/loadavg);" \
     "$(date -u '+%Y-%m-%d %H:%M UTC')"
echo

filter=()
[ -n "${HUEBIX_BENCH_FILTER:-}" ] && filter=(--benchmark_filter="$HUEBIX_BENCH_FILTER")
QT_QPA_PLATFORM=offscreen "$BIN/huebix_bench" "${filter[@]}" | tee "$BENCH_BUILD/bench-inprocess.txt"
grep -q '^BUDGETS met' "$BENCH_BUILD/bench-inprocess.txt" || status=1

echo
programs=(--program huebix "Huebix - New palette" "$BIN/huebix"
          --program floor "Huebix floor" "$BIN/huebix_floor")
if command -v gpick >/dev/null 2>&1; then
    programs+=(--program gpick "Gpick" "$(command -v gpick)")
fi
echo
echo "Drags under Xvfb: $DRAG_ROUNDS rounds, programs taking turns"
xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$BIN/huebix_dragbench" --rounds "$DRAG_ROUNDS" --check "$BIN/huebix" "$BIN/huebix_floor" || status=1

startup=("$BIN/huebix_startbench" --rounds "$ROUNDS" --idle-seconds "$IDLE"
         --subject huebix --floor floor --peer gpick "${programs[@]}")
echo
echo "Start-up under Xvfb: $ROUNDS rounds, programs taking turns, a clean home each start"
xvfb-run -a -s "-screen 0 1280x1024x24" "${startup[@]}" || status=1

# The same on a desktop-like X server: a window manager frames the windows, and a session
# bus with the accessibility bus running lets every program find its accessibility bridge.
echo
echo "Start-up under Xvfb with a window manager, a session bus and the accessibility bus"
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
    openbox --sm-disable >/dev/null 2>&1 & wm=$!
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & a11y=$!
    sleep 1
    "$@"; result=$?
    kill "$wm" "$a11y" 2>/dev/null
    exit "$result"' desktop "${startup[@]}" || status=1

exit "$status"
