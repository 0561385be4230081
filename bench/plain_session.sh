#!/usr/bin/env bash
# Whole-program figures of the plain front end, in CPU time (user + system) so that other work
# on the machine counts as little as possible: start-up to the first prompt with the switches
# T Q and with T alone (the title tune then goes through the synthesizer code), the cost of one
# command over a session of 1,000, and the peak memory. When Debian's dfrotz and Inform 6 are
# installed (apt-get install frotz inform6-compiler inform6-library), a two-room story runs the
# same way beside it. Usage: bench/plain_session.sh [BUILD_DIR]
set -euo pipefail
export PATH="$PATH:/usr/games"  # where Debian puts dfrotz
build=$(cd "${1:-build}" && pwd)
game="$build/quorvex"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/saves"
bench=$(cd "$(dirname "$0")" && pwd)

cc -O2 -o "$work/cpu_time" "$bench/cpu_time.c"
cd "$work/saves"

# CPU milliseconds and peak resident kilobytes of one run reading the file $1: "MS KB".
measure() {
  local input=$1
  shift
  "$work/cpu_time" "$@" <"$input"
}
# The lowest CPU time of seven runs, in milliseconds, and the highest peak memory, in MB.
best() {
  for _ in 1 2 3 4 5 6 7; do measure "$@"; done | sort -n |
    awk 'NR == 1 {ms = $1} $2 > kb {kb = $2} END {printf "%.2f %.1f\n", ms, kb / 1024}'
}
quorvex() { echo "$game" --frontend=plain --data "$build" --seed 1; }

# Start-up only: answer the introduction, then end of input. A session: 1,000 commands.
printf '\n' >"$work/start"
{ printf '\n'; for _ in $(seq 100); do printf 'look\nw\nget all\ni\ndrop all\ne\nexamine desk\nn\ns\ndance\n'; done; } >"$work/session"

read -r start_q _ < <(best "$work/start" $(quorvex) T Q)
read -r start_t _ < <(best "$work/start" $(quorvex) T)
read -r session peak < <(best "$work/session" $(quorvex) T Q)

f_start=- f_per=- f_peak=-
if command -v dfrotz >/dev/null && command -v inform6 >/dev/null && [ -d /usr/share/inform6/library ]; then
  cat >"$work/two.inf" <<'STORY'
Constant Story "Two Rooms";
Constant Headline "^A benchmark story^";
Include "Parser";
Include "VerbLib";
Object Office "Your Office" with description "A desk stands here. A hall lies west.", w_to Hall, has light;
Object -> desk "desk" with name 'desk', description "An old desk.", has static;
Object -> cup "cup" with name 'cup', description "A cup.";
Object Hall "Hall" with description "A long hall. Your office lies east.", e_to Office, has light;
[ Initialise; location = Office; ];
Include "Grammar";
STORY
  if (cd "$work" && inform6 -q +include_path=/usr/share/inform6/library two.inf two.z5 >/dev/null 2>&1); then
    : >"$work/fstart"
    sed 's/dance/jump/' "$work/session" >"$work/fsession"
    read -r f_start _ < <(best "$work/fstart" dfrotz -q -m "$work/two.z5")
    read -r f_session f_peak < <(best "$work/fsession" dfrotz -q -m "$work/two.z5")
    f_per=$(echo "($f_session - $f_start) / 1000" | bc -l | awk '{printf "%.3f", $1}')
  fi
fi

echo "plain front end, CPU time (user + system), best of 7"
printf '%-36s %10s %10s\n' "" "quorvex" "dfrotz"
printf '%-36s %10s %10s\n' "start-up to first prompt, T Q (ms)" "$start_q" "$f_start"
printf '%-36s %10s %10s\n' "start-up to first prompt, T (ms)" "$start_t" "-"
printf '%-36s %10s %10s\n' "per command, 1,000 commands (ms)" \
  "$(echo "($session - $start_q) / 1000" | bc -l | awk '{printf "%.3f", $1}')" "$f_per"
printf '%-36s %10s %10s\n' "peak memory (MB)" "$peak" "$f_peak"
[ "$f_start" != - ] || echo "(for dfrotz beside it: apt-get install frotz inform6-compiler inform6-library)"
