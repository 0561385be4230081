#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# With QUORVEX_HARDENING=1 it then also runs the suite under AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails the run) and replays the fuzz targets' corpora
# for a few seconds each; that stage is opt-in until it has been shown to pass in CI's time.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
quorvex_setup build
ctest --test-dir build --output-on-failure -j"$(nproc)"

[ "${QUORVEX_HARDENING:-0}" = 1 ] || exit 0

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
quorvex_setup build-asan -DQUORVEX_SANITIZE=ON -DQUORVEX_BENCH=OFF
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

quorvex_setup build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DQUORVEX_FUZZ=ON -DQUORVEX_TESTS=OFF -DQUORVEX_BENCH=OFF
ctest --test-dir build-fuzz --output-on-failure -j"$(nproc)"
