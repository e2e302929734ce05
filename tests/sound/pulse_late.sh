#!/usr/bin/env bash
# Runs the given test while the private PulseAudio server is not there for
# it: "missing" (not started yet, as at a login that starts the game early)
# or "stalled" (stopped, as kill -STOP, so that it does not answer). Once the
# test plays a tune in silence, the server is there.
#   pulse_late.sh missing|stalled COMMAND...
set -euo pipefail
source "$(dirname "$0")/../support/pulse_server.sh"
mode=$1
shift
case $mode in
  missing) stop_pulse_server keep ;;
  stalled) kill -STOP "$pulse_pid" ;;
  *) echo "no such mode: $mode" >&2; exit 2 ;;
esac
VELMORA_SERVER_COMES_LATE=1 "$@" &
tests=$!
wait_for_test playing "$tests"
case $mode in
  missing) start_pulse_server ;;
  stalled) kill -CONT "$pulse_pid" ;;
esac
wait "$tests"
