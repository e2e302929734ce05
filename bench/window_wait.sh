# Sourced by the bench scripts: timing the real program's windows under Xvfb.
# The maps of top-level windows are watched as the X server reports them,
# and waited for without asking the server, or starting a process, again and
# again: that would slow the program being timed (a search every 5 ms added
# about 0.1 s to the time to its first box, and so did looking at a file of
# the reports every 2 ms).
now() { echo "$EPOCHREALTIME"; }  # without starting a process
elapsed() { awk -v from="$1" -v to="$2" 'BEGIN {printf "%.3f", to - from}'; }  # seconds from $1 to $2
watch_maps() {  # before the program starts; sets maps_dir, maps_fd and map_watcher
  maps_dir=$(mktemp -d)
  mkfifo "$maps_dir/maps"
  stdbuf -oL xev -root -event substructure > "$maps_dir/maps" 2>/dev/null &
  map_watcher=$!
  exec {maps_fd}<"$maps_dir/maps"
  sleep 0.3  # until xev listens
}
unwatch_maps() {
  exec {maps_fd}<&-
  kill "$map_watcher" 2>/dev/null; wait "$map_watcher" 2>/dev/null || true
  rm -rf "$maps_dir"
}
wait_window() {  # $1: name, $2: pid; once a window of that name is mapped, prints its id and when that was
  local line id mapped=0 at
  while true; do
    # Sleeps on the X server's reports and looks when a window was mapped; once one
    # was, also every 0.1 s (a window manager maps its frame before the window itself).
    if read -r -t 0.1 line <&"$maps_fd"; then
      [[ $line == MapNotify* ]] || continue
      at=$(now)
      mapped=1
    elif ((!mapped)); then
      kill -0 "$2" 2>/dev/null || { echo "the program ended before its window $1 showed" >&2; return 1; }
      continue
    fi
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id $at"; return 0; }
    kill -0 "$2" 2>/dev/null || { echo "the program ended before its window $1 showed" >&2; return 1; }
  done
}
# A copy of the program run by someone else on this machine would refuse ours
# (one copy per user); a network namespace of its own keeps them apart.
isolate=()
if unshare -n true 2>/dev/null; then isolate=(unshare -n); fi
# Starts the program $1 with an empty runtime folder of its own, where it finds
# no sound server unless one is named; answers the request box with Enter at
# once and waits for the main window. Sets run_dir, pid, win, and tbox and
# tmain, the seconds from exec until the box and the main window were mapped.
start_to_main_window() {
  local t0 box at
  run_dir=$(mktemp -d)
  mkdir -m 700 "$run_dir/runtime"
  watch_maps
  t0=$(now)
  XDG_RUNTIME_DIR="$run_dir/runtime" "${isolate[@]}" "$1" > "$run_dir/log" 2>&1 &
  pid=$!
  read -r box at < <(wait_window "お願い" "$pid")
  tbox=$(elapsed "$t0" "$at")
  xdotool windowfocus --sync "$box" key Return 2>/dev/null || xdotool key Return
  read -r win at < <(wait_window "VELMORA" "$pid")
  tmain=$(elapsed "$t0" "$at")
  unwatch_maps
}
# min / median / max of figure $2 over the lines of file $1 that read "... NAME VALUE ..."
summary() {
  awk -v f="$2" '{for (i = 1; i < NF; i++) if ($i == f) print $(i + 1)}' "$1" | sort -g |
    awk -v f="$2" '{v[NR] = $1} END {if (NR) printf "%-18s %8s / %8s / %8s\n", f, v[1], v[int((NR + 1) / 2)], v[NR]}'
}
