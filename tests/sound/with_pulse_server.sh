#!/usr/bin/env bash
# Runs the given command next to a private PulseAudio server with a null sink.
set -euo pipefail
source "$(dirname "$0")/../support/pulse_server.sh"
"$@"
