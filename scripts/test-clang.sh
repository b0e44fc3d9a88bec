#!/usr/bin/env bash
# Builds the tests and benchmarks with clang (warnings as errors, no sanitizers) and runs every test,
# so that code only g++ accepts is caught. CI runs it after the sanitizer run. The build is Debug (no
# optimisation, assertions on) without debug information, which nothing here reads and which would
# double the objects' size and the link time (CLANG_DEBUG_FLAGS=-g asks for it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
if ! command -v clang++ >/dev/null 2>&1; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends clang
fi
BUILD_DIR=${BUILD_DIR:-build/clang}
JOBS=${JOBS:-$(nproc)}
CLANG_DEBUG_FLAGS=${CLANG_DEBUG_FLAGS:--g0}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_BUILD_BENCH=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="$CLANG_DEBUG_FLAGS"
cmake --build "$BUILD_DIR" -j "$JOBS"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS"
