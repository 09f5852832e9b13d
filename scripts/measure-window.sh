#!/usr/bin/env bash
# Plays menu -> level -> pause -> level list -> main menu LOOPS times in a real
# window under xvfb (or, with "restarts", enters the level and lets it end and
# restart itself N times), samples the program's resident memory once a second
# and prints it with the first, highest and last figures, then every frame
# whose work took over 33 ms. A measurement, not a test.
# Usage: scripts/measure-window.sh [LOOPS] [GAME]          (default 10, build-release/src/kalvorin)
#        scripts/measure-window.sh restarts [N] [GAME]     (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
mode=loops
if [ "${1:-}" = restarts ]; then
    mode=restarts
    shift
fi
count=${1:-$([ "$mode" = restarts ] && echo 30 || echo 10)}
game=${2:-build-release/src/kalvorin}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    echo "200 tap O_SOUNDS_XD"
    s=210
    if [ "$mode" = restarts ]; then
        # With no input the cube meets the first spike; the level starts
        # again some 310 steps after each entry.
        echo "$s tap O_PLAY_NEMBRA"
        s=$((s + 20 + 310 * count + 60))
    else
        for ((i = 0; i < count; i++)); do
            # The level is up well before its pause button is tapped; the menu
            # button of the pause menu leads to the level list.
            echo "$s tap O_PLAY_NEMBRA"
            echo "$((s + 390)) tap O_PAUSE"
            echo "$((s + 430)) press 624 410"
            echo "$((s + 431)) release 624 410"
            echo "$((s + 590)) tap B_ATRAS_PRINCIPAL"
            s=$((s + 620))
        done
    fi
    echo "$((s + 30)) quit"
} >"$work/input.txt"

xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
    KALVORIN_FRAME_LOG=1 "$1" --mute --save-dir "$2/save" --input "$2/input.txt" --report "$2/report.json" \
        2>"$2/stderr.txt" &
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
print("main menu entries:", rooms.count("MENU_PRINCIPAL"), " level list entries:", rooms.count("MENU_LVS"),
      " level entries:", rooms.count("N_KALVORIN_01"))
slow = [l.strip() for l in open(work + "/stderr.txt") if "slow frame" in l]
print("frames over 33 ms:", len(slow))
for l in slow:
    print(" ", l)
PY
