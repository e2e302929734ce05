# Sourced by the tests of the real program, whatever window system they run it
# on: re-runs the test under Xvfb, sets up the sanitizers' options, the screen
# helpers and a scratch folder, and ends what the test started when it ends.
# Expects $out (a folder for logs). Processes put in $pids are ended; process
# groups put in $groups are ended whole and waited for, so that none of their
# processes outlives the test.
# Sourced once: a test that checks something before it starts the program sources this first.
[ -z "${E2E_DISPLAY_READY:-}" ] || return 0
E2E_DISPLAY_READY=1
if [ -z "${DISPLAY_STARTED:-}" ]; then
  exec env DISPLAY_STARTED=1 "$(dirname "${BASH_SOURCE[0]}")/with_display.sh" "$0" "$@"
fi
export LC_ALL=C.UTF-8
# A test has no session bus. Without an address, a library the program uses would start one of its own
# (D-Bus autolaunch): a forked helper that, forked from the sanitizer build's threads, can hang before its
# exec, outlive the test and hold the program's single-instance name, so that every later test's program
# finds "another copy running".
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-disabled:}"
# The sanitizer build checks the real program for leaks on its way out, except
# inside the system libraries named in the suppressions.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# An abort (a failed assertion of Qt's, an uncaught exception) prints where it happened.
export ASAN_OPTIONS="handle_abort=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
source "$(dirname "${BASH_SOURCE[0]}")/e2e_screen.sh"
pids=()
groups=()
scratch=$(mktemp -d)
program_log="$out/e2e-$(basename "$0" .sh).log"

# focus_changes FROM [TO]: the focus lines of the recording $scn after line FROM, up to line TO (default:
# its end), on one line.
focus_changes() { sed -n "$(($1 + 1)),${2:-\$}p" "$scn" | grep -E "^focus (lost|gained)$" | tr '\n' ' ' || true; }
# keyboard_away: for a person reading a Wayland session's output, how long (ms) the compositor kept the
# keyboard from the program each time, from the program's protocol log (WAYLAND_DEBUG).
keyboard_away() {
  echo "keyboard away from the program (ms): $(awk '
    function stamp() { match($0, /[0-9]+\.[0-9]+/); return substr($0, RSTART, RLENGTH) + 0 }
    /wl_keyboard@[0-9]+\.leave/ { t = stamp() }
    /wl_keyboard@[0-9]+\.enter/ && t { printf "%d ", stamp() - t; t = 0 }' "$program_log")"
}

# ended_cleanly: waits for the program ($pid) to end; fails when it ended with a status other than 0 or
# left a sanitizer report in its output.
ended_cleanly() {
  local status=0
  wait "$pid" || status=$?
  if grep -E "Sanitizer|runtime error" "$program_log"; then echo "sanitizer report in $program_log"; return 1; fi
  [ "$status" -eq 0 ] || { echo "the program's exit status: $status"; return 1; }
}

# group_alive GROUP: a process of that group is still running (not merely waiting to be reaped).
group_alive() { ps -e -o pgid=,stat= | awk -v g="$1" '$1 == g && $2 !~ /^Z/ { found = 1 } END { exit !found }'; }
# alive PID: that process is still running (not merely waiting to be reaped).
alive() { ps -o stat= -p "$1" | grep -qv '^Z'; }

# A failing test shows what the program itself said.
end_test() {
  local status=$?
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  # Each is gone before the test is: a program still on its way out (its memory handed back, slowly on a
  # busy machine) holds the single-instance name, and the next test's program would start as a second copy.
  for p in "${pids[@]}"; do
    for _ in $(seq 100); do alive "$p" || break; sleep 0.1; done
    kill -KILL "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  for g in "${groups[@]}"; do
    kill -- "-$g" 2>/dev/null || true
    for _ in $(seq 50); do group_alive "$g" || break; sleep 0.1; done
    kill -KILL -- "-$g" 2>/dev/null || true
    wait "$g" 2>/dev/null || true
  done
  rm -rf "$scratch"
  if [ "$status" -ne 0 ] && [ -s "$program_log" ]; then
    echo "--- the program's output ($program_log), its end:"
    tail -n 60 "$program_log"
  fi
}
trap end_test EXIT
