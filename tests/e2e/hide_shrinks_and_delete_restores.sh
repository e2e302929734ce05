#!/usr/bin/env bash
# The emergency hide without the decoy ("しない" in the settings): an untitled
# box, then the main window as small as the window system allows, still
# mapped, known to the window manager and holding the keyboard, so that a
# real Delete press brings it back. Nothing a window manager or task bar reads
# names the game meanwhile: no title, no icon title, no icon, no application
# (WM_CLASS, which a task bar maps to the game's desktop entry).
set -euo pipefail
velmora=$1
out=$2
with_window_manager=1
# The program's own icon, as Qt gives it to a window without one: the request box's.
icon_of() { xprop -id "$1" -notype _NET_WM_ICON; }
remember_program_icon() { program_icon=$(icon_of "$1"); }
before_request_answered=remember_program_icon
source "$(dirname "$0")/../support/e2e_start.sh"
fail() { echo "$1"; screen "$out/e2e-hide_shrinks.png"; exit 1; }
# carries PROPERTY: the main window's PROPERTY is there and not empty.
carries() { xprop -id "$win" "$1" | head -n1 | grep -qv -e "not found" -e '= ""$' -e '= $'; }
window_icon=$(icon_of "$win")
window_class=$(xprop -id "$win" WM_CLASS)
grep -qi velmora <<< "$window_class" || fail "the main window does not name its application: $window_class"
grep -q "Icon (" <<< "$program_icon" || fail "the request box has no icon to compare with"

client_geometry "$win"
menu=$((H - 576))
wait_until 30 canvas_is 560 140 0,16,0 || fail "no title menu"
sleep 0.5
key_to "$win" Down Down Down Down Return
wait_until 10 window_shown "^動作設定画面" || fail "no settings dialog"
settings=$(window_named "^動作設定画面")
sleep 0.5
client_geometry "$settings"
# "しない" under the decoy's frame, then "戻る (OK)".
xdotool mousemove $((X + 455)) $((Y + 104)) click 1
sleep 0.3
xdotool mousemove $((X + 514)) $((Y + 428)) click 1
wait_until 5 window_gone "^動作設定画面" || fail "the settings dialog stays"

key_to "$win" Escape
# Untitled to the eye: Qt would otherwise name the box after the program.
wait_until 10 window_shown "^ $" || fail "no untitled box"
box=$(window_named "^ $")
xdotool windowfocus --sync "$box"
xdotool key Return
wait_until 5 window_gone "^ $" || fail "the box stays"
sleep 0.5
screen "$out/e2e-hide_shrinks.png"
xwininfo -id "$win" | grep -q "Map State: IsViewable" || fail "the shrunk window is not mapped"
xprop -root _NET_CLIENT_LIST | grep -qi "$(printf '0x%x' "$win")" || fail "the window manager lost the shrunk window"
wait_until 5 eval '[ "$(xdotool getwindowfocus)" = "$win" ]' || fail "the shrunk window lost the keyboard"
for p in WM_NAME _NET_WM_NAME WM_ICON_NAME _NET_WM_ICON_NAME; do
  if carries "$p"; then fail "the shrunk window still carries $(xprop -id "$win" "$p")"; fi
done
# No icon of the program's; openbox puts its own plain window picture on a window without one.
shrunk_icon=$(icon_of "$win")
if [ "$shrunk_icon" = "$program_icon" ] || [ "$shrunk_icon" = "$window_icon" ]; then
  fail "the shrunk window still carries the program's icon"
fi
if xprop -id "$win" WM_CLASS | grep -qi velmora; then fail "the shrunk window still names the game: $(xprop -id "$win" WM_CLASS)"; fi

# A player's Delete, through the keyboard: the size correction box, then the standard size.
xdotool key Delete
wait_until 10 window_shown "^\[VELMO\] ゲーム画面サイズ修正$" || fail "Delete did not reach the shrunk window"
xdotool windowfocus --sync "$(window_named "^\[VELMO\] ゲーム画面サイズ修正$")"
xdotool key Return
wait_until 5 eval 'client_geometry "$win"; [ "$W" -eq 656 ]' || fail "the window did not come back"
for p in WM_NAME _NET_WM_NAME; do
  xprop -id "$win" "$p" | grep -q '= "VELMORA"$' || fail "no name back: $(xprop -id "$win" "$p")"
done
[ "$(icon_of "$win")" = "$window_icon" ] || fail "no icon back"
[ "$(xprop -id "$win" WM_CLASS)" = "$window_class" ] || fail "no application back: $(xprop -id "$win" WM_CLASS)"
echo "shrunk, then restored by Delete: $out/e2e-hide_shrinks.png"
