# Sourced by the tests of the real program that look at the screen: waits for
# conditions on windows and pixels, takes screenshots and reads their colours.
# Every wait polls until its condition holds or its time runs out.

# wait_until SECONDS COMMAND...: runs COMMAND until it succeeds.
wait_until() {
  local limit=$(($(date +%s) + $1))
  shift
  until "$@"; do
    if (($(date +%s) >= limit)); then
      echo "timed out waiting for: $*"
      return 1
    fi
    sleep 0.2
  done
}

# window_named REGEX: the id of the visible window of that caption, or nothing.
# A search that gets no answer from the server (seen once on a busy machine)
# counts as nothing found, so that the wait around it polls again.
window_named() { timeout 10 xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n1 || true; }
window_shown() { [ -n "$(window_named "$1")" ]; }
window_gone() { [ -z "$(window_named "$1")" ]; }
# other_window REGEX: the id of a visible window of that caption other than the main window $win.
other_window() { timeout 10 xdotool search --onlyvisible --name "$1" 2> /dev/null | grep -vx "$win" | head -n1 || true; }
other_window_shown() { [ -n "$(other_window "$1")" ]; }
# key_to WIN KEY...: activates the window and types the keys, as a player does.
key_to() {
  xdotool windowactivate --sync "$1" 2> /dev/null || true
  shift
  xdotool key --delay 120 "$@"
}

# client_geometry WIN: sets X, Y (absolute) and W, H of the window's client area.
client_geometry() {
  local info
  info=$(xwininfo -id "$1")
  X=$(awk '/Absolute upper-left X/ {print $NF}' <<< "$info")
  Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<< "$info")
  W=$(awk '/^ *Width:/ {print $NF}' <<< "$info")
  H=$(awk '/^ *Height:/ {print $NF}' <<< "$info")
}

# screen FILE: the whole screen as a PNG.
screen() { import -window root "$1"; }

# lit_fraction FILE X Y W H: the share of pixels in the rectangle that are not near black.
lit_fraction() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace gray -threshold 12% -format '%[fx:mean]' info:
}

# green_fraction FILE X Y W H: the share of pixels in the rectangle that glow green.
green_fraction() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -fx 'g > 0.5 && r < 0.45 ? 1 : 0' -format '%[fx:mean]' info:
}

# pixel FILE X Y: the colour at a point as "r,g,b".
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# at_least VALUE LIMIT: VALUE >= LIMIT as decimals.
# canvas_pixel CX CY: the colour at a point of the main window's canvas (below its menu bar of
# $menu pixels), in a fresh screenshot; canvas_is CX CY R,G,B: that colour is R,G,B.
# CX, CY and $menu are the program's own pixels, which Qt's scale factor $scale (1 unless the
# test sets it) makes that many screen pixels.
canvas_pixel() {
  screen "$scratch/now.png"
  client_geometry "$win"
  pixel "$scratch/now.png" $((X + ${scale:-1} * $1)) $((Y + ${scale:-1} * (menu + $2)))
}
canvas_is() { [ "$(canvas_pixel "$1" "$2")" = "$3" ]; }

at_least() { awk -v v="$1" -v l="$2" 'BEGIN { exit !(v >= l) }'; }

# size_hints WIN: sets MINW MINH MAXW MAXH from the window's size hints (0 where none).
size_hints() {
  local hints
  hints=$(xprop -id "$1" WM_NORMAL_HINTS)
  read -r MINW MINH < <(sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<< "$hints"; echo "0 0")
  read -r MAXW MAXH < <(sed -n 's/.*maximum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<< "$hints"; echo "0 0")
}
