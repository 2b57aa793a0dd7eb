#!/usr/bin/env bash
# A long headless run with a scripted walk, to see that memory stays flat: walks the player
# about the islands (press the joystick, drag a direction, hold, let go) for FRAMES frames of
# 1/60 s and prints the resident memory every second of wall time, then the peak.
# Too long for CI; run it by hand after changes to the frame loop or to what play creates.
#   scripts/soak.sh [FRAMES] (default 200000)   GAME=path/to/fishing-game to pick a build
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-200000}"
game="${GAME:-build/release/app/fishing-game}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The walk: every 12 s of game time a new stroke of the joystick (bottom left of a 1920x1080
# screen, pixels from the bottom left), held for 9 s, in one of eight directions.
python3 - "$frames" > "$work/walk.json" <<'PY'
import json, math, sys
seconds = int(sys.argv[1]) / 60.0
events, t, stroke = [], 1.0, 0
cx, cy, reach = 220.0, 220.0, 90.0
while t + 10 < seconds:
    angle = (stroke * 3) % 8 * math.pi / 4
    x, y = cx + reach * math.cos(angle), cy + reach * math.sin(angle)
    events += [{"time": round(t, 3), "type": "down", "x": cx, "y": cy},
               {"time": round(t + 0.2, 3), "type": "move", "x": round(x, 1), "y": round(y, 1)},
               {"time": round(t + 9, 3), "type": "up", "x": round(x, 1), "y": round(y, 1)}]
    t += 12
    stroke += 1
json.dump(events, sys.stdout)
PY

"$game" --headless --frames "$frames" --fixed-dt 0.016667 --seed 1 --data-dir "$work/saves" \
    --input "$work/walk.json" > "$work/log.txt" 2>&1 &
pid=$!
echo "seconds  rss_kb  peak_kb"
start=$SECONDS
while kill -0 "$pid" 2>/dev/null; do
    read -r rss peak < <(awk '/^VmRSS:/ {r=$2} /^VmHWM:/ {h=$2} END {print r, h}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "${rss:-}" ] && echo "$((SECONDS - start))  $rss  $peak"
    sleep 1
done
status=0
wait "$pid" || status=$?
echo "exit status $status; last lines:"
tail -n 3 "$work/log.txt"
# Where the walk left the player (the saved pose), to see that it walked and stands on an island.
pose=$(grep -l '"SpawnPosition"' "$work/saves"/* 2>/dev/null | head -n 1 || true)
[ -n "$pose" ] && echo "player record: $(cat "$pose")"
exit "$status"
