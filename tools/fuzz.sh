#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into ./build-fuzz and runs one of
# them for a number of seconds (default 60). A finding makes the run fail and
# leaves its crash-* / leak-* / timeout-* input in build-fuzz/findings/.
#   tools/fuzz.sh [SECONDS] [TARGET]      TARGET defaults to expr_fuzz
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
target=${2:-expr_fuzz}
build=$root/build-fuzz
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQARU_FUZZ=ON \
    -DCMAKE_C_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS="$sanitizers"
fi
cmake --build "$build" --target "$target" -j "$(nproc)"
corpus=$build/corpus/$target
mkdir -p "$corpus" "$build/findings"
seeds=$root/fuzz/corpus/${target%_fuzz}
[ -d "$seeds" ] && cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
cd "$build/findings"
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "$build/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 "$corpus"
