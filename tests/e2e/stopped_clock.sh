#!/usr/bin/env bash
# The real program stopped for 20 seconds (kill -STOP) and let go: the game
# goes on from where it stood, but the time of day in its log is the real
# one. The farewell's stamp, read from the session's recording, matches the
# clock on the wall.
set -euo pipefail
velmora=$1
out=$2
scn="$out/e2e-stopped-clock.scn"
rm -f "$scn"
velmora_args=(--record "$scn")
source "$(dirname "$0")/../support/e2e_start.sh"

sleep 2
kill -STOP "$pid"
sleep 20
kill -CONT "$pid"
# The rest of the intro, then the title menu's END (Up from no entry) and its two boxes.
recorded_title "$scn"
said=$(date +%s)
end_from_title_menu

stamp=$(sed -n 's/^expect-log [0-9]* >終了 At \(.*\)$/\1/p' "$scn" | tail -n 1)
[ -n "$stamp" ] || { echo "no farewell line in the recording"; tail -n 20 "$scn"; exit 1; }
grep -q "^stall [0-9]*$" "$scn" || { echo "the recording holds no stall"; exit 1; }
python3 - "$stamp" "$said" <<'PY'
import sys, time
stamp, said = sys.argv[1], int(sys.argv[2])
clock, half = stamp.split()
h, m, s = (int(x) for x in clock.split(":"))
logged = (h % 12 + (12 if half == "pm" else 0)) * 3600 + m * 60 + s
t = time.localtime(said)
real = t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec
off = (logged - real + 43200) % 86400 - 43200
print(f"farewell stamped {stamp}, {off:+d} s from the time of day it was asked for")
sys.exit(0 if -1 <= off <= 3 else 1)
PY
