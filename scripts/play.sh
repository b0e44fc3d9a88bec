#!/usr/bin/env bash
# Installs what is missing, builds the game (Release, in build/play), starts the local game services
# when the endpoint settings point at this machine, and opens the game window. Arguments go to the game
# (for example --size 720x1280). The services are stopped when the game ends. The game runs in the folder
# the command was started from, so a relative path such as --screenshot shot.png lands there. JOBS sets the
# build's parallel jobs, as for the test scripts.
set -euo pipefail
CALLER_DIR=$PWD
cd "$(dirname "$0")/.."
ROOT=$PWD
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build/play}
JOBS=${JOBS:-$(nproc)}
# Warnings are errors in the test build (CI); a player's build does not stop on one.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF \
  -DGAME_WARNINGS_AS_ERRORS=OFF
cmake --build "$BUILD_DIR" -j "$JOBS" --target cardbattle

ENDPOINTS=assets/Settings/endpoints.json
SERVICES_BIN="$BUILD_DIR/tools/game-services/game-services"
SERVICES_PID=""
stop_services() {
  if [ -n "$SERVICES_PID" ] && kill -0 "$SERVICES_PID" 2>/dev/null; then
    kill "$SERVICES_PID" 2>/dev/null || true
    wait "$SERVICES_PID" 2>/dev/null || true
  fi
}
trap stop_services EXIT INT TERM

# "base": "http://127.0.0.1:8787" -> host and port
BASE=""
[ -f "$ENDPOINTS" ] && BASE=$(sed -n 's/.*"base"[[:space:]]*:[[:space:]]*"\([^"]*\)".*/\1/p' "$ENDPOINTS" | head -n1)
HOST=$(printf '%s' "$BASE" | sed -n 's#^[a-z]*://\([^:/]*\).*#\1#p')
PORT=$(printf '%s' "$BASE" | sed -n 's#^[a-z]*://[^:/]*:\([0-9][0-9]*\).*#\1#p')
if [ "$HOST" = "127.0.0.1" ] || [ "$HOST" = "localhost" ]; then
  if [ -f tools/game-services/CMakeLists.txt ]; then
    cmake --build "$BUILD_DIR" -j "$JOBS" --target game-services || echo "play: the game services did not build; playing without them"
  fi
  if [ -x "$SERVICES_BIN" ]; then
    "$SERVICES_BIN" --port "${PORT:-8787}" --assets assets >/dev/null &
    SERVICES_PID=$!
    echo "play: game services on http://$HOST:${PORT:-8787} (pid $SERVICES_PID)"
  else
    echo "play: no game-services program; playing without the local services"
  fi
fi

export GAME_ASSETS_DIR=${GAME_ASSETS_DIR:-$ROOT/assets}
GAME_BIN="$BUILD_DIR/app/cardbattle"
case "$GAME_BIN" in /*) ;; *) GAME_BIN="$ROOT/$GAME_BIN" ;; esac
status=0
(cd "$CALLER_DIR" && "$GAME_BIN" "$@") || status=$?
exit "$status"
