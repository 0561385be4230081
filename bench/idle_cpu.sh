#!/usr/bin/env bash
# Idle cost of the terminal front end: starts the game in text mode in a tmux terminal,
# answers the title and the introduction, and measures the CPU time the game uses while it
# waits at the command prompt (its cursor animating). Two cases: quiet (switch Q: no sound
# device at all), and with an audio device open (SDL's dummy driver, music on, the tune
# stopped at the title). Usage: bench/idle_cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
source "$(dirname "$0")/terminal_game.sh"
seconds=${2:-30}
game="$build/quorvex"
session="quorvex-idle-$$"
saves=$(mktemp -d)
trap 'tmux kill-session -t "$session" 2>/dev/null || true; rm -rf "$saves"' EXIT

# Prints the idle CPU share at the prompt for one case: a label, the switches, the audio driver.
idle() {
  local label=$1 switches=$2 driver=$3
  # Each case starts from an empty folder: the autosave that the last case left when it was
  # stopped would otherwise make the game ask whether to continue, and the keys that answer the
  # title would answer that question instead.
  rm -f "$saves"/*
  start_at_prompt "$session" "$saves" \
    "env SDL_AUDIODRIVER=$driver '$game' --frontend=terminal --data '$build' --seed 1 $switches"
  local pid hz before after
  pid=$(tmux list-panes -t "$session" -F '#{pane_pid}')
  hz=$(getconf CLK_TCK)
  before=$(cpu_ticks "$pid")
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  printf 'idle CPU at the prompt, %-22s %.2f%% of a core (%d ticks of 1/%d s in %d s)\n' "$label:" \
    "$(echo "($after - $before) * 100 / ($hz * $seconds)" | bc -l)" "$((after - before))" "$hz" "$seconds"
  tmux kill-session -t "$session"
}

idle "quiet (Q)" "T Q" dummy
idle "audio device open" "T" dummy
