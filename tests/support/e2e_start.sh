# Sourced by the tests of the real program: re-runs the test under Xvfb, starts
# the program, answers its request box and leaves the main window's id in $win.
# Expects $velmora (the program), $out (a folder for logs) and the test's own arguments;
# the program's own arguments may be given in the array $velmora_args.
if [ -z "${DISPLAY_STARTED:-}" ]; then
  exec env DISPLAY_STARTED=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export LC_ALL=C.UTF-8
# There is no window manager under Xvfb: focus the boxes ourselves. Another test of
# the real program on this machine (same user) makes ours a refused second copy,
# whose error box is its first window: then start again once that one has ended.
for _ in $(seq 30); do
  "$velmora" ${velmora_args[@]+"${velmora_args[@]}"} > "$out/e2e-$(basename "$0" .sh).log" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  box=$(timeout 30 xdotool search --sync --onlyvisible --name "^(お願い|VELMORA)$" | head -n1)
  name=$(xdotool getwindowname "$box")
  xdotool windowfocus --sync "$box"
  xdotool key Return
  [ "$name" = お願い ] && break
  wait $pid || true
  sleep 2
done
win=$(timeout 30 xdotool search --sync --onlyvisible --name "^VELMORA$" | head -n1)
