#!/usr/bin/env bash
# What the music costs the real program under Xvfb, with a private PulseAudio
# server against the same start with no sound device (an empty runtime folder):
# the CPU seconds of the first SECONDS after exec (the request box answered at
# once), the proportional set size (PSS) on the title at that moment, and then
# the CPU of SECONDS of a game with its music (no keys pressed). With "stuck",
# the same through the server with MIDI02.MID replaced by a tune whose one note
# never stops (a copy of the program's folder): its resident memory and CPU
# seconds after 60 s and after LONG seconds, against the usual tunes'.
#
# Usage: bench/music_cost.sh [PROGRAM] [RUNS] [SECONDS] [LONG]
#   defaults: build/bench/bin/velmora (a Release build), 3 runs, 30 s, 180 s (0: no stuck-note runs)
# Prints one line per run, then min / median / max of each figure.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
velmora=$(realpath "${1:-$here/build/bench/bin/velmora}")
runs=${2:-3}
phase=${3:-30}
long=${4:-180}
# The display, the servers and the program in a network namespace of their own: a display's
# abstract socket is per namespace, so a program started in another one could reach someone
# else's display of the same number.
if [ -z "${BENCH_DISPLAY:-}" ]; then
  exec unshare -n env BENCH_DISPLAY=1 "$here/tests/support/with_display.sh" "$0" "$velmora" "$runs" "$phase" "$long"
fi
export LC_ALL=C.UTF-8
hz=$(getconf CLK_TCK)
source "$here/bench/window_wait.sh"
# Starts the program $1 with an empty runtime folder of its own (no sound server unless one is
# named), answers its request box and waits for the main window; sets run_dir, pid and win.
# The windows are looked for every 0.2 s: only their being there counts here, not when; the
# seconds from exec until the box was answered are in `answered` (t0 is the caller's exec time).
start_to_main_window() {
  local box
  run_dir=$(mktemp -d)
  mkdir -m 700 "$run_dir/runtime"
  XDG_RUNTIME_DIR="$run_dir/runtime" "$1" > "$run_dir/log" 2>&1 &
  pid=$!
  box=$(window_of "お願い") || return 1
  timeout 5 xdotool windowfocus --sync "$box" key Return 2>/dev/null || xdotool key Return
  answered=$(elapsed "$t0" "$(now)")
  win=$(window_of "VELMORA") || return 1
}
window_of() {
  local id
  until id=$(timeout 2 xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) && [ -n "$id" ]; do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window $1 showed" >&2; return 1; }
    sleep 0.2
  done
  echo "$id"
}
cpu_s() { awk -v hz="$hz" '{printf "%.2f", ($14 + $15) / hz}' "/proc/$1/stat"; }
pss_mb() { awk '/^Pss:/ {printf "%.1f", $2 / 1024}' "/proc/$1/smaps_rollup"; }
rss_mb() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
sleep_until() { sleep "$(awk -v t0="$1" -v s="$2" -v t="$(now)" 'BEGIN {d = t0 + s - t; print (d > 0 ? d : 0)}')"; }

one_run() {  # $1: silent or pulse
  local t0 start_cpu title_pss c0 c1 play
  t0=$(now)
  start_to_main_window "$velmora"
  sleep_until "$t0" "$phase"
  start_cpu=$(cpu_s "$pid"); title_pss=$(pss_mb "$pid")
  xdotool windowfocus --sync "$win" key Down Return 2>/dev/null
  c0=$(cpu_s "$pid"); sleep "$phase"; c1=$(cpu_s "$pid")
  play=$(awk -v a="$c0" -v b="$c1" -v s="$phase" 'BEGIN {printf "%.2f", 100 * (b - a) / s}')
  kill "$pid"; wait "$pid" 2>/dev/null || true
  rm -rf "$run_dir"
  echo "$1 box_answered_s $answered start_cpu_s $start_cpu title_pss_mb $title_pss play_pct $play"
}

# $1: usual or stuck; the program from a folder of its own, with its tunes.
one_long_run() {
  local folder t0 rss60 cpu60
  folder=$(mktemp -d)
  cp "$velmora" "$(dirname "$velmora")"/MIDI0?.MID "$folder/"
  [ "$1" = stuck ] && xxd -r -p <<< 4d546864000000060000000100604d54726b0000001300c03000903c64609040640080400000ff2f00 > "$folder/MIDI02.MID"
  t0=$(now)
  start_to_main_window "$folder/$(basename "$velmora")"
  sleep_until "$t0" 60
  rss60=$(rss_mb "$pid"); cpu60=$(cpu_s "$pid")
  sleep_until "$t0" "$long"
  echo "$1 box_answered_s $answered rss60_mb $rss60 cpu60_s $cpu60 rss${long}_mb $(rss_mb "$pid") cpu${long}_s $(cpu_s "$pid")"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  rm -rf "$run_dir" "$folder"
}

results=$(mktemp)
for _ in $(seq "$runs"); do
  ( unset PULSE_SERVER; one_run silent ) | tee -a "$results"
  ( unset PULSE_SERVER; source "$here/tests/support/pulse_server.sh"; one_run pulse ) | tee -a "$results"
done
if [ "$long" -gt 0 ]; then
  for kind in usual stuck; do
    ( unset PULSE_SERVER; source "$here/tests/support/pulse_server.sh"; one_long_run "$kind" ) | tee -a "$results"
  done
fi
echo
echo "min / median / max (CPU in s or % of one core, memory in MB):"
for kind in silent pulse usual stuck; do
  for figure in box_answered_s start_cpu_s title_pss_mb play_pct rss60_mb cpu60_s "rss${long}_mb" "cpu${long}_s"; do
    grep "^$kind " "$results" | summary /dev/stdin "$figure" | sed "s/^/$kind /"
  done
done
rm -f "$results"
