#!/usr/bin/env bash
# The main window destroyed by another client (XDestroyWindow, as `xdotool
# windowclose` does) is the window closed through the window system: the
# farewell box, then the program ends with status 0.
set -euo pipefail
velmora=$1
out=$2
scn="$out/e2e-destroyed_window.scn"
rm -f "$scn"
velmora_args=(--record "$scn")
with_window_manager=1
source "$(dirname "$0")/../support/e2e_start.sh"
fail() { echo "$1"; screen "$out/e2e-destroyed_window.png"; exit 1; }

recorded_title "$scn" || fail "no title menu"
xdotool windowclose "$win"
# The farewell box has no title of its own: Qt names it after the program.
wait_until 10 window_shown "^VELMORA$" || fail "no farewell box after the window was destroyed"
screen "$out/e2e-destroyed_window.png"
xdotool windowfocus --sync "$(window_named "^VELMORA$")"
xdotool key Return

status=0
timeout 30 tail --pid=$pid -f /dev/null || fail "the program did not end"
wait $pid || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
grep -q "^close Form1$" "$scn" || fail "the recording holds no close of the main window"
echo "ended after its window was destroyed: $out/e2e-destroyed_window.png"
