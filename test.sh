#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once as built for playing,
# once under AddressSanitizer and UndefinedBehaviorSanitizer (any report fails the run), and
# the fuzz targets for a few seconds each over their seed corpora.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
quorvex_setup build
ctest --test-dir build --output-on-failure -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
quorvex_setup build-asan -DQUORVEX_SANITIZE=ON -DQUORVEX_BENCH=OFF
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

quorvex_setup build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DQUORVEX_FUZZ=ON -DQUORVEX_TESTS=OFF -DQUORVEX_BENCH=OFF
ctest --test-dir build-fuzz --output-on-failure -j"$(nproc)"
