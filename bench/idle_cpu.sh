#!/usr/bin/env bash
# Idle cost of the terminal front end: starts the game in text mode in a tmux terminal,
# answers the title and the introduction, and measures the CPU time the game uses while it
# waits at the command prompt (its cursor animating). Usage: bench/idle_cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
seconds=${2:-30}
game="$build/quorvex"
session="quorvex-idle-$$"
saves=$(mktemp -d)
trap 'tmux kill-session -t "$session" 2>/dev/null || true; rm -rf "$saves"' EXIT

tmux new-session -d -s "$session" -x 80 -y 25 \
  "cd '$saves' && LANG=C.UTF-8 exec '$game' --frontend=terminal --data '$build' --seed 1 T Q"
sleep 1
tmux send-keys -t "$session" x       # the title
sleep 0.5
tmux send-keys -t "$session" Enter   # the introduction
sleep 1
tmux capture-pane -t "$session" -p | grep -q "Your Command" || { echo "the game did not reach the prompt" >&2; exit 1; }

pid=$(tmux list-panes -t "$session" -F '#{pane_pid}')
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
printf 'idle CPU at the prompt: %.2f%% of a core (%d ticks of 1/%d s in %d s)\n' \
  "$(echo "($after - $before) * 100 / ($hz * $seconds)" | bc -l)" "$((after - before))" "$hz" "$seconds"
