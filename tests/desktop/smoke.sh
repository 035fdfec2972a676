#!/usr/bin/env bash
# Starts the desktop host under Xvfb, clicks through the splash, home and the selection into the cat's
# salon and checks that the last frame the host saved shows the salon's wall beside the face.
# Arguments: host, frame checker, resource folder, output folder, then any options for the host
# (--renderer gles).
# Every wait is for a condition (display up, window mapped, next screen made, host gone), never for a time.
set -euo pipefail
host=$1 check=$2 resources=$3 out=$4
shift 4
mkdir -p "$out"
rm -rf "$out/frame.png" "$out/host.log" "$out/display" "$out/data"

fail() {
  echo "$1"
  [ -f "$out/host.log" ] && cat "$out/host.log"
  exit 1
}

# Polls CONDITION (a command) every 50 ms while the process PID lives, for at most 30 s.
wait_for() {
  local pid=$1
  shift
  for _ in $(seq 600); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# Without -noreset the server resets whenever its last client leaves, and a client connecting meanwhile
# (the host, between two xdotool calls) is refused.
exec 3>"$out/display"
Xvfb -displayfd 3 -noreset -screen 0 1024x1280x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; [ -n "${hostpid:-}" ] && kill $hostpid 2>/dev/null || true' EXIT
wait_for $xvfb test -s "$out/display" || fail "Xvfb did not start: $(cat "$out/xvfb.log")"
export DISPLAY=":$(head -n1 "$out/display")"

# The time limit is only a safety net: the host is asked to quit once the salon is made. SDL must use
# this display or fail, never fall back to drawing nowhere; no analytics hit leaves the machine.
env -u FURNELLE_ANALYTICS_ENDPOINT -u FURNELLE_ANALYTICS_PROPERTY_ID \
  SDL_VIDEODRIVER=x11 FURNELLE_RESOURCES="$resources" FURNELLE_DATA_DIR="$out/data" \
  "$host" --size 768x1024 --quit-after 100 --dump "$out/frame.png" "$@" >"$out/host.log" 2>&1 &
hostpid=$!

# A click goes to the window under the pointer, so the window must be mapped (viewable) first; the host
# reads queued clicks whenever its frame loop gets to them.
window_shown() { wid=$(xdotool search --onlyvisible --name '^Furnelle$' 2>/dev/null | head -n1) && [ -n "$wid" ]; }
wid=""
wait_for $hostpid window_shown || fail "no window appeared"

# Clicks view point (x, y down) and waits for the log line that the next screen is made. That screen
# runs from the next frame on, before that frame's touches, so the following click reaches it.
click_until() {
  local x=$1 y=$2 line=$3
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  wait_for $hostpid grep -qF "$line" "$out/host.log" || fail "the click at $x,$y did not lead on: no \"$line\""
}
# The splash's play picture (398, 236), home's Start (370, 480) and the selection's first animal, the
# cat (384, 565), as design points; each screen sends its analytics hit (or logs why not) when made.
click_until 398 788 'method called'
click_until 370 544 'screen hit "LevelScreen"'
click_until 384 459 'screen hit "CatPlayArea"'

# SDL turns the signal into a quit; the host still draws that frame (the salon, switched in) and saves it.
kill -TERM $hostpid 2>/dev/null || true
status=0
wait $hostpid || status=$?
hostpid=""
[ $status -eq 0 ] || fail "host exited with $status"
# On shelf page 1 the salon's wall picture stands unscaled from the window's left edge; right of the face,
# between the two shelves, nothing covers it.
"$check" "$out/frame.png" "$resources/Play_Bg.png" 640 380 120 120
