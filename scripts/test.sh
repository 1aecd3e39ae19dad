#!/usr/bin/env bash
# Checks the layout of the C++ files, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test: unit and screen tests in process, end-to-end
# tests in a real terminal under tmux. Runs as any user; installs nothing but the Debian packages
# the build and the tests need (scripts/deps.sh), and writes nothing outside its build folders.
# CORVALE_JOBS sets the parallelism of the builds and of ctest (default: the number of cores).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" test
jobs=${CORVALE_JOBS:-$(nproc)}
build=${CORVALE_TEST_BUILD:-$top/build-test}
release=${CORVALE_RELEASE_BUILD:-$top/build}

"$top/scripts/format_check.sh" "$jobs"

# Temporary files of the compilers and the tests go to a folder of the test build, emptied first,
# as is the folder of the end-to-end tests' tmux sockets (tests/e2e/tmux_session.h).
mkdir -p "$build"
build=$(cd "$build" && pwd)
export TMPDIR="$build/tmp"
rm -rf "$TMPDIR" "$build/tmux"
mkdir -p "$TMPDIR"

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCORVALE_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$jobs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The programs as the run command builds them, so that warnings of the optimised build fail here,
# and the benchmarks, built (not run: their timings say nothing on a busy machine) so that they
# keep building.
cmake -S "$top" -B "$release" -DCMAKE_BUILD_TYPE=Release -DCORVALE_TESTS=OFF >/dev/null
cmake --build "$release" --target programs benchmarks -j"$jobs" >/dev/null
cd "$build"
ctest --output-on-failure -j"$jobs"
