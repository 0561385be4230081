# Shared by the terminal benchmarks. Sourced, not run: defines
#   start_at_prompt SESSION FOLDER COMMAND
# which starts COMMAND (the game, in FOLDER) in an 80x25 tmux session, answers the title and the
# introduction, and fails unless the game then waits at its command prompt; and
#   cpu_ticks PID
# the CPU time (user + system, in clock ticks) the process has used so far.

start_at_prompt() {
  local session=$1 folder=$2 command=$3
  tmux new-session -d -s "$session" -x 80 -y 25 "cd '$folder' && LANG=C.UTF-8 exec $command"
  sleep 1
  tmux send-keys -t "$session" x       # the title
  sleep 0.5
  tmux send-keys -t "$session" Enter   # the introduction
  sleep 1
  tmux capture-pane -t "$session" -p | grep -q "Your Command" || { echo "the game did not reach the prompt" >&2; exit 1; }
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
