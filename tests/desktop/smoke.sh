#!/usr/bin/env bash
# Starts the desktop host under Xvfb, clicks the splash's play picture and checks that the last frame
# the host saved shows home. Arguments: host, frame checker, resource folder, output folder.
# Every wait is for a condition (display up, window mapped, home opened, host gone), never for a time.
set -euo pipefail
host=$1 check=$2 resources=$3 out=$4
mkdir -p "$out"
rm -f "$out/frame.png" "$out/host.log" "$out/display"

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

# The time limit is only a safety net: the host is asked to quit once home is open. SDL must use this
# display or fail, never fall back to drawing nowhere.
SDL_VIDEODRIVER=x11 FURNELLE_RESOURCES="$resources" FURNELLE_DATA_DIR="$out/data" \
  "$host" --size 768x1024 --quit-after 100 --dump "$out/frame.png" >"$out/host.log" 2>&1 &
hostpid=$!

# A click goes to the window under the pointer, so the window must be mapped (viewable) first; the host
# reads the queued click whenever its frame loop gets to it.
window_shown() { wid=$(xdotool search --onlyvisible --name '^Furnelle$' 2>/dev/null | head -n1) && [ -n "$wid" ]; }
wid=""
wait_for $hostpid window_shown || fail "no window appeared"
# The play picture sits at design point (398, 236): view point (398, 1024 - 236).
xdotool mousemove --window "$wid" 398 788 click 1

# The splash logs "method called" when the click on the play picture opens home.
wait_for $hostpid grep -q '^method called$' "$out/host.log" || fail "the click did not open home"
# SDL turns the signal into a quit; the host still draws that frame (home, switched in after the click) and saves it.
kill -TERM $hostpid 2>/dev/null || true
status=0
wait $hostpid || status=$?
hostpid=""
[ $status -eq 0 ] || fail "host exited with $status"
"$check" "$out/frame.png" "$resources/Home_Bg1.png" "$resources/Home_Bg2.png"
