#!/usr/bin/env bash
# Run by the install tests under Xvfb: starts an installed program through its
# link in bin/, sees its main window, and waits until it has read each of the
# six tunes from its program folder, which it can only find by resolving the
# link.
set -euo pipefail
program=$1
program_dir=$2
out=$3
trace="$out/installed-opened.log"
launcher="$out/installed-launcher.sh"
printf '#!/bin/sh\nexec strace -f -qq -e trace=openat -o "%s" "%s"\n' "$trace" "$program" > "$launcher"
chmod +x "$launcher"
velmora=$launcher
source "$(dirname "$0")/../support/e2e_start.sh"
echo "main window of $program"
for n in 01 02 03 04 05 06; do
  tune="$program_dir/MIDI$n.MID"
  for _ in $(seq 600); do
    grep -qF "\"$tune\"" "$trace" && break
    sleep 0.1
  done
  grep -qF "\"$tune\"" "$trace" || { echo "the program never read $tune"; exit 1; }
done
echo "the six tunes were read from $program_dir"
