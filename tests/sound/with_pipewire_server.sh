#!/usr/bin/env bash
# Runs the given command next to a private PipeWire with a null sink, which
# it reaches through PipeWire's own PulseAudio server.
set -euo pipefail
source "$(dirname "$0")/../support/pipewire_server.sh"
"$@"
