#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of an installed Huebix, run by CTest: checkinstall.sh stage|tree|desktop|metainfo|window
# The environment names the build folder, the scratch folder (STAGE) and the install folders.
# Exit 0: passed; 1: failed; 77: skipped because a tool or the X server is missing.
set -uo pipefail

part="${1:?which check}"
: "${BUILD_DIR:?}" "${STAGE:?}" "${PREFIX:?}" "${BINDIR:?}" "${DATADIR:?}" "${APP_ID:?}" "${VERSION:?}" "${ICON_SIZES:?}"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
skip() { echo "SKIPPED: $*"; exit 77; }
need_tool() { command -v "$1" >/dev/null 2>&1 || skip "$1 is not installed (Debian package $2)"; }

desktop_file="$STAGE$DATADIR/applications/$APP_ID.desktop"
metainfo_file="$STAGE$DATADIR/metainfo/$APP_ID.metainfo.xml"
program="$STAGE$BINDIR/huebix"

# The value of a key in the [Desktop Entry] group.
desktop_value() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$desktop_file" | head -n 1
}

# Width and height of a PNG file from its IHDR chunk, as "W H".
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}

check_stage() {
    rm -rf "$STAGE"
    if ! DESTDIR="$STAGE" cmake --install "$BUILD_DIR"; then
        fail "cmake --install into $STAGE"
    fi
}

check_tree() {
    [ -x "$program" ] || fail "no program at $program"
    local help="$STAGE$DATADIR/huebix/huebix.chm"
    if [ ! -s "$help" ]; then
        fail "no help file at $help (the folder the program is built to look in)"
    elif [ "$(head -c 4 "$help")" != "ITSF" ]; then
        fail "$help is not a compiled help file"
    fi
    # The folder compiled into the program as the place of its installed help file
    # (a Qt string literal, so stored as UTF-16; strings comes with binutils).
    if [ -x "$program" ] && command -v strings >/dev/null 2>&1; then
        strings -e l "$program" | grep -xF "$DATADIR/huebix" >/dev/null \
            || fail "the program does not look for its help file in $DATADIR/huebix"
    fi
    # The licence and release history where Debian keeps them, and the manual page.
    local doc="$STAGE$DATADIR/doc/huebix"
    if [ ! -f "$doc/copyright" ]; then
        fail "no copyright file at $doc/copyright"
    else
        head -n 1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
            || fail "$doc/copyright is not in the machine-readable copyright format"
        grep -q '^License: GPL-3.0-or-later$' "$doc/copyright" || fail "$doc/copyright does not name GPL-3.0-or-later"
    fi
    gzip -t "$doc/changelog.gz" 2>/dev/null || fail "no compressed release history at $doc/changelog.gz"
    local man="$STAGE$DATADIR/man/man1/huebix.1.gz"
    if ! gzip -t "$man" 2>/dev/null; then
        fail "no compressed manual page at $man"
    elif command -v man >/dev/null 2>&1; then
        # man -l reads the page as installed; its warnings (bad requests, lines too long) fail.
        local page warnings
        warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man" 2>&1 >/dev/null)"
        page="$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$man" 2>/dev/null)"
        [ -z "$warnings" ] || fail "the manual page gives warnings: $warnings"
        grep -q '^NAME' <<<"$page" && grep -q 'huebix - ' <<<"$page" || fail "the manual page has no NAME line for huebix"
    fi

    [ -f "$desktop_file" ] || fail "no menu entry at $desktop_file"
    [ -f "$metainfo_file" ] || fail "no metainfo at $metainfo_file"

    local icons="$STAGE$DATADIR/icons/hicolor"
    grep -q '<svg' "$icons/scalable/apps/$APP_ID.svg" 2>/dev/null || fail "no scalable icon in $icons/scalable/apps"
    local size png
    for size in $ICON_SIZES; do
        png="$icons/${size}x${size}/apps/$APP_ID.png"
        if [ ! -f "$png" ]; then
            fail "no $size x $size icon at $png"
        elif [ "$(png_size "$png")" != "$size $size" ]; then
            fail "$png is $(png_size "$png" | tr ' ' x), not ${size}x$size"
        fi
    done

    # The menu entry must name what was installed.
    if [ -f "$desktop_file" ]; then
        [ "$(desktop_value Icon)" = "$APP_ID" ] || fail "Icon= is '$(desktop_value Icon)', not $APP_ID"
        local exec_name
        exec_name="$(desktop_value Exec | awk '{ print $1 }')"
        [ -x "$STAGE$BINDIR/$exec_name" ] || fail "Exec= starts '$exec_name', which is not installed in $BINDIR"
    fi
    if [ -f "$metainfo_file" ]; then
        grep -q "<id>$APP_ID</id>" "$metainfo_file" || fail "metainfo id is not $APP_ID"
        grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo_file" \
            || fail "metainfo does not launch $APP_ID.desktop"
        local newest
        newest="$(grep -o '<release version="[^"]*"' "$metainfo_file" | head -n 1 | cut -d'"' -f2)"
        [ "$newest" = "$VERSION" ] || fail "newest release in the metainfo is '$newest', the project is $VERSION"
    fi
}

