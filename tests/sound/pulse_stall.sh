#!/usr/bin/env bash
# Stops the private PulseAudio server (as kill -STOP) while the given test
# plays a tune, three seconds in, and lets it go on four seconds later.
set -euo pipefail
source "$(dirname "$0")/../support/pulse_server.sh"
VELMORA_STALLS_SERVER=1 "$@" &
tests=$!
sleep 3
kill -STOP "$pulse_pid"
sleep 4
kill -CONT "$pulse_pid"
wait "$tests"
