#!/usr/bin/env bash
# Restarts the private PulseAudio server while the given test plays a tune:
# stopped once the test hears it, started again a second later.
set -euo pipefail
source "$(dirname "$0")/../support/pulse_server.sh"
VELMORA_RESTARTS_SERVER=1 "$@" &
tests=$!
wait_for_test playing "$tests"
stop_pulse_server keep
sleep 1
start_pulse_server
wait "$tests"
