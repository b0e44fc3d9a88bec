#!/usr/bin/env bash
# Builds the Release configuration and runs every benchmark, in silence and without a window (every benchmark
# draws off-screen). JOBS sets the build's parallel jobs, as for the test scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
JOBS=${JOBS:-$(nproc)}
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=ON
cmake --build build/bench -j "$JOBS"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
for b in build/bench/bench/bench_*; do [ -x "$b" ] && "$b"; done
