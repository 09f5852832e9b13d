#!/usr/bin/env bash
# Runs the level solver from scratch on every level with a proof script, JOBS
# levels side by side (default: every core), and writes each script it finds
# to OUT/ROOM.input (default: a fresh temporary folder). Prints each level's
# time and the whole run's; exits 1 if any level was not solved. Builds the
# release level tools first.
# Usage: scripts/solve-all.sh [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-$(mktemp -d)}
mkdir -p "$out"
jobs=${JOBS:-$(nproc)}
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j "$jobs" --target level_solver assets >/dev/null
mapfile -t rooms < <(ls data/levels/ | sed -n -E 's/^((LVL_VANTOR|LVL_NEMBRA|N_KALVORIN|M_KALVORIN)_[0-9]+|room56|N_VACIO)\.input$/\1/p')
start=$(date +%s)
export out
# LVL_VANTOR_17 kills a run that leaves out any of its turns, so the search
# backs up a long way from each wrong one: it is found in minutes with
# blocks of 8 steps, and not in a quarter of an hour with the default 4.
printf '%s\n' "${rooms[@]}" | xargs -P "$jobs" -I{} bash -c '
    s=$(date +%s)
    block=4
    if [ {} = LVL_VANTOR_17 ]; then block=8; fi
    if build-release/tools/levels/level_solver {} --block "$block" --seconds "${SECONDS_EACH:-900}" \
        --out "$out/{}.input" --quiet >"$out/{}.log" 2>&1; then r=solved; else r=FAILED; fi
    echo "{}: $r in $(( $(date +%s) - s )) s"' | tee "$out/summary.txt"
echo "${#rooms[@]} levels in $(( $(date +%s) - start )) s; scripts in $out"
! grep -q FAILED "$out/summary.txt"
