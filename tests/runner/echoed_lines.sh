#!/usr/bin/env bash
# What the runner echoes of an offending line is readable: control bytes (a
# NUL, a terminal's escape, a bell) as \xNN, and a line of ten thousand bytes
# cut to a few lines' worth that says how long it was.
set -uo pipefail
runner=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
long=$(head -c 10000 /dev/zero | tr '\0' 'A')
# STATUS|LINE|TEXT: the one line after start; the status and what the runner must say of it.
while IFS='|' read -r want line text; do
  { printf 'start\n'; printf "$line\n" "$long"; } > "$scratch/echo.scn"
  out=$(timeout 60 "$runner" "$scratch/echo.scn")
  status=$?
  [ "$status" = "$want" ] || { echo "$text: exit $status, expected $want"; exit 1; }
  [ "$(wc -c <<<"$out")" -lt 400 ] || { echo "printed $(wc -c <<<"$out") bytes"; exit 1; }
  [ -z "$(tr -d '\n' <<<"$out" | tr -d '[:print:]')" ] || { echo "printed control bytes:"; od -c <<<"$out" | head; exit 1; }
  grep -qF -- "$text" <<<"$out" || { echo "printed: $out"; exit 1; }
done <<'CASES'
2|bad\001\033[31m%s|echo.scn:2: error: unknown command 'bad\x01\x1b[31mAAAA
2|expect-all %s|AAAAA... (10041 bytes in all)
2|set Form1.menuMode \a%s|expected a number, got '\x07AAA
2|nul\000%s|a NUL byte in the line: 'nul\x00AAA
0|click Form5.\033%s|ignored: Form5.\x1bAAA
CASES
echo "echoed lines are cut and escaped"
