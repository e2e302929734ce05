# Sourced by the bench scripts: timing the real program's windows under Xvfb.
now() { date +%s.%N; }
since() { echo "$(now) $1" | awk '{printf "%.3f", $1 - $2}'; }  # seconds since $1
wait_window() {  # $1: name, $2: pid; prints the window id once a visible window has the name
  until id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) && [ -n "$id" ]; do
    kill -0 "$2" 2>/dev/null || { echo "the program ended before its window $1 showed" >&2; return 1; }
    sleep 0.005
  done
  echo "$id"
}
# min / median / max of figure $2 over the lines of file $1 that read "... NAME VALUE ..."
summary() {
  awk -v f="$2" '{for (i = 1; i < NF; i++) if ($i == f) print $(i + 1)}' "$1" | sort -g |
    awk -v f="$2" '{v[NR] = $1} END {if (NR) printf "%-18s %8s / %8s / %8s\n", f, v[1], v[int((NR + 1) / 2)], v[NR]}'
}
