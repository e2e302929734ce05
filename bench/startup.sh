#!/usr/bin/env bash
# The start-up of the real program under Xvfb, with the silent sink:
# - the real program: the time from exec until the request box and until the
#   main window are mapped (the box answered with Enter at once);
# - the start-up bench (startup_bench, the real program watched from inside its
#   window thread): the longest stall of the event loop from the request box
#   through the intro and the loading of the tunes to the title menu, how many
#   stalls went over 20 ms, the most the window thread itself ran within one
#   stall (the rest of a stall it waited, or the machine ran others), and in
#   a game the measured rate of the 10 ms shot timer and how late its ticks
#   came.
#
# Usage: bench/startup.sh [BIN] [RUNS]
#   BIN   folder with velmora and startup_bench (default: build/bench/bin, a Release build)
#   RUNS  runs of each (default 5)
# Prints one line per run and min / median / max per figure.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath "${1:-$here/build/bench/bin}")
runs=${2:-5}
if [ -z "${BENCH_DISPLAY:-}" ]; then
  exec env BENCH_DISPLAY=1 "$here/tests/support/with_display.sh" "$0" "$bin" "$runs"
fi
export LC_ALL=C.UTF-8
source "$here/bench/window_wait.sh"
windows() {
  local run_dir pid win tbox tmain
  start_to_main_window "$bin/velmora"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  rm -rf "$run_dir"
  echo "box $tbox main $tmain"
}

inside() {
  local run_dir
  run_dir=$(mktemp -d)
  mkdir -m 700 "$run_dir/runtime"
  XDG_RUNTIME_DIR="$run_dir/runtime" "${isolate[@]}" "$bin/startup_bench" 2> "$run_dir/log" |
    awk '/^(stall_max_ms|stall_max_on_cpu_ms|stalls_over_20ms|shot_hz|shot_late_max_ms) / {printf "%s %s ", $1, $2} /^longest_stalls/ {longest = $0} END {print ""; print longest > "/dev/stderr"}'
  rm -rf "$run_dir"
}

results=$(mktemp)
for _ in $(seq "$runs"); do windows | tee -a "$results"; sleep 0.5; done
for _ in $(seq "$runs"); do inside | tee -a "$results"; done
echo
echo "min / median / max over $runs runs (times in s, stalls in ms, rate in Hz):"
for figure in box main stall_max_ms stall_max_on_cpu_ms stalls_over_20ms shot_hz shot_late_max_ms; do summary "$results" "$figure"; done
rm -f "$results"
