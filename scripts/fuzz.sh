#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the palette-open fuzz target (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it; fails on any crash, leak, hang or slow input.
#
#   scripts/fuzz.sh                 10 million executions over all cores (the long run)
#   scripts/fuzz.sh --runs N        N executions over all cores
#   scripts/fuzz.sh --seconds S     S seconds (what scripts/test.sh runs)
#
# HUEBIX_FUZZ_JOBS sets the number of fuzzing processes. Each prints its rate, which must
# stay at HUEBIX_FUZZ_MIN_RATE executions per second or more (default 200, a tenth of what
# one process runs on a quiet machine). At the end every input of the
# corpus is run once more and the slowest is reported; in the long run it must stay within
# HUEBIX_FUZZ_SLOW_MS (default 10 ms, sanitizers and coverage counters included).
# The growing corpus is kept in build-fuzz/corpus; fuzz/corpus holds the committed seeds
# and every input that once found a fault. A finding is written to build-fuzz/findings/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

runs=10000000
seconds=""
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs="$2"; shift 2 ;;
        --seconds) seconds="$2"; shift 2 ;;
        *) echo "usage: $0 [--runs N | --seconds S]" >&2; exit 2 ;;
    esac
done

huebix_install_packages

FUZZ_BUILD="${HUEBIX_FUZZ_BUILD:-$HUEBIX_ROOT/build-fuzz}"
if [ ! -f "$FUZZ_BUILD/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$HUEBIX_ROOT" -B "$FUZZ_BUILD" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHUEBIX_BUILD_FUZZ=ON -DHUEBIX_SANITIZE=ON \
        -DHUEBIX_BUILD_TESTS=OFF -DHUEBIX_BUILD_BENCH=OFF
fi
cmake --build "$FUZZ_BUILD" --target fuzz_paletteopen

fuzzer="$FUZZ_BUILD/bin/fuzz_paletteopen"
corpus="$FUZZ_BUILD/corpus"
findings="$FUZZ_BUILD/findings"
logs="$FUZZ_BUILD/logs"
mkdir -p "$corpus" "$findings" "$logs"
# Each run reports its own findings; older ones were reported by the run that made them.
rm -f "$logs"/*.log "$findings"/*

jobs="${HUEBIX_FUZZ_JOBS:-$(nproc)}"
[ -n "$seconds" ] && [ -z "${HUEBIX_FUZZ_JOBS:-}" ] && [ "$jobs" -gt 4 ] && jobs=4
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# -timeout: an input still running after 2 s is a hang; -max_len keeps inputs around the
# size of real palette files (about 3 KB) while leaving room past the 1000-line limit.
common=(-max_len=8192 -timeout=2 -rss_limit_mb=2048 -report_slow_units=1
        -dict="$HUEBIX_ROOT/fuzz/paletteopen.dict" -artifact_prefix="$findings/"
        -print_final_stats=1)
if [ -n "$seconds" ]; then
    common+=(-max_total_time="$seconds")
    echo "Fuzzing the palette reader for $seconds s in $jobs processes"
else
    common+=(-runs=$(( (runs + jobs - 1) / jobs )))
    echo "Fuzzing the palette reader for $runs executions in $jobs processes"
fi

pids=()
for i in $(seq 1 "$jobs"); do
    "$fuzzer" "${common[@]}" -seed="$(( $(date +%s) % 100000 * 100 + i ))" \
        "$corpus" "$HUEBIX_ROOT/fuzz/corpus" >"$logs/job$i.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
    if ! wait "${pids[$i]}"; then
        echo "Fuzzing process $((i + 1)) failed; its log ends:" >&2
        tail -n 40 "$logs/job$((i + 1)).log" >&2
        failed=1
    fi
done

grep -h '^INFO: Seed:' "$logs"/job*.log | sed 's/^INFO: /Fuzzing process /' || true
executed=$(awk '/^Done [0-9]+ runs/ { total += $2 } END { print total + 0 }' "$logs"/*.log)
echo "Executions: $executed; corpus: $(find "$corpus" -type f | wc -l) inputs"
# The rate of each process. On a quiet machine one process runs well over 2,000 inputs a
# second; one under a tenth of that means the target itself has become slow (a file
# written per input, a buffer the size of the limit), not that the machine is busy.
min_rate="${HUEBIX_FUZZ_MIN_RATE:-200}"
for log in "$logs"/job*.log; do
    awk -v job="$(basename "$log" .log)" -v min="$min_rate" '
        /^Done [0-9]+ runs in [0-9]+ second/ {
            seconds = $5 > 0 ? $5 : 1
            rate = $2 / seconds
            printf "Fuzzing %s: %d executions in %d s, %.0f per second\n", job, $2, $5, rate
            if (rate < min) { printf "Too slow: under %d executions per second\n", min > "/dev/stderr"; bad = 1 }
            seen = 1
        }
        END { exit bad || !seen }' "$log" || failed=1
done
if [ -n "$seconds" ]; then
    # A short run shares the machine with other work: an input reported slow there says
    # more about the load than the reader. The long run holds inputs to their time.
    for unit in "$findings"/slow-unit-*; do
        [ -e "$unit" ] || continue
        echo "Note: $(basename "$unit") ran over a second under load; kept in the corpus for the long run"
        cp "$unit" "$corpus/"
        rm -f "$unit"
    done
fi
if [ -n "$(ls -A "$findings")" ]; then
    echo "Findings (add each to fuzz/corpus/regressions once mended):" >&2
    ls -l "$findings" >&2
    failed=1
fi
[ "$failed" -eq 0 ] || exit 1

# Replays every input once and reports the slowest, which must stay within a few
# milliseconds. An input over the limit is timed five times more and counts as slow only
# if even its fastest run is over, so a busy machine's pause does not count against it.
slow_ms="${HUEBIX_FUZZ_SLOW_MS:-10}"
find "$corpus" "$HUEBIX_ROOT/fuzz/corpus" -type f -print0 \
    | xargs -0 -n 500 "$fuzzer" -timeout=2 >"$logs/replay.log" 2>&1 || {
        echo "Replaying the corpus failed:" >&2
        tail -n 40 "$logs/replay.log" >&2
        exit 1
    }
replayed=$(grep -c '^Executed ' "$logs/replay.log" || true)
slowest_ms=0
slowest_input=""
retimed=0
while read -r ms input; do
    retimed=$((retimed + 1))
    fastest="$ms"
    for _ in 1 2 3 4 5; do
        t=$("$fuzzer" "$input" 2>&1 | awk '/^Executed .* in [0-9]+ ms$/ { print $(NF-1) }')
        t="${t:-$ms}"
        [ "$t" -lt "$fastest" ] && fastest="$t"
    done
    if [ "$fastest" -gt "$slowest_ms" ]; then
        slowest_ms="$fastest"
        slowest_input="$input"
    fi
done < <(awk -v limit="$slow_ms" '/^Executed .* in [0-9]+ ms$/ { if ($(NF-1) > limit) print $(NF-1), $2 }' \
             "$logs/replay.log")
first_pass=$(awk '/^Executed .* in [0-9]+ ms$/ { if ($(NF-1) > max) max = $(NF-1) } END { print max + 0 }' \
                 "$logs/replay.log")
echo "Replayed $replayed inputs: slowest single run $first_pass ms"
if [ "$retimed" -gt 0 ]; then
    echo "$retimed inputs over $slow_ms ms timed again: the slowest's fastest run took $slowest_ms ms"
fi
if [ "$slowest_ms" -gt "$slow_ms" ]; then
    echo "Slow input: even its fastest of six runs took $slowest_ms ms ($slowest_input)" >&2
    # Only the long run holds inputs to this time: a short run beside other work would
    # measure the machine's load rather than the reader.
    [ -z "$seconds" ] && exit 1
fi
echo "Fuzzing found nothing."
