#!/usr/bin/env bash
# A tool tip of the main window shows under the pointer while another of the
# program's windows has the keyboard: the version window, which takes it back
# every tick while no game runs.
set -euo pipefail
velmora=$1
out=$2
scn="$out/e2e-tool_tips.scn"
rm -f "$scn"
velmora_args=(--record "$scn")
with_window_manager=1
source "$(dirname "$0")/../support/e2e_start.sh"
shot="$out/e2e-tool_tips.png"
fail() { echo "$1"; screen "$shot"; exit 1; }
tool_tip_shown() {
  local w
  for w in $(xdotool search --onlyvisible --class "velmora" 2> /dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2> /dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP && return 0
  done
  return 1
}

client_geometry "$win"
menu=$((H - 576))
recorded_title "$scn" || fail "no title menu"
key_to "$win" F1
wait_until 10 window_shown "^バージョン情報$" || fail "no version window"
version=$(window_named "^バージョン情報$")
wait_until 5 eval '[ "$(xdotool getactivewindow)" = "$version" ]' || fail "the version window does not have the keyboard"
# Over the event log, whose tip is "処理確認画面".
xdotool mousemove $((X + 300)) $((Y + menu + 520))
sleep 0.3
xdotool mousemove $((X + 305)) $((Y + menu + 522))
wait_until 8 tool_tip_shown || fail "no tool tip over the main window"
[ "$(xdotool getactivewindow)" = "$version" ] || fail "the tip came only with the keyboard"
screen "$shot"
echo "tool tip while the version window has the keyboard: $shot"
