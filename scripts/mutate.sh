#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plants the faults listed in scripts/mutations/*.tsv one at a time and tells which of them
# the tests catch. Each fault is put into a scratch copy of the tree (never into your own
# files or build), only the test programs that must catch it are rebuilt, those tests run
# under a virtual X server, and the fault is taken out again before the next one.
#
#   scripts/mutate.sh                 every table
#   scripts/mutate.sh -t palette      only scripts/mutations/palette.tsv
#   scripts/mutate.sh -r ase-gray-read-as-rgb   only the row of that name (in any table;
#                                     -r again or a comma-separated list for several)
#   scripts/mutate.sh -j 4            build and test jobs (default 4)
#   scripts/mutate.sh -l              list the rows and check their find texts, build nothing
#
# A table row is: name, file, text to find (exactly once in the file), replacement, ctest -R
# regex of the tests that must catch it; tab-separated, one line each, '#' starts a comment
# line. The texts are taken exactly as they stand (a backslash is a backslash).
# The scratch copy lives in $HUEBIX_MUTATE_DIR (default: a folder under ${TMPDIR:-/tmp} named
# after this checkout) and is kept between runs, so only the first run builds everything.
# HUEBIX_MUTATE_TIMEOUT (default 60) is each test's time limit in seconds.
# Exit status: 0 when every fault was caught, 1 when one survived, 2 for a broken row (its
# find text is missing or not unique, the fault does not build, or its tests fail without it).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TABLES_DIR="$ROOT/scripts/mutations"
JOBS=4
# A fault that makes a test hang is caught when the test runs out of time; every covered
# test takes seconds without a fault.
TIMEOUT="${HUEBIX_MUTATE_TIMEOUT:-60}"
TABLE=""
ROW=""
LIST_ONLY=0

usage() {
    sed -n '3,13p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
    exit "${1:-0}"
}

while getopts "t:r:j:lh" option; do
    case "$option" in
    t) TABLE="$OPTARG" ;;
    r) ROW="${ROW:+$ROW,}$OPTARG" ;;
    j) JOBS="$OPTARG" ;;
    l) LIST_ONLY=1 ;;
    h) usage 0 ;;
    *) usage 2 ;;
    esac
done
[[ "$JOBS" =~ ^[1-9][0-9]*$ ]] || { echo "mutate: -j wants a whole number" >&2; exit 2; }

if [ -n "$TABLE" ]; then
    TABLE="${TABLE%.tsv}"
    tables=("$TABLES_DIR/$TABLE.tsv")
    [ -f "${tables[0]}" ] || { echo "mutate: no table $TABLE.tsv in scripts/mutations" >&2; exit 2; }
