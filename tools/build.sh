#!/usr/bin/env bash
# Configures and builds into ./build (or $QARU_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QARU_BUILD_DIR:-$root/build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${QARU_CMAKE_ARGS:-}
fi
cmake --build "$build" -j "$(nproc)"
