#!/usr/bin/env bash
# Kills the game a few hundred times while it writes undo records and saves, and checks after
# every kill that each record that was complete still restores and no other record changed.
# Usage: tests/hardening/crash_safety.sh [ROUNDS] [BUILD]   (defaults: 300, build)
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-300}
build=${2:-build}
cmake --build "$build" -j2 --target test_hardening gamedata >/dev/null
QUORVEX_CRASH_ROUNDS=$rounds QUORVEX_BUILD_DIR=$(cd "$build" && pwd) \
  "$build/tests/test_hardening" --gtest_filter='CrashSafety.*'
