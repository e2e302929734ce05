#!/usr/bin/env bash
# Random play in the real window on Wayland (a private weston), recorded and
# replayed, as tests/e2e/random_session.sh on X11.
#   wayland_random_session.sh VELMORA OUT [SECONDS (default 50)] [SEED]
set -euo pipefail
velmora=$1
out=$2
seconds=${3:-50}
seed=${RANDOM_SESSION_SEED:-${4:-$(date +%s)}}
runner=$(dirname "$velmora")/velmora-scenario
scn="$out/e2e-wayland_random_session-$seed.scn"
rm -f "$scn"
velmora_args=(--record "$scn")
source "$(dirname "$0")/../support/e2e_weston.sh"

status=0
env WAYLAND_DISPLAY="$wayland_socket" XDG_RUNTIME_DIR="$wayland_runtime" \
  python3 "$(dirname "$0")/../support/random_session.py" --seconds "$seconds" --seed "$seed" --recording "$scn" \
  --runner "$runner" --out "$out" --pid "$pid" --weston-offset "$weston_x,$weston_y" ||
  status=$?
# A failing run leaves the program to the test's end, which stops it.
[ "$status" -eq 0 ] || exit "$status"
ended_cleanly
