# Sourced by the tests of the real program on GNOME's compositor: starts a
# private mutter as a nested Wayland compositor in the test's own Xvfb (one
# virtual monitor of MUTTER_MODE pixels at MUTTER_SCALE, default 1024x768 at
# 1), starts the program on it recording to $scn, answers its request box and
# leaves the program's id in $pid.
# mutter draws its monitor into an X window of the Xvfb: the tests type and
# click into that window, as a player's keyboard and mouse would reach mutter.
# Expects $velmora (the program), $out (a folder for logs) and $scn.
source "$(dirname "${BASH_SOURCE[0]}")/e2e_display.sh"

wayland_runtime=$scratch/wayland
mkdir -p "$wayland_runtime"
chmod 700 "$wayland_runtime"
wayland_socket=velmora-test-$$
mutter_log="$out/e2e-$(basename "$0" .sh)-mutter.log"
on_wayland=(env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$wayland_socket" XDG_RUNTIME_DIR="$wayland_runtime")

# mutter wants a session bus of its own; it, the bus and what they start end with the test.
XDG_RUNTIME_DIR=$wayland_runtime MUTTER_DEBUG_DUMMY_MODE_SPECS=${MUTTER_MODE:-1024x768} \
  MUTTER_DEBUG_DUMMY_MONITOR_SCALES=${MUTTER_SCALE:-1} setsid dbus-run-session -- \
  mutter --nested --wayland --no-x11 --wayland-display="$wayland_socket" --sm-disable > "$mutter_log" 2>&1 &
groups+=($!)
wait_until 60 test -S "$wayland_runtime/$wayland_socket" || { cat "$mutter_log"; exit 1; }
mutter_window=$(xwininfo -root -children | awk '/"mutter"/ { print $1; exit }')
[ -n "$mutter_window" ] || { echo "no window of mutter on the X server"; cat "$mutter_log"; exit 1; }
xdotool windowfocus --sync "$mutter_window" 2> /dev/null || true

# press KEY...: keys typed into mutter, which gives them to the window that has its keyboard.
press() { xdotool key --delay 120 "$@"; }

# The protocol's keyboard events in the program's output tell, on a failure, where the keyboard went when.
"${on_wayland[@]}" WAYLAND_DEBUG=client "$velmora" --record "$scn" > "$program_log" 2>&1 &
pid=$!
pids+=($pid)

# The recording's lines: lines, the number of whole lines so far; recorded_after N REGEX: a line after line N matches.
lines() { if [ -f "$scn" ]; then wc -l < "$scn"; else echo 0; fi; }
recorded_after() { [ -f "$scn" ] && awk -v n="$1" -v re="$2" 'NR > n && $0 ~ re { found = 1; exit } END { exit !found }' "$scn"; }

# The request box has mutter's keyboard as it maps.
wait_until 60 eval 'grep -q "set_title(\"お願い\")" "$program_log" || ! kill -0 "$pid" 2> /dev/null' || true
sleep 1
press Return
wait_until 30 recorded_after 0 "^focus gained$" || { echo "the main window never had the keyboard on mutter"; exit 1; }
