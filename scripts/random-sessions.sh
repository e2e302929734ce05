#!/usr/bin/env bash
# Random play in the real window at length: sessions of three minutes, on X11
# and on weston in turn, each with its own seed, recorded, checked and
# replayed (tests/support/random_session.py). Stops at the first failure,
# which leaves its recording as random-session-*-SEED.scn in build/test.
#   scripts/random-sessions.sh [MINUTES (default 30)] [FIRST SEED (default: the time)]
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-30}
seed=${2:-$(date +%s)}
if [ ! -f build/test/CMakeCache.txt ]; then
  cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON
fi
cmake --build build/test --target velmora velmora-scenario
end=$(($(date +%s) + minutes * 60))
sessions=0
while (($(date +%s) < end)); do
  if ((sessions % 2 == 0)); then session=tests/e2e/random_session.sh; else session=tests/e2e/wayland_random_session.sh; fi
  "$session" build/test/bin/velmora build/test 180 "$seed" || { echo "failed: $session, seed $seed"; exit 1; }
  sessions=$((sessions + 1))
  seed=$((seed + 1))
done
echo "$sessions random sessions of three minutes without a failure"
