#!/usr/bin/env bash
# with_display.sh COMMAND...: runs COMMAND on an X server of its own (Xvfb,
# 1280x1024, 24 bits, or the WxHxD that DISPLAY_SCREEN gives) and ends the
# server after it. The server tells its number only once it takes
# connections, so COMMAND never meets a server still starting.
#
# The number is held by a lock on a file that every network namespace sees,
# from before the server starts until it is gone. Xvfb's own search of a free
# number (-displayfd alone) looks only at the sockets of its own namespace:
# the window tests of two checkouts, each run in a namespace of its own, took
# the same number, and one server's socket file replaced the other's. The
# lock also keeps the number of a server that is still going away from the
# next test.
set -euo pipefail
here=$(mktemp -d)
server=
end() {
  if [ -n "$server" ]; then
    kill "$server" 2> /dev/null || true
    wait "$server" 2> /dev/null || true
  fi
  rm -rf "$here"
}
trap end EXIT
locks=/run/lock
[ -w "$locks" ] || locks=${TMPDIR:-/tmp}
mkfifo "$here/number"
number=
for n in $(seq 20 199); do
  exec {held}> "$locks/velmora-display-$n.lock"
  # A number some other X server has, ours or not, is passed over too.
  if flock -n "$held" && [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
    Xvfb ":$n" -displayfd 3 -screen 0 "${DISPLAY_SCREEN:-1280x1024x24}" -nolisten tcp 3> "$here/number" 2> "$here/server.log" &
    server=$!
    if read -r number < "$here/number"; then break; fi
    wait "$server" 2> /dev/null || true
    server=
    number=
  fi
  exec {held}>&-
done
if [ -z "$number" ]; then
  echo "Xvfb did not start:"
  cat "$here/server.log" 2> /dev/null || true
  exit 1
fi
status=0
DISPLAY=":$number" "$@" || status=$?
exit "$status"
