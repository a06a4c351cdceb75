#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Huebix and runs every test under a virtual X server, so no display is needed:
# first the Release build (build/), then the whole suite again built with AddressSanitizer
# and UndefinedBehaviorSanitizer (build-asan/), then the palette-open fuzz target for a
# bounded time (build-fuzz/; about 120 s when CI is set, 20 s otherwise, or
# HUEBIX_FUZZ_SECONDS). Any argument is handed to both ctest runs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
huebix_install_packages

run_suite() {
    local build="$1"
    shift
    (cd "$build" && xvfb-run -a -s "-screen 0 1280x1024x24" \
        ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@")
}

huebix_build Release
run_suite "$HUEBIX_BUILD" "$@"

echo "== The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_BUILD="${HUEBIX_ASAN_BUILD:-$HUEBIX_ROOT/build-asan}"
# -O1 and line tables only: what the sanitizers' reports need (every frame with its file
# and line), at about two thirds of the compile time of -O2 -g.
HUEBIX_BUILD="$ASAN_BUILD" huebix_build RelWithDebInfo -DHUEBIX_SANITIZE=ON -DHUEBIX_BUILD_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
# Leaks inside the system's own libraries (the D-Bus client that Qt's platform code starts,
# the font cache) are not ours to mend; everything else counts.
printf '%s\n' 'leak:libdbus-1.so' 'leak:libfontconfig.so' >"$ASAN_BUILD/lsan-suppressions.txt"
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}" \
LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ASAN_BUILD/lsan-suppressions.txt:print_suppressions=0}" \
UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
    run_suite "$ASAN_BUILD" "$@"

echo "== Fuzzing"
if [ -n "${HUEBIX_FUZZ_SECONDS:-}" ]; then
    fuzz_seconds="$HUEBIX_FUZZ_SECONDS"
elif [ -n "${CI:-}" ]; then
    fuzz_seconds=120
else
    fuzz_seconds=20
fi
if [ "$fuzz_seconds" -gt 0 ]; then
    "$HUEBIX_ROOT/scripts/fuzz.sh" --seconds "$fuzz_seconds"
else
    echo "Fuzzing skipped (HUEBIX_FUZZ_SECONDS=0)"
fi
