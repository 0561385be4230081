#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the engine and the data compiler (every
# file of src/ and tools/ in the build's compile_commands.json, two at a time) and fails, showing
# the findings, when it finds anything. The tests and benchmarks are left out: they would more
# than double the time the check adds to ./test.sh.
# Usage: scripts/check_tidy.sh [BUILD_DIR]   (default: build, configured by ./test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "No $build/compile_commands.json: configure the build first (./test.sh does)." >&2
  exit 1
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -quiet -j 2 -p "$build" "^$PWD/(src|tools)/" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  # clang-tidy counts the warnings it suppressed in system headers; only the findings matter.
  grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$log" >&2 || true
  echo "clang-tidy found the problems above (the checks are in .clang-tidy)." >&2
  exit 1
fi
echo "clang-tidy: no findings in src/ and tools/."
