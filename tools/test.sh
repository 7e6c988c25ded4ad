#!/bin/sh
# Builds everything (debug) and runs every test. Fails when a test fails.
set -e
cd "$(dirname "$0")/.."
tools/install-deps.sh test
cmake --preset debug -DLOVEDROPS_JNI=ON >/dev/null
cmake --build --preset debug -j"$(nproc)"
ctest --preset debug -j"$(nproc)"
