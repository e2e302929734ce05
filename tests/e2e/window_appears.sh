#!/usr/bin/env bash
# Starts the real program under Xvfb: answers the request box, sees the main
# window appear with its caption and size, and keeps a screenshot.
set -euo pipefail
velmora=$1
out=$2
source "$(dirname "$0")/../support/e2e_start.sh"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$win")"
echo "main window $WIDTH x $HEIGHT"
# 9960 twips wide at 15 twips a pixel, less the window frame: 656 pixels.
[ "$WIDTH" -eq 656 ] || { echo "width $WIDTH, expected 656"; exit 1; }
[ "$HEIGHT" -ge 576 ] || { echo "height $HEIGHT, expected at least 576 below the menu bar"; exit 1; }
import -window root "$out/e2e-main-window.png"
kill -0 $pid
echo "screenshot: $out/e2e-main-window.png"
