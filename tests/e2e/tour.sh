#!/usr/bin/env bash
# A tour of the whole game in the real window under a window manager, as a new
# player would take it: every screen is kept as tour/NN-name.png in the build
# folder for a person to review, and each step checks the window's geometry and
# that the screen shows content where it should.
# A test that sets scale=N (and QT_SCALE_FACTOR=N, on a screen large enough)
# before sourcing this file takes the same tour at that scale: every size and
# place below is in the program's own pixels, N screen pixels each.
set -euo pipefail
velmora=$1
out=$2
scale=${scale:-1}
if ((scale == 1)); then tour=$out/tour; else tour=$out/tour-scale$scale; fi
with_window_manager=1
before_request_answered=request_box
n=0

# shot NAME: the whole screen as the tour's next picture; its path in $shot.
shot() {
  shot=$(printf '%s/%02d-%s.png' "$tour" "$n" "$1")
  n=$((n + 1))
  screen "$shot"
  echo "tour: $shot"
}

fail() {
  echo "FAIL: $*"
  exit 1
}

# expect_client WIN NAME W H: the client area is W x H pixels.
expect_client() {
  client_geometry "$1"
  [ "$W" -eq $((scale * $3)) ] && [ "$H" -eq $((scale * $4)) ] ||
    fail "$2: client $W x $H screen pixels, expected $3 x $4 at scale $scale"
}

# expect_fixed WIN NAME: the window manager may not resize it (minimum = maximum = its size).
expect_fixed() {
  client_geometry "$1"
  size_hints "$1"
  [ "$MINW" -eq "$W" ] && [ "$MAXW" -eq "$W" ] && [ "$MINH" -eq "$H" ] && [ "$MAXH" -eq "$H" ] ||
    fail "$2: size hints $MINW x $MINH to $MAXW x $MAXH for a fixed $W x $H window"
}

# lit_in FILE X Y W H: the lit share of a rectangle of the client area whose screen corner is $X, $Y.
lit_in() {
  lit_fraction "$1" $((X + scale * $2)) $((Y + scale * $3)) $((scale * $4)) $((scale * $5))
}

# expect_lit NAME X Y W H SHARE: at least SHARE of the rectangle (client coordinates of $win_checked) is lit.
expect_lit() {
  local share
  share=$(lit_in "$shot" "${@:2:4}")
  at_least "$share" "$6" || fail "$1: lit share $share below $6"
}

expect_dark() {
  local share
  share=$(lit_in "$shot" "${@:2:4}")
  at_least "$6" "$share" || fail "$1: lit share $share above $6"
}

# expect_no_green NAME X Y W H: nothing in the rectangle (client coordinates) glows green.
expect_no_green() {
  local share
  share=$(green_fraction "$shot" $((X + scale * $2)) $((Y + scale * $3)) $((scale * $4)) $((scale * $5)))
  at_least 0.002 "$share" || fail "$1: green share $share"
}

# lit_fraction_now CX CY W H: the lit share of a rectangle of the canvas, in a fresh screenshot.
lit_fraction_now() {
  screen "$scratch/now.png"
  client_geometry "$win"
  lit_in "$scratch/now.png" "$1" $((menu + $2)) "$3" "$4"
}
# canvas_glows CX CY W H: a rectangle of the canvas glows green somewhere, in a fresh screenshot.
canvas_glows() {
  screen "$scratch/now.png"
  client_geometry "$win"
  at_least "$(green_fraction "$scratch/now.png" $((X + scale * $1)) $((Y + scale * (menu + $2))) \
    $((scale * $3)) $((scale * $4)))" 0.01
}

# click_in WIN X Y: a left click at a point of a window's client area.
click_in() {
  xdotool mousemove --window "$1" $((scale * $2)) $((scale * $3)) click 1
}
# click_canvas CX CY: a left click on the main window's canvas.
click_canvas() { click_in "$win" "$1" $((menu + $2)); }

active_is() { [ "$(xdotool getactivewindow 2> /dev/null)" = "$1" ]; }

