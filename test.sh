#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (build), builds the browser
# version (build-web) and plays it in a headless browser; then builds the test
# programs and the fuzz targets again with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# (build-sanitize), runs the tests there (any report, a leak included, fails the run) and replays
# each fuzz target's corpus for a few seconds. Any C++ file that differs from .clang-format, and
# any clang-tidy finding in src/ or tools/ with the checks in .clang-tidy, fails the run as well.
#   ./test.sh           everything
#   ./test.sh --quick   the gcc build and its tests alone, for a fast loop while working
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
export QUORVEX_WITH_TEST_TOOLS=1
# The games the tests start never read or write the player's own settings.
export XDG_CONFIG_HOME="$PWD/build/test-config"
quorvex_setup build -DQUORVEX_TESTS=ON -DQUORVEX_BENCH=ON
if [ "${1:-}" = --quick ]; then
  ctest --test-dir build --output-on-failure -j"$(nproc)"
  exit 0
fi
scripts/check_format.sh
scripts/check_tidy.sh build
ctest --test-dir build --output-on-failure -j"$(nproc)"

# The browser build, played in a headless Chromium (./web.sh installs what it needs).
./web.sh
node --test tests/web/

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp
quorvex_setup build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DQUORVEX_FUZZ=ON -DQUORVEX_BENCH=OFF
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"
