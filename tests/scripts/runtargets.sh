#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/run.sh builds only what the program needs to start: the plan for its targets holds
# the program and its help file, and no test program, test double or benchmark.
#   runtargets.sh <configured build folder>
set -euo pipefail
build="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/setup.sh"
if [ ! -f "$build/build.ninja" ] || ! command -v ninja >/dev/null 2>&1; then
    echo "SKIP: the build folder was not made by Ninja"
    exit 77
fi

# Every command ninja would run to make the targets from nothing, up to date or not, with
# the build and source folders' own paths taken out (they may hold any name).
build_abs="$(cd "$build" && pwd)"
commands() {
    local text
    text="$(ninja -C "$build" -t commands "$@")"
    text="${text//"$build_abs/"/}"
    printf '%s\n' "${text//"$HUEBIX_ROOT/"/SOURCE/}"
}
plan="$(commands "${HUEBIX_PROGRAM_TARGETS[@]}")"
everything="$(commands)"
# Test programs and doubles, benchmarks and fuzz targets, by name or by folder.
not_for_running='tst_|huebix_testsupport|huebix_faultshim|huebix_bench|huebix_floor|fuzz_|(^|[ =;:])(SOURCE/)?(tests|bench|fuzz)/'

failed=0
# The pattern finds the tests in the whole build, so a clean plan is not a pattern that
# matches nothing.
if ! grep -Eq "$not_for_running" <<<"$everything"; then
    echo "FAIL: no test program found in the whole build; the check would see nothing" >&2
    failed=1
fi
if grep -Eq "$not_for_running" <<<"$plan"; then
    echo "FAIL: the run command would build these, which the program does not need:" >&2
    grep -E "$not_for_running" <<<"$plan" | grep -Eo -- '-o [^ ]+' | sort -u >&2
    failed=1
fi
for needed in '-o bin/huebix( |$)' 'bin/huebix\.chm'; do
    if ! grep -Eq -- "$needed" <<<"$plan"; then
        echo "FAIL: the run command's plan does not make $needed" >&2
        failed=1
    fi
done
[ "$failed" -eq 0 ] || exit 1
echo "The run command builds $(wc -l <<<"$plan") of the $(wc -l <<<"$everything") steps"
