#!/bin/sh
# Idle cost of the window at the command prompt (the cursor blinking), under Xvfb: starts the
# game in a virtual display, lets it settle, and reports the CPU it used over a measured span
# and its peak memory. Two cases: quiet (switch Q: no sound device) and with an audio device
# open (SDL's dummy driver, music on). Usage: bench/window_idle.sh BUILD_DIR [SECONDS]
set -e
build=$(cd "${1:?usage: window_idle.sh BUILD_DIR [SECONDS]}" && pwd)
span=${2:-20}
command -v xvfb-run >/dev/null || { echo "needs xvfb-run (apt-get install xvfb)"; exit 1; }
# The game saves where it runs; each case starts in an empty folder, so that neither the
# checkout nor the case before leaves a saved game that changes the first screen.
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
for case in "quiet (Q):Y Q" "audio device open:Y"; do
  label=${case%%:*}
  switches=${case#*:}
  rm -f "$saves"/*
  (cd "$saves" && xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    SDL_AUDIODRIVER=dummy "$0"/quorvex --frontend=window --data "$0" --scale 2 $3 </dev/null 2>/dev/null &
    pid=$!
    sleep 3
    hz=$(getconf CLK_TCK)
    t0=$(awk "{print \$14+\$15}" /proc/$pid/stat)
    sleep "$1"
    t1=$(awk "{print \$14+\$15}" /proc/$pid/stat)
    awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$1" -v label="$2" "BEGIN { printf \"idle CPU at the prompt, %-20s %.2f%% of one core over %d s\n\", label \":\", 100*(b-a)/hz/s, s }"
    grep -E "VmHWM|RssAnon" /proc/$pid/status | sed "s/^/  peak and private memory: /"
    kill $pid
  ' "$build" "$span" "$label" "$switches")
done
