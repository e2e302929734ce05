#!/usr/bin/env bash
# Debian's policy checker on the package that install.package_build made:
# every tag it knows, pedantic ones too, and none an error or a warning.
set -euo pipefail
build=$1
version=$2
deb="$build/velmora_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package $deb"; exit 1; }
lintian -EvIL +pedantic --fail-on error,warning \
  --tag-display-limit 0 "$deb"
echo "lintian: no error and no warning in $deb"
