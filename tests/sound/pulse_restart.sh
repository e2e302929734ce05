#!/usr/bin/env bash
# Restarts the private PulseAudio server while the given test plays a tune:
# stopped three seconds in, started again a second later.
set -euo pipefail
source "$(dirname "$0")/../support/pulse_server.sh"
VELMORA_RESTARTS_SERVER=1 "$@" &
tests=$!
sleep 3
stop_pulse_server keep
sleep 1
start_pulse_server
wait "$tests"
