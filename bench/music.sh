#!/usr/bin/env bash
# What the music costs through a private PulseAudio server with a null sink:
# music_bench with nothing else running, then with four busy programs on the
# cores; and whether anything is streamed to the server while nothing plays.
# The server is PulseAudio, or PipeWire through its PulseAudio server.
#   bench/music.sh FOLDER_OF_MUSIC_BENCH [SECONDS] [pulseaudio|pipewire]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "$1" && pwd)
seconds=${2:-15}
case ${3:-pulseaudio} in
  pulseaudio) source "$here/tests/support/pulse_server.sh" ;;
  pipewire) source "$here/tests/support/pipewire_server.sh" ;;
  *) echo "no such server: $3" >&2; exit 2 ;;
esac
for busy in 0 4; do
  log=$(mktemp)
  "$bin/music_bench" "$bin" "$seconds" "$busy" > "$log" 2>&1 &
  bench=$!
  until grep -q "^quiet now" "$log" 2>/dev/null; do
    kill -0 "$bench" 2>/dev/null || break
    sleep 0.2
  done
  streams=$(pactl list short sink-inputs | wc -l)
  wait "$bench"
  grep -v "^quiet now" "$log"
  echo "streams at the server while nothing plays: $streams"
  echo
  rm -f "$log"
done
