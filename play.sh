#!/usr/bin/env bash
# Installs what playing needs when it is missing, builds the engine, packs the game data and
# starts the game. Arguments go to the game: switches such as T (text mode) and options such as
# --frontend=plain. The game runs in saves/, so saved games and screenshots survive a rebuild
# (and a deleted build/).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
quorvex_setup build -DQUORVEX_TESTS=OFF -DQUORVEX_BENCH=OFF >&2
mkdir -p saves
cd saves
exec ../build/quorvex "$@"
