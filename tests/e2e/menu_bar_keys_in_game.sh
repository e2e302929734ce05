#!/usr/bin/env bash
# The menu bar worked from the keyboard in a running game, as on the title:
# Alt (or F10) lights the first menu, Left goes round to "終了", Return asks
# for the exit. The game's clock hands the keyboard to its window every
# second; the menu bar, part of that window, keeps it. Neither F10, Left nor
# Return reaches the game meanwhile, and once the box is answered the game's
# keys are its own again.
set -euo pipefail
velmora=$1
out=$2
scn="$out/e2e-menu_bar_keys.scn"
rm -f "$scn"
velmora_args=(--record "$scn")
with_window_manager=1
source "$(dirname "$0")/../support/e2e_start.sh"
shot="$out/e2e-menu_bar_keys.png"
fail() { echo "$1"; screen "$shot"; exit 1; }

client_geometry "$win"
menu=$((H - 576))
recorded_title "$scn" || fail "no title menu"
sleep 0.5
key_to "$win" Down Return
wait_until 10 eval '[ "$(grep -c "^expect Form1.menuMode 0$" "$scn")" -ge 2 ]' || fail "no game"
# Past the first ticks of the clock, which each give the window the keyboard.
sleep 2.5

# lit_entries: the share of the menu bar's pixels in the desktop's selection blue.
lit_entries() {
  screen "$scratch/bar.png"
  convert "$scratch/bar.png" -crop "${W}x${menu}+${X}+${Y}" +repage -fx 'b > 0.6 && r < 0.35 ? 1 : 0' -format '%[fx:mean]' info:
}
# recorded_since LINE: the keys the game got after the first LINE lines of the recording.
recorded_since() { tail -n "+$(($1 + 1))" "$scn" | grep "^key " || true; }

for opener in alt F10; do
  at_least "$(lit_entries)" 0.01 && fail "an entry is lit before $opener"
  before=$(wc -l < "$scn")
  xdotool key "$opener"
  wait_until 5 eval 'at_least "$(lit_entries)" 0.01' || fail "$opener lit no entry of the menu bar"
  sleep 1.5
  xdotool key Left
  sleep 1.2
  at_least "$(lit_entries)" 0.01 || fail "the menu bar opened by $opener lost its lit entry"
  screen "$shot"
  xdotool key Return
  wait_until 5 window_shown "^終了$" || fail "$opener, Left, Return did not ask for the exit"
  if recorded_since "$before" | grep -qE "^key (37|13|121)$"; then
    fail "the game got the menu bar's keys after $opener: $(recorded_since "$before" | tr '\n' ' ')"
  fi

  # Cancel: the game goes on, and Left is the ship's again.
  xdotool windowfocus --sync "$(window_named "^終了$")"
  xdotool key Escape
  wait_until 5 window_gone "^終了$" || fail "the exit box stays"
  before=$(wc -l < "$scn")
  key_to "$win" Left
  wait_until 5 eval 'recorded_since "$before" | grep -q "^key 37$"' || fail "Left no longer reaches the game after $opener"
  sleep 1.2
done
echo "Alt or F10, Left, Return in a game asked for the exit: $shot"
