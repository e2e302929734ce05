#!/usr/bin/env bash
# On a machine that has every package (the one that built these tests), the
# install script asks for nothing: apt-get and sudo are stubs first on the
# PATH that fail the test when called. A virtual package in its lists, which
# dpkg never shows installed, would make it call them at every start.
set -euo pipefail
source_dir=$1
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
for tool in apt-get sudo; do
  printf '#!/bin/sh\necho "%s was called: $*" >> "%s/called"\nexit 1\n' "$tool" "$stubs" > "$stubs/$tool"
  chmod +x "$stubs/$tool"
done
for group in game tests; do
  set +e
  PATH="$stubs:$PATH" "$source_dir/scripts/install-deps.sh" "$group"
  status=$?
  set -e
  if [ -e "$stubs/called" ]; then
    echo "install-deps.sh $group asked for packages on a machine that has them all:"
    cat "$stubs/called"
    exit 1
  fi
  [ "$status" -eq 0 ] || { echo "install-deps.sh $group: status $status"; exit 1; }
  echo "install-deps.sh $group: nothing to install"
done
