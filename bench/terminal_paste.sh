#!/usr/bin/env bash
# Cost of a huge paste in the terminal front end: starts the game in text mode in a tmux
# terminal, reaches the command prompt, pastes SIZE bytes of text without a line end (default
# 1 MB) and reports the CPU time the game spends until it is idle again, sampled once a second.
# Usage: bench/terminal_paste.sh [BUILD_DIR] [SIZE]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
source "$(dirname "$0")/terminal_game.sh"
size=${2:-1048576}
session="quorvex-paste-$$"
work=$(mktemp -d)
trap 'tmux kill-session -t "$session" 2>/dev/null || true; rm -rf "$work"' EXIT

start_at_prompt "$session" "$work" "'$build/quorvex' --frontend=terminal --data '$build' --seed 1 T Q"

pid=$(tmux list-panes -t "$session" -F '#{pane_pid}')
ticks() { cpu_ticks "$pid"; }
hz=$(getconf CLK_TCK)
head -c "$size" /dev/zero | tr '\0' 'x' > "$work/paste.txt"
before=$(ticks)
tmux load-buffer "$work/paste.txt"
tmux paste-buffer -t "$session"
# Idle again once a second passes with less than a tenth of a second of CPU used.
last=$before
for _ in $(seq 1 120); do
  sleep 1
  now=$(ticks)
  [ $((now - last)) -lt $((hz / 10)) ] && break
  last=$now
done
printf 'CPU time for a paste of %d bytes: %.2f s\n' "$size" "$(echo "($last - $before) / $hz" | bc -l)"
