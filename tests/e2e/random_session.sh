#!/usr/bin/env bash
# Random play in the real window on X11 (openbox), recorded and replayed:
# tests/support/random_session.py plays, checks the invariants as it goes, ends
# the program through its menu and replays the recording headless.
#   random_session.sh VELMORA OUT [SECONDS (default 100)] [SEED]
# The seed is RANDOM_SESSION_SEED, else the one given, else the time: each run of
# the suite plays other choices, and the printed seed plays a failing run again.
set -euo pipefail
velmora=$1
out=$2
seconds=${3:-100}
seed=${RANDOM_SESSION_SEED:-${4:-$(date +%s)}}
runner=$(dirname "$velmora")/velmora-scenario
scn="$out/e2e-random_session-$seed.scn"
rm -f "$scn"
with_window_manager=1
velmora_args=(--record "$scn")
source "$(dirname "$0")/../support/e2e_start.sh"

status=0
python3 "$(dirname "$0")/../support/random_session.py" --seconds "$seconds" --seed "$seed" --recording "$scn" \
  --runner "$runner" --out "$out" --pid "$pid" --window "$win" || status=$?
# A failing run leaves the program to the test's end, which stops it.
[ "$status" -eq 0 ] || exit "$status"
ended_cleanly
