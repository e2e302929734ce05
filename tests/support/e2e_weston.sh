# Sourced by the tests of the real program on Wayland: starts a private weston
# (desktop shell) nested in the test's own Xvfb, starts the program on it,
# answers its request box and leaves the program's id in $pid.
# Wayland has no XTest and weston no protocol to inject input, so the tests
# type and click into weston's own X window, as a player's keyboard and mouse
# would reach weston; where the windows are, weston's debug stream of its
# scene graph tells.
# Expects $velmora (the program), $out (a folder for logs) and the test's own
# arguments; the program's own arguments may be given in the array $velmora_args.
# weston's screen is WESTON_WIDTH x WESTON_HEIGHT (default 1024 x 768); at Qt's
# scale factor QT_SCALE_FACTOR every size in pixels is that many times larger.
# weston reads no configuration, or the file WESTON_INI when it is set.
source "$(dirname "${BASH_SOURCE[0]}")/e2e_display.sh"

# Nothing of the user's: weston's runtime folder (sockets) and configuration are the test's own.
wayland_runtime=$scratch/wayland
mkdir -p "$wayland_runtime" "$scratch/weston-config"
chmod 700 "$wayland_runtime"
wayland_socket=velmora-test-$$
weston_log="$out/e2e-$(basename "$0" .sh)-weston.log"

