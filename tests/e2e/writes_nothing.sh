#!/usr/bin/env bash
# With a fresh home folder, no sound server, no session bus and no runtime
# folder named by the session, a start, a game with its music and an exit
# through the menu leave the home folder and the temporary folder as they
# were: neither the program nor its libraries (Qt, the sound libraries, the
# D-Bus that SDL loads, which would start a bus of its own) write there; the
# missing sound output is told once.
set -euo pipefail
real=$1
out=$2
if [ -n "${DISPLAY_STARTED:-}" ]; then
  fresh=$(mktemp -d "$out/e2e-fresh.XXXXXX")
  mkdir -m 700 "$fresh/home" "$fresh/tmp"
  velmora="$fresh/velmora"
  printf '#!/bin/sh\nexec env -u XDG_RUNTIME_DIR -u PULSE_SERVER -u DBUS_SESSION_BUS_ADDRESS HOME="%s" TMPDIR="%s" "%s"\n' \
    "$fresh/home" "$fresh/tmp" "$real" > "$velmora"
  chmod +x "$velmora"
  snapshot() { find "$fresh/home" "$fresh/tmp" -printf '%p %y %s %T@\n' | sort; }
  snapshot > "$fresh/before"
fi
source "$(dirname "$0")/../support/e2e_start.sh"

# The intro and the loading of the tunes, up to the title menu (its dark green panel).
client_geometry "$win"
menu=$((H - 576))
wait_until 60 canvas_is 560 140 0,16,0 || { echo "no title menu"; exit 1; }
xdotool windowfocus --sync "$win"
xdotool key Down Return  # GAME START: the game's tune plays
for key in Left Left space Right Right space Left space; do
  xdotool key "$key"
  sleep 0.3
done
# The menu bar's exit entry, its last, then OK in the confirmation box (Cancel is its
# default) and in the farewell box.
xdotool mousemove --window "$win" 171 9 click 1
wait_until 10 window_shown "^終了$" || { echo "no exit confirmation"; exit 1; }
xdotool windowfocus --sync "$(window_named "^終了$")"
xdotool key shift+Tab space
wait_until 10 other_window_shown "^VELMORA$" || { echo "no farewell box"; exit 1; }
xdotool windowfocus --sync "$(other_window "^VELMORA$")"
xdotool key Return
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  import -window root "$out/e2e-writes-nothing.png"
  echo "the program did not end through the menu: $out/e2e-writes-nothing.png"
  exit 1
fi
snapshot > "$fresh/after"
if ! diff "$fresh/before" "$fresh/after"; then
  echo "files were written (diff above)"
  exit 1
fi
rm -rf "$fresh"
echo "home and temporary folder unchanged"
# With no sound output at all, the game said so, once, and played on.
told=$(grep -c "^VELMORA: no sound output (.*); the game plays on in silence$" "$program_log" || true)
[ "$told" -eq 1 ] || { echo "the lost sound output was told $told times:"; cat "$program_log"; exit 1; }