check_desktop() {
    need_tool desktop-file-validate desktop-file-utils
    local output status=0
    output="$(desktop-file-validate "$desktop_file" 2>&1)" || status=$?
    [ -n "$output" ] && echo "$output"
    # Not even a hint: one main category, and only additional ones that go with it.
    if [ "$status" -ne 0 ] || [ -n "$output" ]; then
        fail "desktop-file-validate does not accept $desktop_file without remarks"
    fi
    local main
    main="$(desktop_value Categories | tr ';' '\n' \
        | grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility')"
    [ "$main" -eq 1 ] || fail "Categories= names $main main categories, not one"
}

check_metainfo() {
    need_tool appstreamcli appstream
    # Pedantic, and passing without a single remark (each is printed as "X: tag ...").
    local output
    output="$(appstreamcli validate --pedantic --no-net --no-color "$metainfo_file" 2>&1)" \
        || fail "appstreamcli validate rejects $metainfo_file"
    echo "$output"
    grep -qE '^[EWIP]: ' <<<"$output" && fail "appstreamcli validate --pedantic remarks on $metainfo_file"
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo_file" \
        || fail "the metainfo does not name the project licence GPL-3.0-or-later"
    grep -qE '<metadata_license>(FSFAP|CC0-1.0)</metadata_license>' "$metainfo_file" \
        || fail "the metainfo's own licence is not FSFAP or CC0-1.0"
    grep -q '<content_rating type="oars-1.1"' "$metainfo_file" || fail "the metainfo has no OARS 1.1 content rating"
    # Screenshots need a public web address; the project has none yet, so none are listed
    # rather than addresses that lead nowhere.
    grep -qE '<image[^>]*>https?://[^<]*example\.(org|com|net)/' "$metainfo_file" \
        && fail "the metainfo names a screenshot at a placeholder address"
    # The whole tree: the menu entry the metainfo launches must be installed beside it.
    appstreamcli validate-tree --no-net "$STAGE$PREFIX" || fail "appstreamcli validate-tree rejects $STAGE$PREFIX"
}

# Starts the installed program on the X server and checks that its window carries the
# application icon and the window class that the menu entry's StartupWMClass names.
check_window() {
    [ -n "${DISPLAY:-}" ] || skip "no X server (DISPLAY is not set)"
    need_tool xdotool xdotool
    need_tool xprop x11-utils
    local scratch
    scratch="$(mktemp -d)"
    XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" QT_QPA_PLATFORM=xcb \
        "$program" >"$scratch/log" 2>&1 &
    local pid=$!
    local window
    window="$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)"
    if [ -z "$window" ]; then
        fail "the installed program showed no window within 30 seconds: $(cat "$scratch/log")"
    else
        # xprop draws each picture of the icon under a heading "Icon (W x H):".
        local sizes
        sizes="$(xprop -id "$window" _NET_WM_ICON | grep -ao 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')"
        [[ "$sizes" == *"Icon (16 x 16)"*"Icon (32 x 32)"* ]] \
            || fail "the window has no icon at 16 and 32 pixels (has: ${sizes:-none})"
        local wm_class expected
        wm_class="$(xprop -id "$window" WM_CLASS)"
        expected="$(desktop_value StartupWMClass)"
        [[ "$wm_class" == *"= \"$expected\","* ]] \
            || fail "window class is '$wm_class', the menu entry expects '$expected'"
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    rm -rf "$scratch"
}

case "$part" in
    stage | tree | desktop | metainfo | window) "check_$part" ;;
    *) echo "unknown check: $part" >&2; exit 2 ;;
esac
[ "$failures" -eq 0 ] || exit 1
echo "passed: $part"
