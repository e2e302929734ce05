#!/usr/bin/env bash
# set gives only values the game itself holds: a table index or a step
# counter set past its table, or a number no variable can hold (nan, inf,
# 1e23, beyond its width), is a script error (exit 2) that names the range,
# never a run of the game past the end of its tables. Values the game does
# hold are taken, and the game runs on from them.
set -uo pipefail
runner=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# case STATUS "SET LINE" TEXT: the scenario start, the set line, a tenth of a second; its status and output.
case_of() {
  local want=$1 line=$2 text=$3
  printf 'start\n%s\nwait 100\n' "$line" > "$scratch/held.scn"
  out=$(timeout 60 "$runner" "$scratch/held.scn")
  status=$?
  [ "$status" = "$want" ] || { echo "'$line': exit $status, expected $want"; echo "$out"; exit 1; }
  grep -qF -- "$text" <<<"$out" || { echo "'$line' printed:"; echo "$out"; exit 1; }
}
range="the values the game holds there"
case_of 2 "set Form1.introTick -1" "held.scn:2: error: set Form1.introTick takes 0 to 22, $range; got '-1'"
case_of 2 "set Form1.introTick 23" "takes 0 to 22"
case_of 2 "set Form1.underlineStep 12" "set Form1.underlineStep takes 0 to 11"
case_of 2 "set Form1.underlineStep -5" "takes 0 to 11"
case_of 2 "set Form1.underlineRunning 1" "set Form1.underlineRunning takes -1 to 0"
case_of 2 "set Form1.loadBarShade 32767" "set Form1.loadBarShade takes 0 to 224"
case_of 2 "set Form1.loadBarShade -32768" "takes 0 to 224"
case_of 2 "set Form1.menuMode 1e23" "set Form1.menuMode takes -32768 to 32767, $range; got '1e23'"
case_of 2 "set Form1.menuMode 32768" "takes -32768 to 32767"
case_of 2 "set Form1.cornerHits -1" "set Form1.cornerHits takes 0 to 255"
for word in nan -nan inf -inf infinity; do case_of 2 "set Form1.menuMode $word" "expected a number, got '$word'"; done
# The underline is drawn up to its step 10 only: step 11 is where it has stopped.
printf 'start\nset Form1.underlineRunning 0\nset Form1.underlineStep 11\nset Form1.underlineRunning -1\n' > "$scratch/held.scn"
out=$("$runner" "$scratch/held.scn")
[ $? = 2 ] && grep -qF "held.scn:4: error: set Form1.underlineRunning: the underline is drawn (underlineRunning -1) only up to underlineStep 10" <<<"$out" ||
  { echo "underlineRunning -1 at step 11 printed: $out"; exit 1; }
# What the game holds is taken.
case_of 0 "set Form1.introTick 22" ""
case_of 0 "set Form1.loadBarShade 224" ""
case_of 0 "set Form1.menuMode -1" ""
echo "set takes only what the game holds"
