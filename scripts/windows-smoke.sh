#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the Windows build of Huebix under Wine in an Xvfb of its own and checks what a user
# sees first. Called by scripts/windows.sh --test with the unpacked folder of the zip:
#   scripts/windows-smoke.sh build-windows/stage
# Wine keeps its own Windows (registry, profile) in build-windows/wine, made on first use.
set -euo pipefail

HUEBIX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
STAGE="${1:?usage: $0 <folder holding huebix-*-windows-x64>}"
APP_DIR="$(find "$STAGE" -mindepth 1 -maxdepth 1 -type d -name 'huebix-*-windows-x64' | head -n1)"
[ -n "$APP_DIR" ] && [ -f "$APP_DIR/huebix.exe" ] || { echo "no huebix.exe under $STAGE" >&2; exit 1; }

export WINEPREFIX="${HUEBIX_WINEPREFIX:-$HUEBIX_ROOT/build-windows/wine}"
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# Re-run inside an Xvfb of our own, so neither the desktop nor another test's display is used.
if [ -z "${HUEBIX_SMOKE_INSIDE_XVFB:-}" ]; then
    export HUEBIX_SMOKE_INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

failed=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*" >&2; failed=1; }

[ -f "$WINEPREFIX/system.reg" ] || { echo "Making the Wine prefix $WINEPREFIX"; wineboot -i >/dev/null 2>&1 || true; }

# A key left by an earlier run must not pass for this run's.
timeout 30 wine reg delete 'HKCU\Software\Orvande\Huebix 2004' /f >/dev/null 2>&1 || true
wineserver -w 2>/dev/null || true

program=""
stop_program() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    [ -n "${linux_home:-}" ] && rm -rf "$linux_home"
    return 0
}
trap stop_program EXIT

# huebix.exe --version: a program without a console (Windows' GUI subsystem, as from
# Explorer) gets Qt's version text in a message box instead of on stdout; it must show that
# box, titled "Huebix", and not the main window. Its text is in smoke-version.png.
(cd "$APP_DIR" && exec wine huebix.exe --version) >/dev/null 2>&1 &
version_program=$!
version_box=""
for _ in $(seq 1 60); do
    version_box="$(xdotool search --name '^Huebix$' 2>/dev/null | head -n1 || true)"
    [ -n "$version_box" ] && break
    kill -0 "$version_program" 2>/dev/null || break
    sleep 0.5
done
if [ -n "$version_box" ] && ! xdotool search --name '^Huebix - New palette$' >/dev/null 2>&1; then
    pass "huebix.exe --version shows its message box"
    import -window root "$APP_DIR/../smoke-version.png" 2>/dev/null || true
else
    fail "huebix.exe --version showed no message box titled \"Huebix\" (or opened the main window)"
fi
kill "$version_program" 2>/dev/null || true
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true

# The Linux build saves a new palette first (Save Palette As, F12), with settings of its
# own, for the Windows program's saved bytes to be compared with; it runs before Wine's
# windows exist, so the two never compete for the keyboard.
linux_home="$(mktemp -d)"
linux_saved="$linux_home/huebix-smoke.txt"
if [ -n "${HUEBIX_LINUX_PROGRAM:-}" ] && [ -x "$HUEBIX_LINUX_PROGRAM" ]; then
    env HOME="$linux_home" XDG_CONFIG_HOME="$linux_home/.config" "$HUEBIX_LINUX_PROGRAM" >/dev/null 2>&1 &
    linux_program=$!
    linux_window=""
    for _ in $(seq 1 60); do
        linux_window="$(xdotool search --pid "$linux_program" --name '^Huebix - New palette$' 2>/dev/null | head -n1 || true)"
        [ -n "$linux_window" ] && break
        sleep 0.5
    done
    if [ -n "$linux_window" ]; then
        xdotool windowfocus "$linux_window" 2>/dev/null || true
        sleep 0.5
        xdotool key F12
        sleep 2
        xdotool type --delay 30 "$linux_saved"
        sleep 0.5
        xdotool key Return
        for _ in $(seq 1 20); do [ -s "$linux_saved" ] && break; sleep 0.5; done
    fi
    kill "$linux_program" 2>/dev/null || true
    wait "$linux_program" 2>/dev/null || true
fi