# "${on_wayland[@]}" COMMAND...: runs COMMAND as a client of the private weston, with no X display
# to fall back to; started in the background, $! is the client's own id.
on_wayland=(env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$wayland_socket" XDG_RUNTIME_DIR="$wayland_runtime")

weston_config=(--no-config)
[ -z "${WESTON_INI:-}" ] || weston_config=(--config="$WESTON_INI")

# weston and the clients it starts itself (its shell's panel and background,
# its keyboard) form a process group of their own that ends with the test.
# --debug opens the debug protocol that weston-debug reads the scene graph through.
XDG_RUNTIME_DIR=$wayland_runtime XDG_CONFIG_HOME=$scratch/weston-config XDG_CONFIG_DIRS=$scratch/weston-config \
  setsid weston --backend=x11-backend.so --use-pixman "${weston_config[@]}" --shell=desktop-shell.so \
  --socket="$wayland_socket" --width="${WESTON_WIDTH:-1024}" --height="${WESTON_HEIGHT:-768}" --debug > "$weston_log" 2>&1 &
groups+=($!)

# toplevels: the top-level windows on weston's screen, topmost first, one a line, tab-separated:
# the client's process id, the title, the window's box "X1 Y1 X2 Y2" and its opaque box ("-" if none).
toplevels() {
  "${on_wayland[@]}" weston-debug scene-graph 2> /dev/null | awk '
    function flush() { if (title != "") print pid "\t" title "\t" box "\t" opaque; title = "" }
    /^\tView / {
      flush()
      if ($0 !~ /top-level window '\''/) next
      match($0, /PID [0-9]+/)
      pid = substr($0, RSTART + 4, RLENGTH - 4)
      t = $0
      sub(/.*top-level window '\''/, "", t)
      sub(/'\''( of [^,]*)?, 0x[0-9a-f]+\):$/, "", t)
      title = t; box = "-"; opaque = "-"
      next
    }
    title != "" && /^\t\tposition: / { l = $0; gsub(/[(),>]/, " ", l); split(l, f, " "); box = f[2] " " f[3] " " f[5] " " f[6] }
    title != "" && /^\t\t\[opaque: / { l = $0; gsub(/[(),>\[\]]/, " ", l); split(l, f, " "); opaque = f[2] " " f[3] " " f[5] " " f[6] }
    END { flush() }'
}

# view TITLE_REGEX [N]: sets VX1 VY1 VX2 VY2 (the box) and OPAQUE of the Nth (default 1st, topmost
# first) top-level window of the program whose title matches; fails when there is none.
view() {
  local line
  line=$(toplevels | awk -F '\t' -v p="$pid" -v re="$1" '$1 == p && $2 ~ re' | sed -n "${2:-1}p")
  [ -n "$line" ] || return 1
  IFS=$'\t' read -r _ _ box OPAQUE <<< "$line"
  read -r VX1 VY1 VX2 VY2 <<< "$box"
}
view_shown() { view "$@" > /dev/null; }
view_gone() { ! view "$@"; }
views_of() { toplevels | awk -F '\t' -v p="$pid" -v re="$1" '$1 == p && $2 ~ re' | wc -l; }

# client_box TITLE_REGEX [N]: sets CX CY CW CH, the client area of one of the program's windows on
# weston's screen: its box less the decoration that Qt draws around it, as measured on the main window.
client_box() {
  view "$@" || return 1
  CX=$((VX1 + deco_left))
  CY=$((VY1 + deco_top))
  CW=$((VX2 - VX1 - deco_left - deco_right))
  CH=$((VY2 - VY1 - deco_top - deco_bottom))
}

# press KEY...: keys typed into weston, which gives them to the window that has its keyboard.
press() { xdotool key --delay 120 "$@"; }
# click_at X Y: a left click at a point of weston's screen.
click_at() { xdotool mousemove $((weston_x + $1)) $((weston_y + $2)) click 1; }

wait_until 30 test -S "$wayland_runtime/$wayland_socket" || { cat "$weston_log"; exit 1; }
# The shell's own client is up once its background shows.
wait_until 30 eval '"${on_wayland[@]}" weston-debug scene-graph 2> /dev/null | grep "background for output" > /dev/null' ||
  { cat "$weston_log"; exit 1; }
weston_window=$(xdotool search --class "^Weston Compositor$" | head -n1)
read -r weston_x weston_y < <(xwininfo -id "$weston_window" |
  awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
# The X keyboard goes to weston's window, and so to weston's seat.
xdotool windowfocus --sync "$weston_window"
# weston follows the X pointer from where it enters weston's window. A pointer that was inside
# already when the window was made never entered it: weston keeps its own in its screen's corner,
# on the panel's launcher, and every click there starts a terminal. Out and back in again.
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
xdotool mousemove $((screen_w - 1)) $((screen_h - 1)) sleep 0.2 mousemove $((weston_x + 200)) $((weston_y + 200)) sleep 0.2

# With the sanitizers the program keeps its libraries loaded to its end (tests/support/keep_loaded.cpp):
# the leak check would otherwise blame it for what Mesa's driver, unloaded by then, held. The sanitizer's
# own library must come first among those preloaded.
preload=()
asan=$(ldd "$velmora" | awk '/libasan/ { print $3 }')
[ -z "$asan" ] || preload=(LD_PRELOAD="$asan $out/lib/keep-loaded.so")
# The protocol's keyboard events in the program's output tell, on a failure, where the keyboard went when.
"${on_wayland[@]}" ${preload[@]+"${preload[@]}"} WAYLAND_DEBUG=client "$velmora" ${velmora_args[@]+"${velmora_args[@]}"} > "$program_log" 2>&1 &
pid=$!
pids+=($pid)

# A box weston has mapped has its keyboard already: weston gives a new window the keyboard as it maps it.
wait_until 30 eval 'view_shown "^お願い$" || ! kill -0 "$pid" 2> /dev/null' || true
view_shown "^お願い$" || { echo "no request box on weston"; exit 1; }
sleep 0.5
press Return
wait_until 30 view_shown "^VELMORA$" || { echo "no main window on weston"; exit 1; }
# Qt's decoration around the main window: its client area is 656 pixels wide, at scale 1.
scale=${QT_SCALE_FACTOR:-1}
wait_until 10 eval 'view "^VELMORA$" && [ "$OPAQUE" != - ]' || { echo "the main window has no opaque area"; exit 1; }
read -r ox1 oy1 ox2 oy2 <<< "$OPAQUE"
deco_left=$((ox1 - VX1))
deco_top=$((oy1 - VY1))
deco_right=$((VX2 - ox2))
deco_bottom=$((VY2 - oy2))
((ox2 - ox1 == 656 * scale)) || { echo "the main window's client area is $((ox2 - ox1)) pixels wide, not $((656 * scale))"; exit 1; }
