#!/usr/bin/env bash
# Stops the private PulseAudio server (as kill -STOP) once the given test
# plays a tune, and lets it go on only when the test has ended, or after a
# minute: an end that waited on the server would wait that long.
set -euo pipefail
source "$(dirname "$0")/../support/pulse_server.sh"
VELMORA_STALLS_SERVER=1 "$@" &
tests=$!
wait_for_test playing "$tests"
kill -STOP "$pulse_pid"
tell_test stopped
for _ in $(seq 600); do kill -0 "$tests" 2>/dev/null || break; sleep 0.1; done
kill -CONT "$pulse_pid"
wait "$tests"
