#!/usr/bin/env bash
# The real program started from a folder whose name is not valid UTF-8: the
# decoy lists that folder, as well as text can show it, and the game lives on.
set -euo pipefail
program=$1
out=$2
if [ -z "${DISPLAY_STARTED:-}" ]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  folder="$tmp/"$'\xff\xfe velmora'
  mkdir "$folder"
  cp "$program" "$(dirname "$program")"/MIDI0[1-6].MID "$folder/"
  DISPLAY_STARTED=1 "$(dirname "$0")/../support/with_display.sh" "$0" "$folder/$(basename "$program")" "$out"
  exit
fi
velmora=$program
source "$(dirname "$0")/../support/e2e_start.sh"
xdotool windowfocus --sync "$win"
xdotool key Escape
timeout 10 xdotool search --sync --onlyvisible --name "^Dobrix - " > /dev/null
sleep 1
import -window root "$out/e2e-odd-folder-decoy.png"
kill -0 $pid || { echo "the program ended"; exit 1; }
echo "decoy of an odd folder: $out/e2e-odd-folder-decoy.png"
