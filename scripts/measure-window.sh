#!/usr/bin/env bash
# Plays menu -> level -> pause -> level list -> main menu LOOPS times in a real
# window under xvfb and prints the program's resident memory once a second,
# then the first, highest and last figures. A measurement, not a test.
# Usage: scripts/measure-window.sh [LOOPS] [GAME]   (default 10, build-release/src/kalvorin)
set -euo pipefail
cd "$(dirname "$0")/.."
loops=${1:-10}
game=${2:-build-release/src/kalvorin}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    echo "200 tap O_SOUNDS_XD"
    s=210
    for ((i = 0; i < loops; i++)); do
        # The level is up well before its pause button is tapped; the menu
        # button of the pause menu leads to the level list.
        echo "$s tap O_PLAY_NEMBRA"
        echo "$((s + 390)) tap O_PAUSE"
        echo "$((s + 430)) press 624 410"
        echo "$((s + 431)) release 624 410"
        echo "$((s + 590)) tap B_ATRAS_PRINCIPAL"
        s=$((s + 620))
    done
    echo "$((s + 30)) quit"
} >"$work/input.txt"

xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
    "$1" --mute --save-dir "$2/save" --input "$2/input.txt" --report "$2/report.json" 2>/dev/null &
    pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        awk "/VmRSS/ {print \$2}" "/proc/$pid/status" 2>/dev/null >>"$2/rss.txt" || true
        sleep 1
    done
    wait "$pid"' _ "$game" "$work"

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
kb = [int(l) for l in open(work + "/rss.txt") if l.strip()]
mb = [k / 1024 for k in kb[2:]]  # the first samples are taken before start-up is done
print("resident MB every 10 s:", " ".join(f"{m:.0f}" for m in mb[::10]))
print(f"start {mb[0]:.1f} MB, highest {max(mb):.1f} MB, end {mb[-1]:.1f} MB")
log = json.load(open(work + "/report.json"))["log"]
rooms = [e["text"] for e in log if e["kind"] == "room-change"]
print("main menu entries:", rooms.count("MENU_PRINCIPAL"), " level list entries:", rooms.count("MENU_LVS"))
PY