request_box() {
  mkdir -p "$tour"
  rm -f "$tour"/*.png
  wait_until 20 active_is "$1" || fail "the request box does not take the keyboard"
  shot request-box
}

source "$(dirname "$0")/../support/e2e_start.sh"

# The main window: 9960 x 9330 twips, 656 x 576 pixels below its menu bar.
client_geometry "$win"
menu=$((H / scale - 576))
((menu >= 15 && menu <= 40)) || fail "main window: $W x $H screen pixels leave a menu bar of $menu pixels"
expect_client "$win" "main window" 656 $((576 + menu))

shot intro
expect_lit intro 0 "$menu" 656 490 0.0001

# The picture show, then the music lamps lighting up, then the title menu with its cockpit.
wait_until 20 eval '(( $(canvas_pixel 330 480 | tr , " " | awk "{print \$1+\$2+\$3}") > 60 ))' || fail "no picture show"
shot picture-show
wait_until 20 canvas_glows 60 300 540 40 || fail "no lamp lit while loading"
shot loading
wait_until 20 canvas_is 560 140 0,16,0 || fail "no title menu"
sleep 0.5
shot title
client_geometry "$win"
expect_lit "title: playfield" 0 "$menu" 512 360 0.02
expect_lit "title: cockpit" 512 "$menu" 144 416 0.03
expect_lit "title: log" 0 $((menu + 490)) 656 70 0.01

# A game: the cockpit turns to its game look; moves and a shot.
key_to "$win" Down Return
wait_until 10 canvas_is 560 10 32,32,32 || fail "the game did not start"
key_to "$win" Left Left Up Up space
sleep 0.3
shot game
expect_lit "game: playfield" 0 "$menu" 512 360 0.005

# Pause and resume (F8).
key_to "$win" F8
wait_until 5 eval '(( $(lit_fraction_now 144 168 210 40 | awk "{print int(\$1*100)}") > 10 ))' || fail "no pause picture"
shot pause
key_to "$win" F8
wait_until 5 eval '(( $(lit_fraction_now 144 168 210 40 | awk "{print int(\$1*100)}") < 10 ))' || fail "the pause picture stays"

# Leaving the game from its menu runs the game-over sequence into the score board.
click_in "$win" 30 $((menu / 2))
sleep 0.5
xdotool key --delay 150 Down Down Return
wait_until 20 eval '(( $(lit_fraction_now 350 372 110 26 | awk "{print int(\$1*100)}") > 10 ))' || fail "no score board"
sleep 1
shot score-board
click_canvas 404 384
wait_until 10 canvas_is 560 10 0,0,0 || fail "the score board did not lead back to the title"

# Machine select: ten buttons in the game's look; choose Tarn.
# The first button's face is &H00404040 while the screen is open.
click_canvas 215 264
wait_until 10 canvas_is 22 158 64,64,64 || fail "no machine buttons in the game's look"
shot machine-select
click_canvas 348 244
wait_until 10 eval '! canvas_is 22 158 64,64,64' || fail "the machine buttons stay"
shot machine-chosen

# The settings dialog: a fixed window just large enough for its buttons above its status bar.
click_canvas 215 288
wait_until 10 window_shown "^動作設定画面" || fail "no settings dialog"
settings=$(window_named "^動作設定画面")
sleep 0.5
shot settings
expect_client "$settings" "settings dialog" 585 465
expect_fixed "$settings" "settings dialog"
click_in "$settings" 500 428
wait_until 5 window_gone "^動作設定画面" || fail "the settings dialog stays"

# The version window: its declared size, fixed, the name rising from below from the first frame.
click_canvas 215 312
wait_until 10 window_shown "^バージョン情報$" || fail "no version window"
version=$(window_named "^バージョン情報$")
shot version-opening
expect_client "$version" "version window" 403 268
expect_fixed "$version" "version window"
client_geometry "$version"
read -r screen_w screen_h < <(xwininfo -root | awk '/^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print w, h}')
((2 * X + W > screen_w - 60 && 2 * X + W < screen_w + 60 && 2 * Y + H > screen_h - 60 && 2 * Y + H < screen_h + 60)) ||
  fail "the version window is not centred on the $screen_w x $screen_h screen: $W x $H at $X, $Y"
xprop -id "$version" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the version window is in the task bar"
# The window asks for neither minimise nor maximise (Motif functions without 0x8 and 0x10);
# openbox keeps its own minimise button whatever a window asks, but can neither resize nor maximise it.
read -r _ _ functions _ <<< "$(xprop -id "$version" _MOTIF_WM_HINTS | tr -d ,)"
(((functions & 0x18) == 0)) || fail "the version window asks for minimise or maximise: functions $functions"
actions=$(xprop -id "$version" _NET_WM_ALLOWED_ACTIONS)
grep -q -e _RESIZE -e _MAXIMIZE <<< "$actions" && fail "the version window can be resized or maximised: $actions"
# The icon and the name rise into the lower half within the first seconds.
version_lower_half_lit() {
  screen "$scratch/now.png"
  client_geometry "$version"
  at_least "$(lit_in "$scratch/now.png" 80 160 260 100)" 0.02
}
wait_until 10 version_lower_half_lit || fail "nothing rises in the version window"
shot version-rising
# >>MORE>> is ready when its box turns green (tick 100).
version_box_green() {
  screen "$scratch/now.png"
  client_geometry "$version"
  local r g b
  IFS=, read -r r g b <<< "$(pixel "$scratch/now.png" $((X + scale * 368)) $((Y + scale * 24)))"
  ((g > 200 && r < 60))
}
wait_until 30 version_box_green || fail ">>MORE>> never became ready"
shot version-credits
# The icon has risen to its place beside the name, 88, 11, and shows at its own 32 pixels: lit in
# that box, dark in the gap before the name's first letter at 128 and below the box, and none of
# its green in the grey name. A picture cached for another ratio and shown at this one would come
# out twice as large: over the name, and trailing below where it rose.
client_geometry "$version"
expect_lit "version: icon" 88 11 32 32 0.2
expect_lit "version: name" 128 11 100 32 0.1
expect_dark "version: right of the icon" 121 12 6 30 0.02
expect_dark "version: below the icon" 89 45 30 4 0.02
expect_no_green "version: the name" 121 11 110 33
click_in "$version" 369 36
wait_until 10 eval 'client_geometry "$version"; [ "$W" -eq $((scale * 668)) ]' || fail "MORE did not widen the version window"
# The resolution, the last value, shows at the end of the reveal.
version_resolution_shown() {
  screen "$scratch/now.png"
  client_geometry "$version"
  at_least "$(lit_in "$scratch/now.png" 480 230 175 16)" 0.05
}
wait_until 15 version_resolution_shown || fail "the system information did not show"
shot version-more
expect_client "$version" "version window after MORE" 668 268
expect_fixed "$version" "version window after MORE"
expect_lit "version: system information" 420 10 240 240 0.02
key_to "$version" alt+F4
wait_until 5 window_gone "^バージョン情報$" || fail "the version window stays"

# The emergency hide: the decoy replaces the game; its return icon brings the game back.
key_to "$win" Escape
wait_until 10 window_shown "^Dobrix - " || fail "no decoy"
decoy=$(window_named "^Dobrix - ")
window_gone "^VELMORA$" || fail "the main window is still shown"
sleep 0.5
shot decoy
client_geometry "$decoy"
decoy_menu=$((H / scale - 497))
((decoy_menu >= 15 && decoy_menu <= 40)) || fail "decoy: $W x $H screen pixels leave a menu bar of $decoy_menu pixels"
expect_client "$decoy" "decoy" 684 $((497 + decoy_menu))
# The return icon shows whole in its panel (41 pixels at 632, 432 of the canvas, inside a border of
# 2): its 32 pixels lit from the panel's inner corner, its right edge among them, and the panel's
# black beyond them on the right and below, where an icon drawn too large would be cut off.
expect_lit "decoy: return icon" 634 $((decoy_menu + 434)) 32 32 0.2
expect_lit "decoy: return icon's right edge" 662 $((decoy_menu + 434)) 4 32 0.3
expect_dark "decoy: right of the return icon" 667 $((decoy_menu + 436)) 3 28 0.02
expect_dark "decoy: below the return icon" 636 $((decoy_menu + 467)) 28 3 0.02
click_in "$decoy" 652 $((decoy_menu + 452))
wait_until 10 window_shown "^VELMORA$" || fail "the game did not come back"
window_gone "^Dobrix - " || fail "the decoy stays"
sleep 0.5
shot back-from-decoy

# The exit confirmation: modal, with the keyboard, Cancel by default (Enter and Esc keep the game).
exit_box() {
  # The menu bar's last entry "終了" is a command of its own.
  xdotool windowactivate --sync "$win" 2> /dev/null || true
  click_in "$win" 172 $((menu / 2))
  wait_until 10 window_shown "^終了$" || fail "no exit confirmation"
  box=$(window_named "^終了$")
  wait_until 10 active_is "$box" || fail "the exit confirmation does not take the keyboard"
}
exit_box
shot exit-confirmation
xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "the exit confirmation is not modal"
xprop -id "$box" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$win")" || fail "the exit confirmation does not belong to the main window"
xdotool key Return
wait_until 5 window_gone "^終了$" || fail "Enter left the exit confirmation open"
sleep 0.5
kill -0 "$pid" || fail "Enter on the exit confirmation ended the program"
exit_box
xdotool key Escape
wait_until 5 window_gone "^終了$" || fail "Esc left the exit confirmation open"
sleep 0.5
kill -0 "$pid" || fail "Esc on the exit confirmation ended the program"
# OK ends the program after the farewell.
exit_box
xdotool key shift+Tab space
wait_until 10 window_shown "^VELMORA$" || true
wait_until 10 other_window_shown "^VELMORA$" || fail "no farewell box"
farewell=$(other_window "^VELMORA$")
shot farewell
xdotool windowactivate --sync "$farewell" 2> /dev/null || true
xdotool key Return
wait_until 10 eval '! kill -0 "$pid" 2> /dev/null' || fail "the program did not end"
echo "tour complete: $n screens in $tour"
