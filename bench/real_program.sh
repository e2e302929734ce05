#!/usr/bin/env bash
# Runs the real program under Xvfb and prints what it costs: CPU time as a
# percentage of one core and wake-ups a second (times a thread of it was
# switched to) on the title, in play with keys and in muted play
# (once the intro, the loading and the one-time rendering of the tunes are
# over, whose length and CPU seconds are printed too),
# with the silent sink and with a private PulseAudio server; the time from
# exec to the request box and to the main window; the resident memory on the
# title (once the rendering is over) and the peak.
#
# Usage: bench/real_program.sh [PROGRAM] [RUNS] [SECONDS]
#   PROGRAM  the velmora executable (default: build/bench/bin/velmora, a Release build)
#   RUNS     runs per output (default 5); SECONDS  length of each phase (default 30)
#   BENCH_OUTPUTS=pulse in the environment: only with the PulseAudio server
# Prints one line per run and min / median / max per output and figure.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
velmora=$(realpath "${1:-$here/build/bench/bin/velmora}")
runs=${2:-5}
phase=${3:-30}
if [ -z "${BENCH_DISPLAY:-}" ]; then
  exec env BENCH_DISPLAY=1 "$here/tests/support/with_display.sh" "$0" "$velmora" "$runs" "$phase"
fi
export LC_ALL=C.UTF-8
hz=$(getconf CLK_TCK)
source "$here/bench/window_wait.sh"
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Times each thread of the program was switched to, as music_bench counts them: "TID COUNT" lines.
switches() {
  local t
  for t in /proc/"$1"/task/*; do
    echo "${t##*/} $(awk '/ctxt_switches/ {n += $2} END {print n}' "$t/status" 2>/dev/null)"
  done
}
# CPU of the program over one phase, as % of one core, and its wake-ups a second
# (of the threads that still run at its end; the music's output thread ends
# once nothing has played for a second).
measure() {
  local pid=$1 before after t0 t1 s0 s1 woken
  s0=$(switches "$pid"); before=$(ticks "$pid"); t0=$(now)
  sleep "$phase"
  after=$(ticks "$pid"); t1=$(now); s1=$(switches "$pid")
  woken=$(awk 'NR == FNR {was[$1] = $2; next} {n += $2 - was[$1]} END {print n}' <(echo "$s0") <(echo "$s1"))
  echo "$before $after $t0 $t1 $hz $woken" | awk '{printf "%.2f %.0f\n", 100 * ($2 - $1) / $5 / ($4 - $3), $6 / ($4 - $3)}'
}
press_keys() {
  while true; do
    for key in Left Left space Right Right space Right space Left space; do
      xdotool key "$key" 2>/dev/null || true
      sleep 0.2
    done
  done
}

# Waits through the intro, the loading and the one-time rendering of the tunes
# (until two seconds in a row cost under 5 % of a core, at least 16 s, at most
# 90 s); prints how long that took and the CPU seconds it used.
settle() {
  local pid=$1 t0 c0 t1 c1 before after
  t0=$(now); c0=$(ticks "$pid")
  sleep 14
  while true; do
    before=$(ticks "$pid"); sleep 2; after=$(ticks "$pid")
    (( (after - before) * 100 < 5 * 2 * hz )) && break
    [ "$(elapsed "$t0" "$(now)" | cut -d. -f1)" -ge 90 ] && break
  done
  t1=$(now); c1=$(ticks "$pid")
  echo "$(elapsed "$t0" "$t1") $(echo "$c0 $c1 $hz" | awk '{printf "%.1f", ($2 - $1) / $3}')"
}

one_run() {  # $1: silent or pulse
  local run_dir pid win tbox tmain settled settle_cpu title title_wakes title_mb play play_wakes muted muted_wakes keys peak
  start_to_main_window "$velmora"
  read -r settled settle_cpu < <(settle "$pid")
  read -r title title_wakes < <(measure "$pid")
  title_mb=$(awk '/VmRSS/ {printf "%.0f", $2 / 1024}' "/proc/$pid/status")
  xdotool windowfocus --sync "$win" key Down Return 2>/dev/null
  press_keys & keys=$!
  read -r play play_wakes < <(measure "$pid")
  xdotool mousemove --window "$win" 584 462 click 1  # the sound button: muted
  read -r muted muted_wakes < <(measure "$pid")
  kill "$keys"; wait "$keys" 2>/dev/null || true
  peak=$(awk '/VmHWM/ {printf "%.0f", $2 / 1024}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  rm -rf "$run_dir"
  echo "$1 box $tbox main $tmain settled $settled settle_cpu_s $settle_cpu title $title title_wakes $title_wakes title_mb $title_mb play $play play_wakes $play_wakes muted $muted muted_wakes $muted_wakes peak_mb $peak"
}

results=$(mktemp)
for output in ${BENCH_OUTPUTS:-silent pulse}; do
  for _ in $(seq "$runs"); do
    if [ "$output" = pulse ]; then
      ( unset PULSE_SERVER; source "$here/tests/support/pulse_server.sh"; one_run pulse ) | tee -a "$results"
    else
      ( unset PULSE_SERVER; one_run silent ) | tee -a "$results"
    fi
  done
done
echo
echo "min / median / max over $runs runs of ${phase} s phases (CPU in % of one core, wake-ups a second, times in s, memory in MB):"
for output in ${BENCH_OUTPUTS:-silent pulse}; do
  for figure in box main settled settle_cpu_s title title_wakes title_mb play play_wakes muted muted_wakes peak_mb; do
    grep "^$output " "$results" | awk -v f="$figure" '{for (i = 2; i < NF; i += 2) if ($i == f) print $(i + 1)}' |
      sort -g | awk -v o="$output" -v f="$figure" '{v[NR] = $1} END {printf "%-7s %-12s %8s / %8s / %8s\n", o, f, v[1], v[int((NR + 1) / 2)], v[NR]}'
  done
done
rm -f "$results"
