#!/bin/sh
# Builds the fuzz targets with clang++ (libFuzzer, ASan, UBSan) through the project's CMake build,
# so each links the libraries of the folders it reads, and runs each in turn:
# fuzz/run.sh [seconds per target] [target...] (default 600 seconds, every target).
# Findings go to build-fuzz/findings/<target>/, the corpora grow in build-fuzz/corpus/<target>/.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${FUZZ_BUILD:-$root/build-fuzz}
seconds=${1:-600}
[ $# -gt 0 ] && shift
targets=${*:-data_files_fuzz module_files_fuzz key_decoder_fuzz}
# libFuzzer comes with clang: installed as scripts/deps.sh installs the build's packages.
if ! command -v clang++ >/dev/null 2>&1; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "The fuzz targets need clang++. Install it with:"
    echo "  sudo apt-get install -y clang"
    exit 1
  fi
  echo "Installing clang"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq clang >/dev/null
fi
cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCORVALE_TESTS=OFF -DCORVALE_FUZZ=ON >/dev/null
cmake --build "$out" --target $targets -j"$(nproc)"
for target in $targets; do
  mkdir -p "$out/findings/$target" "$out/corpus/$target"
  python3 "$here/seeds.py" "$target" "$out/corpus/$target"
  (cd "$out/findings/$target" &&
   ASAN_OPTIONS=detect_leaks=0 "$out/fuzz/$target" -max_total_time="$seconds" -max_len=4000 \
     -timeout=30 -artifact_prefix="$out/findings/$target/" -print_final_stats=1 "$out/corpus/$target")
done
