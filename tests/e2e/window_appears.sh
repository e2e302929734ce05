#!/usr/bin/env bash
# Starts the real program under Xvfb: answers the request box, sees the main
# window appear with its caption and size, and keeps a screenshot.
set -euo pipefail
velmora=$1
out=$2
if [ -z "${DISPLAY_STARTED:-}" ]; then
  exec env DISPLAY_STARTED=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export LC_ALL=C.UTF-8
"$velmora" > "$out/e2e-velmora.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

# There is no window manager under Xvfb: focus the box ourselves.
box=$(timeout 30 xdotool search --sync --onlyvisible --name "^お願い$" | head -n1)
xdotool windowfocus --sync "$box"
xdotool key Return
win=$(timeout 30 xdotool search --sync --onlyvisible --name "^VELMORA$" | head -n1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$win")"
echo "main window $WIDTH x $HEIGHT"
# 9960 twips wide at 15 twips a pixel, less the window frame: 656 pixels.
[ "$WIDTH" -eq 656 ] || { echo "width $WIDTH, expected 656"; exit 1; }
[ "$HEIGHT" -ge 576 ] || { echo "height $HEIGHT, expected at least 576 below the menu bar"; exit 1; }
import -window root "$out/e2e-main-window.png"
kill -0 $pid
echo "screenshot: $out/e2e-main-window.png"
