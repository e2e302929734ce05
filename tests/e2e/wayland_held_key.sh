#!/usr/bin/env bash
# Left held down on Wayland (a private weston whose keyboard repeats after
# 660 ms, 25 times a second): the window repeats the held key at the
# compositor's delay and rate, as it tells them (repeat_info), not at a delay
# of its own; the recording holds the presses the game received, and replays.
set -euo pipefail
velmora=$1
out=$2
runner=$(dirname "$velmora")/velmora-scenario
scn="$out/e2e-wayland_held_key.scn"
rm -f "$scn" "$out/e2e-wayland_held_key-failed.png"
delay=660
rate=25
source "$(dirname "$0")/../support/e2e_display.sh"
WESTON_INI=$scratch/weston.ini
printf '[keyboard]\nrepeat-delay=%d\nrepeat-rate=%d\n' "$delay" "$rate" > "$WESTON_INI"
velmora_args=(--record "$scn")
source "$(dirname "$0")/../support/e2e_weston.sh"
fail() {
  echo "FAIL: $*"
  screen "$out/e2e-wayland_held_key-failed.png" || true
  echo "screen: $out/e2e-wayland_held_key-failed.png; recording: $scn"
  grep -E "repeat_info" "$program_log" | tail -n 5 || true
  exit 1
}
lines() { if [ -f "$scn" ]; then wc -l < "$scn"; else echo 0; fi; }
recorded_after() { [ -f "$scn" ] && awk -v n="$1" -v re="$2" 'NR > n && $0 ~ re { found = 1; exit } END { exit !found }' "$scn"; }

grep -qE "wl_keyboard@[0-9]+\.repeat_info\($rate, $delay\)" "$program_log" || fail "weston did not tell the repeat of its configuration"
wait_until 60 recorded_after 0 "^expect Form1.menuMode -1$" || fail "no title menu"
sleep 0.5
at=$(lines)
press Down Return
wait_until 15 recorded_after "$at" "^expect Form1.menuMode 0$" || fail "Down, Return did not start a game"
sleep 6
held_from=$(lines)
xdotool keydown Left
sleep 3
xdotool keyup Left
sleep 1
kill "$pid"
for _ in $(seq 100); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done

# The game time of each Left from the recording's waits: the first repeat after the delay, then
# the rate's interval between repeats (a busy machine may lose a few).
tail -n +"$((held_from + 1))" "$scn" | awk -v delay="$delay" -v rate="$rate" '
  /^wait / { t += $2 }
  /^key 37$/ { n++; if (n == 1) first = t; else if (n == 2) second = t; last = t }
  END {
    if (n < 3) { printf "Left held for 3 s gave %d presses\n", n; exit 1 }
    d = second - first
    if (d < delay - 40 || d > delay + 150) { printf "the first repeat came %d ms after the press, not %d\n", d, delay; exit 1 }
    interval = (last - second) / (n - 2)
    if (interval < 1000 / rate * 0.8 || interval > 1000 / rate * 1.3) { printf "repeats every %.1f ms, not %d\n", interval, 1000 / rate; exit 1 }
    printf "Left: %d presses, the first repeat after %d ms, then one every %.1f ms\n", n, d, interval
  }' || fail "the held key does not follow weston's repeat"
"$runner" "$scn" > "$scratch/replay.out" 2>&1 || fail "the replay failed: $(tail -n 5 "$scratch/replay.out")"
