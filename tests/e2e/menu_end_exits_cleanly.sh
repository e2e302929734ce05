#!/usr/bin/env bash
# Ends the real program as a user does, through the menu (End, then OK, then
# the farewell box): it must leave with status 0 and without any report of the
# sanitizers, leaks included.
set -euo pipefail
velmora=$1
out=$2
source "$(dirname "$0")/../support/e2e_start.sh"

# The menu bar by keyboard: Alt opens it, Left wraps to its last entry, End.
xdotool windowfocus --sync "$win"
xdotool key alt
xdotool key Left Return
confirm=$(timeout 30 xdotool search --sync --onlyvisible --name "^終了$" | head -n1)
xdotool windowfocus --sync "$confirm"
# Cancel is the default: the button before it is OK.
xdotool key shift+Tab space
# The farewell box has no title of its own: the other window named VELMORA.
wait_until 30 other_window_shown "^VELMORA$" || { echo "no farewell box"; exit 1; }
farewell=$(other_window "^VELMORA$")
xdotool windowfocus --sync "$farewell"
xdotool key Return

status=0
timeout 60 tail --pid=$pid -f /dev/null || { echo "the program did not end"; exit 1; }
wait $pid || status=$?
trap - EXIT
if grep -E "Sanitizer|runtime error" "$program_log"; then
  echo "sanitizer report in $program_log"
  exit 1
fi
[ "$status" -eq 0 ] || { echo "exit status $status"; cat "$program_log"; exit 1; }
echo "ended through the menu with status 0"
