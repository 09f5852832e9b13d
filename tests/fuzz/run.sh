#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60),
# or for RUNS executions when RUNS is set. Findings (crashes, leaks, hangs)
# land in build-fuzz/findings/<parser>/: once fixed, copy each into
# tests/fuzz/regressions/<parser>/ so the ordinary tests replay it for ever.
#
#   tests/fuzz/run.sh [SECONDS] [PARSER...]     parsers: slot room level input settings
#   RUNS=1000000 tests/fuzz/run.sh 0 level
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
shift || true
parsers=("$@")
[ ${#parsers[@]} -gt 0 ] || parsers=(slot room level input settings)
build=${BUILD:-build-fuzz}
jobs=${JOBS:-4}

if [ ! -f "$build/build.ninja" ]; then
    CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVORIN_FUZZ=ON
fi
cmake --build "$build" -j "$jobs" --target "${parsers[@]/#/fuzz_}"

# Seeds: the game's own files and the committed samples; the working corpus
# grows in the build folder.
seed() {
    case "$1" in
        slot) echo tests/fuzz/seeds/slot ;;
        room) echo data/rooms ;;
        level) ls data/levels/*.lvl tests/fuzz/seeds/level/* ;;
        input) ls data/levels/*.input tests/fuzz/seeds/input/* ;;
        settings) echo tests/fuzz/seeds/settings ;;
    esac
}

status=0
for p in "${parsers[@]}"; do
    corpus="$build/corpus/$p" findings="$build/findings/$p"
    mkdir -p "$corpus" "$findings"
    for s in $(seed "$p"); do cp -rn "$s"/. "$corpus"/ 2>/dev/null || cp -n "$s" "$corpus"/; done
    [ -d "tests/fuzz/regressions/$p" ] && cp -n tests/fuzz/regressions/"$p"/* "$corpus"/
    limit=(-max_total_time="$seconds")
    [ -n "${RUNS:-}" ] && limit=(-runs="$RUNS")
    echo "== fuzz_$p"
    "$build/tests/fuzz/fuzz_$p" "$corpus" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -artifact_prefix="$findings/" -print_final_stats=1 || status=1
done
exit $status
