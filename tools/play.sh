#!/bin/sh
# Builds the game (release) and starts it in a window. Without a display it says so and
# plays headless instead. Extra arguments go to the game.
set -e
cd "$(dirname "$0")/.."
tools/install-deps.sh play
cmake --preset release -DLOVEDROPS_BUILD_TESTS=OFF -DLOVEDROPS_BUILD_BENCH=OFF >/dev/null
cmake --build --preset release -j"$(nproc)" --target lovedrops
exec build/release/game/lovedrops "$@"
