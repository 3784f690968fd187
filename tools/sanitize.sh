#!/usr/bin/env bash
# The whole suite under AddressSanitizer (with its leak check) and
# UndefinedBehaviorSanitizer, by hand:
#   tools/sanitize.sh [CTEST ARGS...]      e.g. tools/sanitize.sh -R Columnar
# Builds with clang into ./build-sanitize (QARU_SANITIZE=address,undefined)
# and runs ./test on it; a finding fails its test. CXX=g++ builds with GCC.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export QARU_CLANG=1  # tools/deps.sh installs clang and its sanitizer runtime
export CC=${CC:-clang} CXX=${CXX:-clang++}
export QARU_BUILD_DIR=${QARU_BUILD_DIR:-$root/build-sanitize}
export QARU_CMAKE_ARGS="-DQARU_SANITIZE=${QARU_SANITIZE:-address,undefined} ${QARU_CMAKE_ARGS:-}"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "$root/test" "$@"
