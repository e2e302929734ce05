#!/usr/bin/env bash
# A program folder whose name is not valid UTF-8 (legal on Linux): the real
# program finds its folder byte for byte, measures its drive and links all six
# tunes from there.
set -euo pipefail
probe=$1
music=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
folder="$tmp/"$'\xff\xfe velmora \xe6\x97'
mkdir "$folder"
cp "$probe" "$music"/MIDI0[1-6].MID "$folder/"
out=$("$folder/$(basename "$probe")")
echo "$out"
expected=$(printf '%s' "$folder" | od -An -tx1 | tr -d ' \n')
grep -qx "folder $expected" <<< "$out" || { echo "the folder's bytes were lost: expected $expected"; exit 1; }
grep -q "^drive [0-9] measured$" <<< "$out" || { echo "the folder's drive was not measured"; exit 1; }
[ "$(grep -c ' linked$' <<< "$out")" -eq 6 ] || { echo "not all six tunes linked"; exit 1; }
