#!/usr/bin/env bash
# The long soak: random input for hundreds of virtual hours under the
# sanitizers, in runs of 20 virtual hours, one seed each. Prints the virtual
# hours and events covered; stops at the first broken invariant, leaving the
# run that led to it as soak-SEED.scn in build/test.
#   scripts/soak.sh [HOURS (default 400)] [FIRST SEED (default 1000)]
set -euo pipefail
cd "$(dirname "$0")/.."
hours=${1:-400}
seed=${2:-1000}
if [ ! -f build/test/CMakeCache.txt ]; then
  cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON
fi
cmake --build build/test --target velmora-soak
cd build/test
covered=0
events=0
while awk -v c="$covered" -v h="$hours" 'BEGIN { exit !(c < h) }'; do
  line=$(bin/velmora-soak "$seed" 20) || { echo "$line"; exit 1; }
  echo "$line"
  covered=$(awk -v c="$covered" -v l="$line" 'BEGIN { split(l, w, " "); print c + w[3] }')
  events=$((events + $(awk '{ print $6 }' <<< "$line")))
  seed=$((seed + 1))
done
echo "covered $covered virtual hours and $events events without a broken invariant"
