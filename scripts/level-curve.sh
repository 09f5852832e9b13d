#!/usr/bin/env bash
# Redraws docs/level-curve.png, the README's difficulty curve: every level of
# the three sets with a proof script, each completed RUNS times (default 200) with every
# press moved by its own normal offset of 2 steps, the rate drawn along each
# set. Builds the release level tools first. Takes some minutes.
# Usage: scripts/level-curve.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-200}
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j "${JOBS:-4}" --target level_report assets
mapfile -t rooms < <(ls data/levels/ | sed -n -E 's/^((LVL_VANTOR|LVL_NEMBRA|N_KALVORIN|M_KALVORIN)_[0-9]+)\.input$/\1/p')
build-release/tools/levels/level_report "${rooms[@]}" --runs "$runs" --sigma 2 --no-windows --curve docs/level-curve.png
