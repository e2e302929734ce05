#!/usr/bin/env bash
# Whether the real program's music plays without a gap through a private
# sound server, beside whatever else the machine is doing (a parallel build,
# say): the program is started under Xvfb, its request box answered, a game
# started from the title DELAY seconds after its main window (the theme then
# plays while the tunes are still being rendered ahead), and the server's
# monitor recorded for SECONDS; each run prints the gaps (runs of a
# millisecond or more of exact silence while the music plays) and the longest.
#
# Usage: bench/theme_gaps.sh [PROGRAM] [RUNS] [SECONDS] [DELAY] [pulseaudio|pipewire]
#   defaults: build/bench/bin/velmora, 5 runs, 60 s, 16 s, pipewire
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
velmora=$(realpath "${1:-$here/build/bench/bin/velmora}")
runs=${2:-5}
seconds=${3:-60}
delay=${4:-16}
server=${5:-pipewire}
if [ -z "${BENCH_DISPLAY:-}" ]; then
  exec env BENCH_DISPLAY=1 "$here/tests/support/with_display.sh" "$0" "$velmora" "$runs" "$seconds" "$delay" "$server"
fi
export LC_ALL=C.UTF-8
source "$here/tests/support/e2e_screen.sh"
case $server in
  pulseaudio) source "$here/tests/support/pulse_server.sh"; rate=44100 ;;
  pipewire) source "$here/tests/support/pipewire_server.sh"; rate=48000 ;;
  *) echo "no such server: $server" >&2; exit 2 ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in $(seq "$runs"); do
  "$velmora" > "$work/program.log" 2>&1 &
  program=$!
  wait_until 60 window_shown "^お願い$"
  xdotool windowfocus --sync "$(window_named "^お願い$")" key Return
  wait_until 60 window_shown "^VELMORA$"
  sleep "$delay"
  xdotool windowfocus --sync "$(window_named "^VELMORA$")" key --delay 200 Down Return
  timeout "$seconds" parecord --device=velmora_sink.monitor --raw --format=float32le --rate="$rate" \
    --channels=2 --latency-msec=100 "$work/heard.raw" || true
  kill "$program" 2>/dev/null; wait "$program" 2>/dev/null || true
  python3 - "$work/heard.raw" "$rate" "$run" <<'PY'
import array, sys
samples = array.array("f")
with open(sys.argv[1], "rb") as f:
    samples.frombytes(f.read())
rate = int(sys.argv[2])
frames = len(samples) // 2
loud = [i for i in range(frames) if samples[2 * i] != 0 or samples[2 * i + 1] != 0]
gaps, longest, zeros = [], 0, 0
if loud:
    for i in range(loud[0], loud[-1] + 1):
        if samples[2 * i] == 0 and samples[2 * i + 1] == 0:
            zeros += 1
        else:
            if zeros >= rate // 1000:
                gaps.append((i - zeros) / rate)
            longest = max(longest, zeros)
            zeros = 0
where = ", ".join(f"{t:.1f} s" for t in gaps[:8])
print(f"run {sys.argv[3]}: {frames / rate:.1f} s recorded, music {len(loud) and (loud[-1] - loud[0]) / rate:.1f} s, "
      f"{len(gaps)} gaps (longest {longest * 1000 / rate:.1f} ms){' at ' + where if gaps else ''}")
PY
done
