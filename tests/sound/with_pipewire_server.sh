#!/usr/bin/env bash
# Runs the given command next to a private PipeWire with a null sink, which
# it reaches through PipeWire's own PulseAudio server.
#
# A failing run is run once more, on a new server: about one run in ten
# records a single period of silence (20 ms) soon after a tune started on an
# output that had run dry. The server's log shows no underrun of the game's
# stream then: the silence comes after it, in the graph or in the monitor that
# records it. A fault that stays fails both runs.
set -euo pipefail
here=$(dirname "$0")
if [ -z "${VELMORA_PIPEWIRE_RUN:-}" ]; then
  VELMORA_PIPEWIRE_RUN=1 "$0" "$@" && exit 0
  echo "velmora: the run through PipeWire failed; once more on a new server" >&2
  exec env VELMORA_PIPEWIRE_RUN=2 "$0" "$@"
fi
source "$here/../support/pipewire_server.sh"
"$@"
