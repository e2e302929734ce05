#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop gets:
# the program and its tunes in one folder behind a relative link in bin/, a
# valid desktop entry, icon and metainfo that name each other, the command
# line without a display, and the installed program started through its link.
set -euo pipefail
build=$1
source_dir=$2
version=$3
out=$build
if [ -z "${DISPLAY_STARTED:-}" ]; then
  exec env DISPLAY_STARTED=1 "$(dirname "$0")/../support/with_display.sh" "$0" "$@"
fi
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null

fail() { echo "$*"; exit 1; }

# The program folder and the link.
program_dir=$(realpath "$prefix/lib/velmora")
[ -x "$program_dir/velmora" ] || fail "no program in lib/velmora"
for n in 01 02 03 04 05 06; do
  cmp "$build/bin/MIDI$n.MID" "$program_dir/MIDI$n.MID" || fail "tune MIDI$n.MID missing or different"
done
[ "$(readlink "$prefix/bin/velmora")" = ../lib/velmora/velmora ] || fail "bin/velmora is not the relative link"

# Desktop entry, icon and metainfo: valid, and naming each other.
desktop=$(echo "$prefix"/share/applications/*.desktop)
id=$(basename "$desktop" .desktop)
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
icon="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
grep -qx "Categories=Game;ArcadeGame;" "$desktop" || fail "categories"
for key in Name Name\\[ja\\] Comment Comment\\[ja\\]; do
  grep -q "^$key=." "$desktop" || fail "no $key in the desktop entry"
done
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = "$prefix/bin/velmora" ] || fail "the menu entry starts '$exec_line', not the program in bin/"
grep -qx "Icon=$id" "$desktop" || fail "Icon does not name $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo does not launch $id.desktop"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
cmp "$source_dir/assets/pictures/velmora-icon.svg" "$icon" || fail "the icon is not the window icon"
for size in 16 22 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x$size/apps/$id.png"
  file "$png" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" || fail "no $size px icon: $(file "$png")"
done

# The manual page names the command line and every key that --help lists.
manual=$(zcat "$prefix/share/man/man6/velmora.6.gz" | sed 's/\\-/-/g')
for option in --help --version --record; do
  grep -q -- "$option" <<< "$manual" || fail "the manual page does not name $option"
done
"$prefix/bin/velmora" --help | sed -n '/^Keys:/,/^$/s/^  \([^ ].*[^ ]\)  .*/\1/p' | tr -d ',' | tr ' ' '\n' | while read -r key; do
  [ -n "$key" ] || continue
  grep -qw -- "$key" <<< "$manual" || fail "the manual page does not name the key $key"
done

# The command line, with no display to open: each case gives its status and
# its text on the right stream, and nothing on the other.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
while IFS='|' read -r args status stream pattern; do
  set +e
  # shellcheck disable=SC2086  # the arguments of a case are words
  "${nodisplay[@]}" "$prefix/bin/velmora" $args > "$out/cli.out" 2> "$out/cli.err"
  got=$?
  set -e
  other=err; [ "$stream" = err ] && other=out
  [ "$got" -eq "$status" ] || fail "velmora $args: status $got, expected $status"
  grep -q -- "$pattern" "$out/cli.$stream" || fail "velmora $args: no '$pattern' in std$stream: $(cat "$out/cli.$stream")"
  [ ! -s "$out/cli.$other" ] || fail "velmora $args: unexpected std$other: $(cat "$out/cli.$other")"
  echo "velmora $args: $status"
done <<CASES
--help|0|out|--version
-h|0|out|Usage: velmora
--help|0|out|^  Space  *fires$
--help|0|out|^  Esc  *emergency hide$
--version|0|out|^VELMORA $version\$
-v|0|out|^VELMORA $version\$
--help --bogus|2|err|unknown option '--bogus'
-platform offscreen|2|err|unknown option '-platform'
--fullscreen|2|err|Try 'velmora --help'
level9|2|err|Unexpected argument 'level9'
--record|2|err|Missing value after '--record'
--help --record|2|err|Missing value after '--record'
CASES

# The installed program as its menu entry starts it.
"$(dirname "$0")/start_installed.sh" "$exec_line" "$program_dir" "$out" \
  || { echo "the installed program printed:"; cat "$out/e2e-start_installed.log"; exit 1; }
