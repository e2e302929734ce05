#!/usr/bin/env bash
# with_display.sh COMMAND...: runs COMMAND on an X server of its own (Xvfb,
# 1280x1024, 24 bits, or the WxHxD that DISPLAY_SCREEN gives) and ends the
# server after it. The server picks a free display number itself and tells it
# only once it takes connections, so the server of a test that has just
# ended, still going away under the same number, is never taken for this one
# (xvfb-run's search of free numbers can do that, and the program then finds
# no display).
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
mkfifo "$here/number"
Xvfb -displayfd 3 -screen 0 "${DISPLAY_SCREEN:-1280x1024x24}" -nolisten tcp 3> "$here/number" 2> "$here/server.log" &
server=$!
if ! read -r number < "$here/number"; then
  echo "Xvfb did not start:"
  cat "$here/server.log"
  exit 1
fi
status=0
DISPLAY=":$number" "$@" || status=$?
exit "$status"
