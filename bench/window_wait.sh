# Sourced by the bench scripts: timing the real program's windows under Xvfb.
# The maps of top-level windows are watched as the X server reports them,
# without asking the server again and again, which would slow the program
# being timed (a search every 5 ms added about 0.1 s to the time to its
# first box).
now() { date +%s.%N; }
since() { echo "$(now) $1" | awk '{printf "%.3f", $1 - $2}'; }  # seconds since $1
watch_maps() {  # before the program starts; sets maps and map_watcher
  maps=$(mktemp)
  stdbuf -oL xev -root -event substructure > "$maps" 2>/dev/null &
  map_watcher=$!
  sleep 0.3  # until xev listens
}
unwatch_maps() { kill "$map_watcher" 2>/dev/null; wait "$map_watcher" 2>/dev/null || true; rm -f "$maps"; }
wait_window() {  # $1: name, $2: pid; prints the window id once a window of that name is mapped
  local id maps_seen=0 mapped turn=0
  while true; do
    # Asked when a window was mapped (a window manager maps its frame, not the window
    # itself), and now and then in case the window came just after its frame.
    mapped=$(grep -c '^MapNotify' "$maps" || true)
    if [ "$mapped" != "$maps_seen" ] || ((++turn % 50 == 0)); then
      maps_seen=$mapped
      id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
      [ -n "$id" ] && { echo "$id"; return 0; }
    fi
    kill -0 "$2" 2>/dev/null || { echo "the program ended before its window $1 showed" >&2; return 1; }
    sleep 0.002
  done
}
# min / median / max of figure $2 over the lines of file $1 that read "... NAME VALUE ..."
summary() {
  awk -v f="$2" '{for (i = 1; i < NF; i++) if ($i == f) print $(i + 1)}' "$1" | sort -g |
    awk -v f="$2" '{v[NR] = $1} END {if (NR) printf "%-18s %8s / %8s / %8s\n", f, v[1], v[int((NR + 1) / 2)], v[NR]}'
}
