#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test:
# unit and screen tests in process, end-to-end tests in a real terminal under tmux.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" test
build=${CORVALE_TEST_BUILD:-$top/build-test}
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCORVALE_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The programs as the run command builds them, so that warnings of the optimised build fail here.
release=${CORVALE_RELEASE_BUILD:-$top/build}
cmake -S "$top" -B "$release" -DCMAKE_BUILD_TYPE=Release -DCORVALE_TESTS=OFF >/dev/null
cmake --build "$release" --target programs -j"$(nproc)" >/dev/null
cd "$build"
ctest --output-on-failure -j"$(nproc)"
