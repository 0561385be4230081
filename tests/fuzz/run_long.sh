#!/usr/bin/env bash
# Runs the fuzz targets for a long time: tests/fuzz/run_long.sh [SECONDS] [TARGET...]
# Each target (default: all) runs SECONDS (default 600) of wall time, one after the other at a low
# priority (a fuzzer keeps a whole core busy), growing its corpus in BUILD/fuzz-corpus/TARGET.
# A crash input is written to BUILD/fuzz-crash-TARGET-*; once the fault is fixed, copy it into
# tests/fuzz/corpus/TARGET/ as a regression case.
# BUILD is $QUORVEX_FUZZ_BUILD or build-sanitize, the sanitizer build of test.sh; it is configured
# as test.sh configures it and built here when needed.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(message_db save_record picture_archive printer dispatcher)
build=${QUORVEX_FUZZ_BUILD:-build-sanitize}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DQUORVEX_FUZZ=ON \
  -DQUORVEX_BENCH=OFF >/dev/null
nice -n 10 cmake --build "$build" -j2 $(printf -- '--target fuzz_%s ' "${targets[@]}")

run_one() {
  local target=$1 seconds=$2 build=$3
  mkdir -p "$build/fuzz-corpus/$target"
  local start=$SECONDS status=0
  nice -n 15 "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$build/fuzz-crash-$target-" \
    "$build/fuzz-corpus/$target" "tests/fuzz/corpus/$target" >"$build/fuzz-long-$target.log" 2>&1 || status=$?
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-long-$target.log" | grep -o '[0-9]*$' || echo "?")
  echo "fuzz_$target: $((SECONDS - start)) s, $runs inputs, $([ $status -eq 0 ] && echo "no fault" || echo "FAULT (exit $status, see $build/fuzz-long-$target.log)")"
  return $status
}
export -f run_one
printf '%s\n' "${targets[@]}" | xargs -P 1 -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$build"
