#!/usr/bin/env bash
# run-on-xvfb.sh <program> [arguments...]
# Runs a test program on a real X server of its own: a fresh Xvfb on a free
# display, so the clipboard and the primary selection start without an owner.
# The server is stopped when the program ends; the program's exit code is
# returned. TORVANE_XVFB_SCREEN sets the screen (WIDTHxHEIGHTxDEPTH).
set -euo pipefail
work=$(mktemp -d)
server= program=
cleanup() {
  if [[ -n $program ]]; then
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
  fi
  if [[ -n $server ]]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# Xvfb writes the display number it picked to the descriptor it is given; it
# ends by itself once its last client has gone, should this script be killed.
Xvfb -displayfd 3 -nolisten tcp -terminate -screen 0 "${TORVANE_XVFB_SCREEN:-1280x1024x24}" 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 1 200); do
  [[ -s $work/display ]] && break
  kill -0 "$server" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

mkdir -m 700 "$work/runtime"
env DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$@" &
program=$!
status=0
wait "$program" || status=$?
program=
exit "$status"
