#!/usr/bin/env bash
# Installs what is missing, builds the engine, packs the game data and starts the game.
# Arguments go to the game: switches such as T (text mode) and options such as --frontend=plain.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
quorvex_setup build >&2
cd build
exec ./quorvex "$@"
