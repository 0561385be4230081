#!/usr/bin/env bash
# Idle cost of the terminal front end: starts the game in text mode in a tmux terminal,
# answers the title and the introduction, and measures the CPU time the game uses while it
# waits at the command prompt (its cursor animating). Two cases: quiet (switch Q: no sound
# device at all), and with an audio device open (SDL's dummy driver, music on, the tune
# stopped at the title). Usage: bench/idle_cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
seconds=${2:-30}
game="$build/quorvex"
session="quorvex-idle-$$"
saves=$(mktemp -d)
trap 'tmux kill-session -t "$session" 2>/dev/null || true; rm -rf "$saves"' EXIT

# Prints the idle CPU share at the prompt for one case: a label, the switches, the audio driver.
idle() {
  local label=$1 switches=$2 driver=$3
  tmux new-session -d -s "$session" -x 80 -y 25 \
    "cd '$saves' && LANG=C.UTF-8 SDL_AUDIODRIVER=$driver exec '$game' --frontend=terminal --data '$build' --seed 1 $switches"
  sleep 1
  tmux send-keys -t "$session" x       # the title
  sleep 0.5
  tmux send-keys -t "$session" Enter   # the introduction
  sleep 1
  tmux capture-pane -t "$session" -p | grep -q "Your Command" || { echo "the game did not reach the prompt" >&2; exit 1; }
  local pid hz before after
  pid=$(tmux list-panes -t "$session" -F '#{pane_pid}')
  hz=$(getconf CLK_TCK)
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$seconds"
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  printf 'idle CPU at the prompt, %-22s %.2f%% of a core (%d ticks of 1/%d s in %d s)\n' "$label:" \
    "$(echo "($after - $before) * 100 / ($hz * $seconds)" | bc -l)" "$((after - before))" "$hz" "$seconds"
  tmux kill-session -t "$session"
}

idle "quiet (Q)" "T Q" dummy
idle "audio device open" "T" dummy
