#!/usr/bin/env bash
# Builds the Release configuration and runs every benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=OFF
cmake --build build/release -j "$(nproc)"
for b in build/release/bench/bench_*; do [ -x "$b" ] && "$b"; done