# The program starts and shows its main window with the title of an empty palette.
(cd "$APP_DIR" && exec wine huebix.exe) >"$APP_DIR/../smoke-huebix.log" 2>&1 &
program=$!
title="Huebix - New palette"
window=""
for _ in $(seq 1 120); do
    window="$(xdotool search --name "^$title\$" 2>/dev/null | head -n1 || true)"
    [ -n "$window" ] && break
    kill -0 "$program" 2>/dev/null || break
    sleep 0.5
done
if [ -n "$window" ]; then
    pass "the main window shows \"$title\""
    import -window root "$APP_DIR/../smoke-start.png" 2>/dev/null || true
else
    fail "no window titled \"$title\" within 60 s (log: $APP_DIR/../smoke-huebix.log)"
fi

# The colour the program starts with is put on the clipboard; Wine hands its clipboard to
# the X server, so reading the X CLIPBOARD reads what the program put on Windows' clipboard.
if [ -n "$window" ]; then
    clip=""
    for _ in $(seq 1 20); do
        clip="$(timeout 5 xclip -selection clipboard -o 2>/dev/null || true)"
        [ "$clip" = "#FF0000" ] && break
        sleep 0.5
    done
    if [ "$clip" = "#FF0000" ]; then pass "#FF0000 is on the clipboard"
    else fail "the clipboard holds \"$clip\", not #FF0000"; fi

    # Save Palette As (F12) writes the new palette; its bytes must be the Linux build's for
    # the same marks, saved the same way.
    saved="$WINEPREFIX/drive_c/huebix-smoke.txt"
    rm -f "$saved"
    xdotool windowfocus "$window" 2>/dev/null || true
    sleep 0.5
    xdotool key F12
    for _ in $(seq 1 20); do
        xdotool search --name '^Save Palette As$' >/dev/null 2>&1 && break
        sleep 0.5
    done
    sleep 1
    xdotool type --delay 40 'C:\huebix-smoke.txt'
    sleep 0.5
    xdotool key Return
    for _ in $(seq 1 20); do [ -s "$saved" ] && break; sleep 0.5; done
    if [ ! -s "$saved" ]; then
        fail "Save Palette As wrote no C:\\huebix-smoke.txt"
    elif [ ! -s "$linux_saved" ]; then
        fail "the Linux build saved no palette to compare with (HUEBIX_LINUX_PROGRAM)"
    elif cmp -s "$saved" "$linux_saved"; then
        pass "the saved palette's bytes equal the Linux build's ($(stat -c %s "$saved") bytes)"
    else
        fail "the saved palette differs from the Linux build's: cmp $saved $linux_saved"
    fi
    xdotool windowfocus "$window" 2>/dev/null || true

    # F1 opens the help viewer on the main window's page: chm.dll is loaded and reads the
    # help file beside the program.
    xdotool windowfocus "$window" 2>/dev/null || true
    sleep 0.5
    xdotool key F1
    help_title="Huebix Help - The Huebix main window"
    help_window=""
    for _ in $(seq 1 30); do
        help_window="$(xdotool search --name "^$help_title\$" 2>/dev/null | head -n1 || true)"
        [ -n "$help_window" ] && break
        sleep 0.5
    done
    if [ -n "$help_window" ]; then
        pass "F1 opens \"$help_title\""
        import -window root "$APP_DIR/../smoke-help.png" 2>/dev/null || true
    else
        fail "F1 showed no window titled \"$help_title\""
    fi

    # Closing the window the way Windows does (WM_CLOSE) lets the program end as a user's
    # close would, and its settings key is then in Wine's registry.
    timeout 30 wine taskkill /im huebix.exe >/dev/null 2>&1 || true
    for _ in $(seq 1 40); do kill -0 "$program" 2>/dev/null || break; sleep 0.5; done
    if kill -0 "$program" 2>/dev/null; then fail "the program did not end on WM_CLOSE"
    else pass "the program ends when its window is closed"; fi
    program=""
    wineserver -w 2>/dev/null || true
    if grep -qF '[Software\\Orvande\\Huebix 2004]' "$WINEPREFIX/user.reg"; then
        pass "the settings key HKEY_CURRENT_USER\\Software\\Orvande\\Huebix 2004 is in Wine's registry"
    else
        fail "no key Software\\Orvande\\Huebix 2004 in $WINEPREFIX/user.reg"
    fi
fi

[ "$failed" -eq 0 ] || exit 1
echo "Windows smoke test passed (screenshot: $APP_DIR/../smoke-start.png)"
