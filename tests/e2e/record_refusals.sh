#!/usr/bin/env bash
# --record never destroys anything: a file that is already there (a player's
# notes, a FIFO) or a missing folder is refused with the reason, exit status 2
# and no window; a second copy started with the same file leaves the first
# copy's recording whole, and it replays. The command line names an option
# it does not know as it was given, and a file name is taken as its bytes.
set -euo pipefail
velmora=$1
out=$2
runner=$(dirname "$velmora")/velmora-scenario
source "$(dirname "$0")/../support/e2e_display.sh"
source "$(dirname "$0")/../support/e2e_screen.sh"

refused() {  # refused FILE REASON
  local status=0
  timeout 20 "$velmora" --record "$1" > /dev/null 2> "$scratch/err" || status=$?
  [ "$status" = 2 ] || { echo "--record $1: exit status $status, not 2"; cat "$scratch/err"; exit 1; }
  grep -qF "velmora: cannot record to $1: $2" "$scratch/err" || { echo "--record $1 said:"; cat "$scratch/err"; exit 1; }
  if window_shown "^お願い$"; then echo "--record $1 showed a window"; exit 1; fi
}
echo "my notes" > "$scratch/notes.txt"
refused "$scratch/notes.txt" "it already exists; remove it or choose another name"
[ "$(cat "$scratch/notes.txt")" = "my notes" ] || { echo "the notes were changed"; exit 1; }
mkfifo "$scratch/pipe"
refused "$scratch/pipe" "it already exists"
refused "$scratch/no such folder/x.scn" "no such folder"
# The command line's own errors name the option as it was given.
said() {  # said TEXT ARGUMENT...: the program refuses the arguments with status 2, saying TEXT
  local text=$1 status=0
  shift
  timeout 20 "$velmora" "$@" > /dev/null 2> "$scratch/err" || status=$?
  [ "$status" = 2 ] && grep -qxF "velmora: $text" "$scratch/err" || { echo "$* said ($status):"; cat "$scratch/err"; exit 1; }
}
said "unknown option '-platform'" -platform offscreen
said "unknown option '--colour'" --colour=green
said "--record needs the name of a file to record to" --record=

# The first copy records; a second one started with the same file is refused as a copy.
# A name that is no text is taken as its bytes.
scn="$scratch/session-"$'\xff\xfe'".scn"
velmora_args=(--record "$scn")
source "$(dirname "$0")/../support/e2e_start.sh"
"$velmora" --record "$scn" > /dev/null 2> "$scratch/second.err" &
second=$!
pids+=($second)
wait_until 20 grep -q "another copy is running" "$scratch/second.err"
sleep 1
kill "$second" 2>/dev/null || true
head -c 20 "$scn" | grep -q "^# A session" || { echo "the recording's start was overwritten"; head -c 80 "$scn" | od -c | head; exit 1; }

# The first copy goes on to its end: the title menu's END and its two boxes.
recorded_title "$scn"
end_from_title_menu
[ -f "$scn" ] || { echo "no file of the name given:"; ls "$scratch" | od -c | head; exit 1; }
"$runner" "$scn" > "$scratch/replay.txt" || { echo "the first copy's recording does not replay:"; cat "$scratch/replay.txt"; exit 1; }
echo "refusals as expected; the first copy's recording replays"
