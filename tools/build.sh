#!/usr/bin/env bash
# Configures and builds into ./build (or $QARU_BUILD_DIR).
# QARU_CMAKE_ARGS adds options to the first configure, split as the shell
# splits words (quotes keep a value with spaces whole, nothing is run):
#   QARU_CMAKE_ARGS="-DCMAKE_CXX_FLAGS='-O1 -g' -DQARU_SANITIZE=address" tools/build.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QARU_BUILD_DIR:-$root/build}
extra=()
if [ -n "${QARU_CMAKE_ARGS:-}" ]; then
  mapfile -d '' extra < <(xargs printf '%s\0' <<<"$QARU_CMAKE_ARGS")
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}"
fi
cmake --build "$build" -j "$(nproc)"
