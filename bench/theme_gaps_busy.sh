#!/usr/bin/env bash
# bench/theme_gaps.sh on a busy two-core machine: the program, its display and
# its sound server pinned to two CPUs beside busy loops pinned to the same two,
# in a network namespace of their own (one copy of the program per namespace,
# and the display's socket private to it).
#
# Usage: bench/theme_gaps_busy.sh CPUS [BUSY] [ARGS OF theme_gaps.sh...]
#   CPUS  two CPUs, as taskset takes them ("0,1"); BUSY  busy loops beside it (default 4)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cpus=$1
busy=${2:-4}
shift 2 || shift $#
loops=()
for _ in $(seq "$busy"); do
  taskset -c "$cpus" sh -c 'while :; do :; done' &
  loops+=($!)
done
trap 'kill "${loops[@]}" 2>/dev/null || true' EXIT
echo "pinned to CPUs $cpus beside $busy busy loops"
taskset -c "$cpus" unshare -n "$here/bench/theme_gaps.sh" "$@"
