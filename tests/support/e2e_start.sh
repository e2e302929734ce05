# Sourced by the tests of the real program: re-runs the test under Xvfb, starts
# a window manager when the test sets with_window_manager=1, starts the program,
# answers its request box and leaves the main window's id in $win.
# Expects $velmora (the program), $out (a folder for logs) and the test's own arguments;
# the program's own arguments may be given in the array $velmora_args.
if [ -z "${DISPLAY_STARTED:-}" ]; then
  exec env DISPLAY_STARTED=1 "$(dirname "${BASH_SOURCE[0]}")/with_display.sh" "$0" "$@"
fi
export LC_ALL=C.UTF-8
# The sanitizer build checks the real program for leaks on its way out, except
# inside the system libraries named in the suppressions.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# An abort (a failed assertion of Qt's, an uncaught exception) prints where it happened.
export ASAN_OPTIONS="handle_abort=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
source "$(dirname "${BASH_SOURCE[0]}")/e2e_screen.sh"
pids=()
scratch=$(mktemp -d)
program_log="$out/e2e-$(basename "$0" .sh).log"
# A failing test shows what the program itself said.
end_test() {
  local status=$?
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$scratch"
  if [ "$status" -ne 0 ] && [ -s "$program_log" ]; then
    echo "--- the program's output ($program_log), its end:"
    tail -n 60 "$program_log"
  fi
}
trap end_test EXIT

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
