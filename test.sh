#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
quorvex_setup build
ctest --test-dir build --output-on-failure -j"$(nproc)"
