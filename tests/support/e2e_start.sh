# Sourced by the tests of the real program: re-runs the test under Xvfb, starts
# a window manager when the test sets with_window_manager=1, starts the program,
# answers its request box and leaves the main window's id in $win.
# Expects $velmora (the program), $out (a folder for logs) and the test's own arguments;
# the program's own arguments may be given in the array $velmora_args.
source "$(dirname "${BASH_SOURCE[0]}")/e2e_display.sh"

if [ "${with_window_manager:-0}" = 1 ]; then
  # A private openbox: its own configuration, cache and runtime folders.
  mkdir -p "$scratch/config" "$scratch/cache" "$scratch/runtime"
  chmod 700 "$scratch/runtime"
  XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache XDG_RUNTIME_DIR=$scratch/runtime \
    openbox --sm-disable > "$out/e2e-$(basename "$0" .sh)-openbox.log" 2>&1 &
  pids+=($!)
  wait_until 30 eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
fi

"$velmora" ${velmora_args[@]+"${velmora_args[@]}"} > "$program_log" 2>&1 &
pid=$!
pids+=($pid)

# xdotool's own waiting fails when a window goes while it looks: poll instead.
wait_until 30 window_shown "^お願い$"
box=$(window_named "^お願い$")
if [ -n "${before_request_answered:-}" ]; then "$before_request_answered" "$box"; fi
# Without a window manager nobody gives the box the keyboard: give it ourselves.
xdotool windowfocus --sync "$box"
xdotool key Return
wait_until 30 window_shown "^VELMORA$"
win=$(window_named "^VELMORA$")

# recorded_title SCENARIO: waits until the recording has reached the title menu (the intro is over).
recorded_title() { wait_until 60 grep -q "^expect Form1.menuMode -1$" "$1"; }

# end_from_menu_bar: the menu bar's End by keyboard (Alt, Left, Return), its
# confirmation (OK before the default Cancel) and its farewell box.
end_from_menu_bar() {
  xdotool windowfocus --sync "$win"
  xdotool key alt
  xdotool key Left Return
  wait_until 30 window_shown "^終了$"
  xdotool windowfocus --sync "$(window_named "^終了$")"
  xdotool key shift+Tab space
  wait_until 30 other_window_shown "^VELMORA$"
  xdotool windowfocus --sync "$(other_window "^VELMORA$")"
  xdotool key Return
}

# end_from_title_menu: the title menu's END (Up from no entry), its confirmation
# and its farewell box; waits until the program has ended.
end_from_title_menu() {
  xdotool windowfocus --sync "$win"
  xdotool key --delay 200 Up Return
  wait_until 10 window_shown "^終了$"
  xdotool windowfocus --sync "$(window_named "^終了$")"
  xdotool key --delay 150 Tab space
  wait_until 10 other_window_shown "^VELMORA$"
  xdotool windowfocus --sync "$(other_window "^VELMORA$")"
  xdotool key Return
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then echo "the program did not end"; return 1; fi
}
