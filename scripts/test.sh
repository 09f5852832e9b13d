#!/usr/bin/env bash
# Installs what is missing, builds the game and every test with
# AddressSanitizer and UndefinedBehaviorSanitizer, runs each benchmark briefly,
# replays every level's proof script in an optimised build too, then runs
# every test with CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
JOBS="${JOBS:-$(nproc)}"
BENCH=OFF
[ -f bench/CMakeLists.txt ] && BENCH=ON

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DKALVORIN_TESTS=ON -DKALVORIN_SANITIZE=ON -DKALVORIN_BENCH="$BENCH"
cmake --build build-test -j "$JOBS"

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

if [ "$BENCH" = ON ]; then
  # A proof run (bench/proof_run.h): every benchmark builds and runs once;
  # timings here are sanitised and mean little.
  find build-test/bench -type f -executable -not -path '*/CMakeFiles/*' | sort | while read -r b; do
    echo "== $b"
    # Leaks are the tests' business; libraries unloaded at exit confuse the checker here.
    ASAN_OPTIONS=detect_leaks=0 KALVORIN_BENCH_PROOF=1 "$b" --benchmark_min_time=0.01
  done
fi

# The levels' proofs again as players run the game: optimised, without the
# sanitizers, which make a whole level many times slower. A level must play
# the same in both builds.
cmake -S . -B build-proof -G Ninja -DCMAKE_BUILD_TYPE=Release -DKALVORIN_TESTS=ON
cmake --build build-proof -j "$JOBS" --target level_tests
(cd build-proof && ctest --output-on-failure -j "$JOBS" -R 'ProofScript')

# Last, so that the test summary closes the output.
(cd build-test && ctest --output-on-failure -j "$JOBS")
