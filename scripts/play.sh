#!/usr/bin/env bash
# Installs what is missing, builds the game optimised, and starts it.
# Arguments are passed to the game (see: build-release/src/kalvorin --help).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-release --target kalvorin -j "${JOBS:-$(nproc)}"
exec build-release/src/kalvorin "$@"
