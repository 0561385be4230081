#!/usr/bin/env bash
# Whole-program timing of the plain front end: start-up to the first prompt, a scripted
# session of commands, and the peak memory. Usage: bench/plain_session.sh [BUILD_DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
game="$build/quorvex"
commands=$(mktemp)
saves=$(mktemp -d)
trap 'rm -rf "$commands" "$saves"' EXIT

run() { (cd "$saves" && "$game" --frontend=plain --data "$build" --seed 1 T Q <"$commands" >/dev/null); }
seconds() { local start end; start=$(date +%s.%N); "$@"; end=$(date +%s.%N); echo "$end - $start" | bc -l; }

# Start-up only: answer the introduction, then end of input.
printf '\n' >"$commands"
startup=$(for _ in 1 2 3 4 5; do seconds run; done | sort -n | head -1)

# A session of 1,000 commands.
{ printf '\n'; for _ in $(seq 100); do printf 'look\nw\nget all\ni\ndrop all\ne\nexamine desk\nn\ns\ndance\n'; done; } >"$commands"
session=$(for _ in 1 2 3; do seconds run; done | sort -n | head -1)
per_command=$(echo "($session - $startup) * 1000 / 1000" | bc -l)

peak_kb=$( (cd "$saves" && /usr/bin/time -f '%M' "$game" --frontend=plain --data "$build" --seed 1 T Q <"$commands" >/dev/null) 2>&1 | tail -1)

printf 'start-up to first prompt: %.1f ms\n' "$(echo "$startup * 1000" | bc -l)"
printf 'per command, end to end:  %.3f ms\n' "$per_command"
printf 'peak memory:              %.1f MB\n' "$(echo "$peak_kb / 1024" | bc -l)"
