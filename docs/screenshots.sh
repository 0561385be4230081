#!/usr/bin/env bash
# Makes the README's pictures with the headless front end: the game screen in the window after
# a few moves (docs/window.png) and the text screen the terminal shows (docs/terminal.png).
# Usage: docs/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
docs=$(pwd)/docs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cat > window.script <<SCRIPT
key Enter
type look at desk
key Enter
type w
key Enter
shot $docs/window.png
quit
SCRIPT
"$build/quorvex" --data "$build" --seed 1 --script window.script Y Q

cat > terminal.script <<SCRIPT
key Enter
key Enter
type look at desk
key Enter
type get cup
key Enter
shot $docs/terminal.png
quit
SCRIPT
"$build/quorvex" --data "$build" --seed 1 --script terminal.script T Q
