#!/usr/bin/env bash
# Starts the desktop host under Xvfb, clicks through the splash, home and the selection into the cat's
# salon and checks that the last frame the host saved shows the salon's wall beside the face.
# Arguments: host, frame checker, resource folder, output folder.
set -euo pipefail
host=$1 check=$2 resources=$3 out=$4
mkdir -p "$out"
rm -f "$out/frame.png" "$out/host.log"

exec 3>"$out/display"
Xvfb -displayfd 3 -screen 0 1024x1280x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; [ -n "${hostpid:-}" ] && kill $hostpid 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$out/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$out/display")"

FURNELLE_RESOURCES="$resources" FURNELLE_DATA_DIR="$out/data" \
  "$host" --size 768x1024 --quit-after 6 --dump "$out/frame.png" >"$out/host.log" 2>&1 &
hostpid=$!

wid=""
for _ in $(seq 100); do
  wid=$(xdotool search --name '^Furnelle$' 2>/dev/null | head -n1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "no window appeared"; cat "$out/host.log"; exit 1; }
sleep 1.5
# View points (y down) of the splash's play picture (398, 236), home's Start (370, 480) and the
# selection's first animal, the cat (384, 565).
xdotool mousemove --window "$wid" 398 788 click 1
sleep 0.5
xdotool mousemove --window "$wid" 370 544 click 1
sleep 0.5
xdotool mousemove --window "$wid" 384 459 click 1
status=0
wait $hostpid || status=$?
hostpid=""
[ $status -eq 0 ] || { echo "host exited with $status"; cat "$out/host.log"; exit 1; }
# On shelf page 1 the salon's wall picture stands unscaled from the window's left edge; right of the face,
# between the two shelves, nothing covers it.
"$check" "$out/frame.png" "$resources/Play_Bg.png" 640 380 120 120
