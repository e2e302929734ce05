#!/usr/bin/env bash
# The runner refuses what is no scenario file at all: a folder reads as
# nothing, a device such as /dev/zero as endless text.
set -uo pipefail
runner=$1
for path in "$(dirname "$0")" /dev/zero; do
  out=$(timeout 20 "$runner" "$path")
  status=$?
  [ "$status" = 2 ] || { echo "$path: exit $status, expected 2"; exit 1; }
  grep -qF "$path: error: not a scenario" <<<"$out" || { echo "$path: printed '$out'"; exit 1; }
done
echo "a folder and /dev/zero are refused"
