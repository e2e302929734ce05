#!/usr/bin/env bash
# The start waits on no service that does not answer. A session bus that takes
# the connection and never answers: the request box comes all the same, and an
# invalid scale factor is left out with a word. No window system, an unknown
# platform, or a compositor that never answers: one line that says what was
# tried and what to set, and exit status 1, no core dump; the command line is
# still read first.
set -euo pipefail
velmora=$1
out=$2
here=$(dirname "$0")
source "$here/../support/e2e_display.sh"

silent() {  # silent PATH: a socket there that takes connections and never answers
  python3 "$here/../support/silent_socket.py" "$1" &
  pids+=($!)
  wait_until 10 test -S "$1"
}

# ends_with_one_line STATUS TEXT ENV... PROGRAM ARGUMENT...: the program started with that environment
# and those arguments ends with STATUS and says TEXT in the one line of its output.
ends_with_one_line() {
  local status=0 want=$1 text=$2
  shift 2
  timeout 60 env "$@" > "$scratch/said" 2>&1 || status=$?
  [ "$status" = "$want" ] || { echo "$*: exit status $status, not $want"; cat "$scratch/said"; exit 1; }
  [ "$(wc -l < "$scratch/said")" -le 1 ] && grep -qF -- "$text" "$scratch/said" ||
    { echo "$*: said"; cat "$scratch/said"; exit 1; }
}
what_to_set="start it on a running desktop, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)"
ends_with_one_line 1 "no window system to show the game on (WAYLAND_DISPLAY not set, DISPLAY not set); $what_to_set" \
  -u DISPLAY -u WAYLAND_DISPLAY "$velmora"
ends_with_one_line 1 "no window system to show the game on (QT_QPA_PLATFORM=nothing-here" QT_QPA_PLATFORM=nothing-here "$velmora"
silent "$scratch/wayland-0"
ends_with_one_line 1 "the window system did not answer within 10 s (WAYLAND_DISPLAY=$scratch/wayland-0, DISPLAY not set)" \
  -u DISPLAY WAYLAND_DISPLAY="$scratch/wayland-0" XDG_RUNTIME_DIR="$scratch" "$velmora"
# The command line comes first, display or not.
[ "$(env -u DISPLAY "$velmora" --version)" = "VELMORA 1.00" ] || { echo "--version without a display"; exit 1; }
env -u DISPLAY "$velmora" --help | grep -q -- "--record" || { echo "--help without a display"; exit 1; }
ends_with_one_line 2 "velmora: cannot record to $scratch/none/x.scn: no such folder" -u DISPLAY "$velmora" --record "$scratch/none/x.scn"

silent "$scratch/bus"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/bus QT_SCALE_FACTOR=0
began=$(date +%s%N)
box_shown() { echo "the request box after $((($(date +%s%N) - began) / 1000000)) ms"; }
before_request_answered=box_shown
source "$here/../support/e2e_start.sh"
grep -qF "velmora: the session bus at $DBUS_SESSION_BUS_ADDRESS did not answer" "$program_log"
grep -qF "velmora: QT_SCALE_FACTOR=0 is no scale (a number above 0 is); it is left out" "$program_log"
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" -eq 656 ] || { echo "width $WIDTH at QT_SCALE_FACTOR=0, expected 656"; exit 1; }
end_from_menu_bar
ended_cleanly
echo "the start waited on nothing that does not answer"
