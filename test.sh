#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then runs the test programs
# again built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan: any report, a
# leak included, fails the run), and replays each fuzz target's corpus for a few seconds
# (build-fuzz, built with clang).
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
