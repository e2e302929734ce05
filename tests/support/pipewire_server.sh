# Sourced: starts a private PipeWire (its daemon, its session manager and its
# PulseAudio server, on a session bus of their own) with one null sink, in
# folders of its own under a new temporary folder, and exports PULSE_SERVER
# for the programs started after it. Ended on exit. Needs dbus-daemon,
# pipewire, wireplumber, pipewire-pulse and pactl.
pw_dir=$(mktemp -d "${TMPDIR:-/tmp}/velmora-pipewire.XXXXXX")
mkdir -p "$pw_dir/run" "$pw_dir/config/pipewire/pipewire.conf.d" "$pw_dir/state"
chmod 700 "$pw_dir/run"
# The graph keeps its default period, which a desktop's players share. The
# tests' monitor recorder asks for a short one, which would make every stream
# of the server skip now and then (paplay's too).
cat > "$pw_dir/config/pipewire/pipewire.conf.d/period.conf" <<PW
context.properties = { default.clock.min-quantum = 1024 }
PW
# 1024 frames at 48 kHz: what a change may wait for at the server. A new
# stream plays once the session manager has linked it: 54-84 ms here.
export VELMORA_TEST_SERVER_PERIOD_MS=22
export VELMORA_TEST_SERVER_LINK_MS=60
pw_pids=()
stop_pipewire_server() {
  for pid in "${pw_pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pw_pids[@]}"; do wait "$pid" 2>/dev/null; done
  pw_pids=()
  rm -rf "$pw_dir"
}
trap stop_pipewire_server EXIT
pw_start() {
  env -u DISPLAY -u WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS="unix:path=$pw_dir/run/bus" HOME="$pw_dir/state" \
    XDG_RUNTIME_DIR="$pw_dir/run" XDG_CONFIG_HOME="$pw_dir/config" XDG_STATE_HOME="$pw_dir/state" \
    PIPEWIRE_RUNTIME_DIR="$pw_dir/run" "$@" >>"$pw_dir/server.log" 2>&1 &
  pw_pids+=($!)
}
quietly() { "$@" >/dev/null 2>&1; }
wait_for() {
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  cat "$pw_dir/server.log" >&2
  return 1
}
# The session manager needs a session bus, which a test has none of.
pw_start dbus-daemon --session --nofork --address="unix:path=$pw_dir/run/bus"
wait_for test -S "$pw_dir/run/bus" || { echo "the session bus did not start" >&2; exit 1; }
pw_start pipewire
wait_for test -S "$pw_dir/run/pipewire-0" || { echo "PipeWire did not start" >&2; exit 1; }
pw_start wireplumber
pw_start pipewire-pulse
export PULSE_SERVER="unix:$pw_dir/run/pulse/native"
export PULSE_SINK=velmora_sink
wait_for quietly pactl info || { echo "PipeWire's PulseAudio server does not answer" >&2; exit 1; }
pactl load-module module-null-sink sink_name=velmora_sink >/dev/null
# The sink, and the session manager's defaults, come a moment after the load.
wait_for quietly pactl set-default-sink velmora_sink || { echo "PipeWire has no null sink" >&2; exit 1; }
