#!/usr/bin/env bash
# Installs the Debian package on this machine, starts the installed game to its
# main window, and purges it again, leaving none of its files behind. The
# removal runs on every way out.
set -euo pipefail
build=$1
version=$2
out=$build
if [ -z "${DISPLAY_STARTED:-}" ]; then
  exec env DISPLAY_STARTED=1 "$(dirname "$0")/../support/with_display.sh" "$0" "$@"
fi
fail() { echo "$*"; exit 1; }
deb="$build/velmora_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no package $deb"

# Installing is machine-wide: one package test at a time on this machine, and
# never over a copy that someone installed: the test is skipped then.
exec 9> /run/lock/velmora-package-test.lock
flock -w 300 9
installed() { dpkg-query -W -f='${db:Status-Abbrev}' velmora 2> /dev/null | grep -q '^.[^n]'; }
if installed; then
  echo "skipped: velmora is already installed on this machine, and the test will not replace it (apt-get purge velmora removes it)"
  exit 77
fi
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=120)
[ "$(id -u)" -eq 0 ] || apt=(sudo "${apt[@]}")
purge() { "${apt[@]}" purge velmora > "$out/purge.log" 2>&1; }
trap '! installed || purge || true' EXIT
"${apt[@]}" install --no-install-recommends "$deb" > "$out/install.log" 2>&1 \
  || { cat "$out/install.log"; exit 1; }
files=$(dpkg -L velmora)
for f in /usr/games/velmora /usr/lib/games/velmora/velmora /usr/lib/games/velmora/MIDI06.MID \
    '/usr/share/applications/.*\.desktop' '/usr/share/metainfo/.*\.metainfo\.xml' '/usr/share/icons/hicolor/scalable/apps/.*\.svg' \
    '/usr/share/icons/hicolor/48x48/apps/.*\.png' /usr/share/man/man6/velmora.6.gz /usr/share/doc/velmora/copyright; do
  grep -qx "$f" <<< "$files" || fail "the package did not install $f"
done
[ "$(readlink /usr/games/velmora)" = ../lib/games/velmora/velmora ] || fail "/usr/games/velmora is not the relative link"
man -w velmora > /dev/null || fail "man velmora finds no manual page"
desktop=$(grep -x '/usr/share/applications/.*\.desktop' <<< "$files")
desktop-file-validate "$desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = /usr/games/velmora ] || fail "the menu entry starts '$exec_line'"

# The installed game as its menu entry starts it.
"$(dirname "$0")/start_installed.sh" "$exec_line" /usr/lib/games/velmora "$out" \
  || { echo "the installed program printed:"; cat "$out/e2e-start_installed.log"; exit 1; }

purge || { cat "$out/purge.log"; fail "apt-get purge failed"; }
installed && fail "velmora is still installed after the purge"
left=0
while read -r f; do
  # A folder may stay only while another package owns it (/usr/bin, ...).
  if [ -e "$f" ] && { [ ! -d "$f" ] || ! dpkg-query -S "$f" > /dev/null 2>&1; }; then
    echo "left behind: $f"
    left=1
  fi
done <<< "$files"
[ "$left" -eq 0 ] || exit 1
echo "installed, started and purged: $(wc -l <<< "$files") paths gone"