else
    shopt -s nullglob
    tables=("$TABLES_DIR"/*.tsv)
    shopt -u nullglob
    [ ${#tables[@]} -gt 0 ] || { echo "mutate: no tables in scripts/mutations" >&2; exit 2; }
fi

# --- The rows ------------------------------------------------------------------------
names=() files=() finds=() replaces=() regexes=() origins=()
# Python splits the lines: a replacement may be empty (the fault deletes the text), which
# read's tab splitting would swallow.
parsed="$(mktemp)"
if ! python3 - "$ROW" "${tables[@]}" >"$parsed" <<'EOF'
import os, sys
rows, tables = set(filter(None, sys.argv[1].split(","))), sys.argv[2:]
out = sys.stdout
for table in tables:
    with open(table, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 5 or not fields[0] or not fields[1] or not fields[2] or not fields[4]:
                sys.stderr.write(f"mutate: {os.path.basename(table)}:{number}: wants five tab-separated columns\n")
                sys.exit(2)
            if rows and fields[0] not in rows:
                continue
            for field in fields + [f"{os.path.basename(table)}:{number}"]:
                out.write(field + "\0")
EOF
then
    rm -f "$parsed"
    exit 2
fi
while IFS= read -r -d '' name && IFS= read -r -d '' file && IFS= read -r -d '' find \
    && IFS= read -r -d '' replace && IFS= read -r -d '' regex && IFS= read -r -d '' origin; do
    names+=("$name") files+=("$file") finds+=("$find") replaces+=("$replace") regexes+=("$regex")
    origins+=("$origin")
done <"$parsed"
rm -f "$parsed"
if [ ${#names[@]} -eq 0 ]; then
    echo "mutate: no row${ROW:+ named $ROW}" >&2
    exit 2
fi
dupes="$(printf '%s\n' "${names[@]}" | sort | uniq -d)"
[ -z "$dupes" ] || { echo "mutate: row names used twice: $dupes" >&2; exit 2; }

# How often text occurs in file (python keeps the texts exact: no regex, no shell quoting).
occurrences() {
    python3 - "$1" "$2" <<'EOF'
import sys
print(open(sys.argv[1], encoding="utf-8").read().count(sys.argv[2]))
EOF
}

# Writes file with the one occurrence of find replaced.
plant() {
    python3 - "$1" "$2" "$3" <<'EOF'
import sys
path, find, replace = sys.argv[1:4]
text = open(path, encoding="utf-8").read()
open(path, "w", encoding="utf-8").write(text.replace(find, replace, 1))
EOF
}

broken=0
unusable=() # rows whose find text cannot be planted: reported, then left out
for i in "${!names[@]}"; do
    if [ ! -f "$ROOT/${files[$i]}" ]; then
        echo "ERROR    ${names[$i]} (${origins[$i]}): no file ${files[$i]}"
        broken=$((broken + 1))
        unusable[$i]=1
        continue
    fi
    count="$(occurrences "$ROOT/${files[$i]}" "${finds[$i]}")"
    if [ "$count" != 1 ]; then
        if [ "$count" = 0 ]; then
            echo "ERROR    ${names[$i]} (${origins[$i]}): find text not found in ${files[$i]}"
        else
            echo "ERROR    ${names[$i]} (${origins[$i]}): find text occurs $count times in ${files[$i]}"
        fi
        broken=$((broken + 1))
        unusable[$i]=1
    fi
done
if [ "$LIST_ONLY" = 1 ]; then
    for i in "${!names[@]}"; do
        printf '%-40s %-45s %s\n' "${names[$i]}" "${files[$i]}" "${regexes[$i]}"
    done
    echo "${#names[@]} rows, $broken broken"
    [ "$broken" -eq 0 ] || exit 2
    exit 0
fi
if [ "$broken" -eq ${#names[@]} ]; then
    echo "mutate: no row can be planted" >&2
    exit 2
fi

# --- The scratch copy ------------------------------------------------------------------
SCRATCH="${HUEBIX_MUTATE_DIR:-${TMPDIR:-/tmp}/huebix-mutate-$(id -u)-$(printf '%s' "$ROOT" | md5sum | cut -c1-8)}"
TREE="$SCRATCH/tree"
BUILD="$SCRATCH/build"
mkdir -p "$TREE"

# Brings the copy up to the checkout's files as they are now, committed or not. Files whose
# bytes did not change keep their time stamps, so ninja rebuilds only what differs.
sync_tree() {
    python3 - "$ROOT" "$TREE" <<'EOF'
import os, shutil, subprocess, sys
root, tree = sys.argv[1:3]
listed = subprocess.run(["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                        check=True, capture_output=True).stdout.split(b"\0")
wanted = set()
for raw in listed:
    if not raw:
        continue
    rel = os.fsdecode(raw)
    src = os.path.join(root, rel)
    if not os.path.isfile(src) or os.path.islink(src):
        continue
    wanted.add(rel)
    dst = os.path.join(tree, rel)
    with open(src, "rb") as f:
        data = f.read()
    try:
        with open(dst, "rb") as f:
            if f.read() == data:
                continue
    except FileNotFoundError:
        os.makedirs(os.path.dirname(dst), exist_ok=True)
    with open(dst, "wb") as f:
        f.write(data)
    shutil.copymode(src, dst)
for folder, _, names in os.walk(tree):
    for name in names:
        path = os.path.join(folder, name)
        if os.path.relpath(path, tree) not in wanted:
            os.remove(path)
EOF
}

# The file a fault is in right now, so an interrupted run still takes it out again.
PLANTED=""
restore() {
    if [ -n "$PLANTED" ]; then
        cp "$ROOT/$PLANTED" "$TREE/$PLANTED"
        PLANTED=""
    fi
}
trap restore EXIT
trap 'restore; exit 130' INT TERM

# One run at a time per scratch copy.
exec 9>"$SCRATCH/lock"
if ! flock -n 9; then
    echo "mutate: another run is using $SCRATCH" >&2
    exit 2
fi
echo "== Scratch copy: $SCRATCH"
sync_tree
if [ ! -f "$BUILD/build.ninja" ]; then
    launcher=()
    if command -v ccache >/dev/null 2>&1; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S "$TREE" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHUEBIX_BUILD_BENCH=OFF \
        "${launcher[@]}" >"$SCRATCH/configure.log" 2>&1 \
        || { cat "$SCRATCH/configure.log" >&2; exit 2; }
fi

# The test programs behind a ctest regex, as ninja targets (paths inside the build folder).
test_targets() {
    (cd "$BUILD" && ctest --show-only=json-v1 -R "$1") | python3 -c '
import json, os, sys
build = sys.argv[1]
seen = []
for test in json.load(sys.stdin).get("tests", []):
    command = test.get("command") or []
    for part in command:
        if os.path.isabs(part) and part.startswith(build + "/") and part not in seen:
            seen.append(part)
            break
print("\n".join(os.path.relpath(p, build) for p in seen))
' "$BUILD"
}

# How many tests a ctest regex selects.
test_count() {
    (cd "$BUILD" && ctest --show-only=json-v1 -R "$1") | python3 -c 'import json, sys; print(len(json.load(sys.stdin).get("tests", [])))'
}

build_for() {
    local targets
    mapfile -t targets < <(test_targets "$1")
    # A test program that ctest does not know yet needs the build files made first.
    [ ${#targets[@]} -gt 0 ] || targets=(all)
    ninja -C "$BUILD" -j "$JOBS" "${targets[@]}"
}

run_tests() {
    (cd "$BUILD" && xvfb-run -a -s "-screen 0 1280x1024x24" \
        ctest --parallel "$JOBS" --timeout "$TIMEOUT" -R "$1" --output-on-failure)
}

# Every test the rows name must pass before any fault goes in, or a "caught" means nothing.
all_regex="$(printf '%s\n' "${regexes[@]}" | sort -u | paste -sd '|')"
echo "== Building and running the covering tests without any fault"
ninja -C "$BUILD" -j "$JOBS" >"$SCRATCH/baseline-build.log" 2>&1 \
    || { tail -40 "$SCRATCH/baseline-build.log" >&2; echo "mutate: the tree does not build" >&2; exit 2; }
if [ -z "$(test_targets "$all_regex")" ]; then
    echo "mutate: the regexes match no test" >&2
    exit 2
fi
run_tests "$all_regex" >"$SCRATCH/baseline-tests.log" 2>&1 \
    || { tail -40 "$SCRATCH/baseline-tests.log" >&2; echo "mutate: tests fail without any fault" >&2; exit 2; }

# Rows of one file follow each other, so its objects are rebuilt once per fault, not twice.
mapfile -t order < <(for i in "${!names[@]}"; do [ -n "${unusable[$i]:-}" ] || printf '%s\t%s\n' "${files[$i]}" "$i"; done | sort -s -t $'\t' -k1,1 | cut -f2)

caught=0
survived=0
survivors=()
started=$SECONDS
mkdir -p "$SCRATCH/logs"
for i in "${order[@]}"; do
    name="${names[$i]}"
    file="${files[$i]}"
    log="$SCRATCH/logs/$name.log"
    row_started=$SECONDS
    if [ "$(test_count "${regexes[$i]}")" = 0 ]; then
        echo "ERROR    $name: the regex ${regexes[$i]} selects no test"
        broken=$((broken + 1))
        continue
    fi
    PLANTED="$file"
    plant "$TREE/$file" "${finds[$i]}" "${replaces[$i]}"
    if ! build_for "${regexes[$i]}" >"$log" 2>&1; then
        restore
        echo "ERROR    $name: does not build with the fault (see $log)"
        broken=$((broken + 1))
        continue
    fi
    if run_tests "${regexes[$i]}" >>"$log" 2>&1; then
        echo "SURVIVED $name ($file; tests ${regexes[$i]}) [$((SECONDS - row_started)) s]"
        survived=$((survived + 1))
        survivors+=("$name")
    else
        failed="$(grep -c '^FAIL!' "$log" || true)"
        echo "caught   $name ($failed failing checks) [$((SECONDS - row_started)) s]"
        caught=$((caught + 1))
    fi
    restore
done
trap - EXIT

total=${#names[@]}
echo "== $caught of $total caught, $survived survived, $broken broken rows, $((SECONDS - started)) s (logs in $SCRATCH/logs)"
[ ${#survivors[@]} -eq 0 ] || printf 'survived: %s\n' "${survivors[@]}"
[ "$broken" -eq 0 ] || exit 2
[ "$survived" -eq 0 ] || exit 1
exit 0
