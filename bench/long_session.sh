#!/usr/bin/env bash
# Does a command cost more late in a long session? Plays 10,000 commands on the plain front end
# in one game (the undo ring, the histories and the transcript all fill up), fed in blocks of
# 1,000 through a pipe, and sets the first block beside the last: the CPU time per command (the
# game's own CPU clock, /proc/PID/schedstat, read whenever it has eaten a block and waits for
# more) and the peak memory at the end of the block. Usage: bench/long_session.sh [BUILD_DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
game="$build/quorvex"
work=$(mktemp -d)
mkdir -p "$work/saves"
mkfifo "$work/input"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

(cd "$work/saves" && exec "$game" --frontend=plain --data "$build" --seed 1 T Q <"$work/input" >/dev/null) &
pid=$!
exec 3>"$work/input"

round=(look w 'get all' i 'drop all' e 'examine desk' n s dance)
cpu_ns() { awk '{print $1}' "/proc/$pid/schedstat"; }
peak_kb() { awk '/^VmHWM/ {print $2}' "/proc/$pid/status"; }
# Waits until the game has used no CPU for a fifth of a second: it has eaten its input.
settle() {
  local before after
  after=$(cpu_ns)
  while :; do
    sleep 0.2
    before=$after
    after=$(cpu_ns)
    [ "$before" = "$after" ] && return
  done
}

printf '\n' >&3  # the introduction
settle
declare -a cost peak
for block in $(seq 10); do
  start=$(cpu_ns)
  for ((i = 0; i < 1000; i++)); do printf '%s\n' "${round[i % 10]}"; done >&3
  settle
  cost[block]=$(echo "($(cpu_ns) - $start) / 1000000" | bc -l)  # microseconds per command
  peak[block]=$(peak_kb)
done
printf '%-28s %14s %14s\n' "10,000 commands, plain, T Q" "first 1,000" "last 1,000"
printf '%-28s %14.1f %14.1f\n' "CPU time per command (µs)" "${cost[1]}" "${cost[10]}"
printf '%-28s %14.1f %14.1f\n' "peak memory (MB)" "$(echo "${peak[1]} / 1024" | bc -l)" \
  "$(echo "${peak[10]} / 1024" | bc -l)"
