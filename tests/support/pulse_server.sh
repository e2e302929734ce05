# Sourced: starts a private PulseAudio server with one null sink, in its own
# folders under a new temporary folder, with nothing autospawned, and exports
# PULSE_SERVER for the programs started after it. The caller ends it with
# stop_pulse_server (also on exit). Needs `pulseaudio` and `pactl`.
pulse_dir=$(mktemp -d "${TMPDIR:-/tmp}/velmora-pulse.XXXXXX")
mkdir -p "$pulse_dir/run" "$pulse_dir/state"
chmod 700 "$pulse_dir/run"
cat > "$pulse_dir/server.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$pulse_dir/run/native
load-module module-null-sink sink_name=velmora_sink format=float32le rate=44100 channels=2
set-default-sink velmora_sink
PA
cat > "$pulse_dir/client.conf" <<PA
autospawn = no
PA
# Real-time and high priority, as a desktop's server runs by default.
# start_pulse_server also starts it again after it was stopped (a restart).
start_pulse_server() {
  env HOME="$pulse_dir/state" XDG_RUNTIME_DIR="$pulse_dir/run" PULSE_RUNTIME_PATH="$pulse_dir/run" \
    PULSE_STATE_PATH="$pulse_dir/state" PULSE_CLIENTCONFIG="$pulse_dir/client.conf" \
    pulseaudio --daemonize=no --use-pid-file=no --exit-idle-time=-1 --disallow-exit -n \
    --high-priority=yes --realtime=yes \
    -F "$pulse_dir/server.pa" --log-target=file:"$pulse_dir/server.log" &
  pulse_pid=$!
  for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$pulse_pid" 2>/dev/null || { cat "$pulse_dir/server.log" >&2; echo "the PulseAudio server did not start" >&2; exit 1; }
    sleep 0.1
  done
  pactl info >/dev/null 2>&1 || { echo "the PulseAudio server does not answer" >&2; exit 1; }
}
export PULSE_SERVER="unix:$pulse_dir/run/native"
export PULSE_CLIENTCONFIG="$pulse_dir/client.conf"
export PULSE_SINK=velmora_sink
# Stops the server; with "keep", its folders stay for a start again.
stop_pulse_server() {
  [ -n "${pulse_pid:-}" ] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null
  pulse_pid=
  [ "${1:-}" = keep ] || rm -rf "$pulse_dir"
}
trap stop_pulse_server EXIT
start_pulse_server

# The steps a sound test and the script that acts on the server take in turn,
# told through files (see tests/sound/script_steps.h): however slowly a busy
# machine starts the test, the server is stopped or started only once the
# test has got there.
export VELMORA_TEST_STEPS="$pulse_dir/steps"
mkdir -p "$VELMORA_TEST_STEPS"
# wait_for_test STEP PID: waits until the test (process PID) has taken STEP;
# fails when the test ended first.
wait_for_test() {
  until [ -e "$VELMORA_TEST_STEPS/$1" ]; do
    kill -0 "$2" 2>/dev/null || { echo "the test ended before it got to: $1" >&2; return 1; }
    sleep 0.05
  done
}
# tell_test STEP: the script has taken STEP.
tell_test() { : > "$VELMORA_TEST_STEPS/$1"; }
