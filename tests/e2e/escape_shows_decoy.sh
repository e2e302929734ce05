#!/usr/bin/env bash
# A real Esc key in the real window: the emergency hide replaces the game with
# the decoy database window, at once, even during the intro.
set -euo pipefail
velmora=$1
out=$2
if [ -z "${DISPLAY_STARTED:-}" ]; then
  exec env DISPLAY_STARTED=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export LC_ALL=C.UTF-8
"$velmora" > "$out/e2e-escape.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

box=$(timeout 30 xdotool search --sync --onlyvisible --name "^お願い$" | head -n1)
xdotool windowfocus --sync "$box"
xdotool key Return
win=$(timeout 30 xdotool search --sync --onlyvisible --name "^VELMORA$" | head -n1)
xdotool windowfocus --sync "$win"
xdotool key Escape
timeout 10 xdotool search --sync --onlyvisible --name "^Dobrix - " > /dev/null
if xdotool search --onlyvisible --name "^VELMORA$" > /dev/null; then
  echo "the main window is still shown"
  exit 1
fi
import -window root "$out/e2e-decoy.png"
echo "decoy shown: $out/e2e-decoy.png"
