#!/bin/sh
# Builds the fuzz target of the catalogue and data-file readers with clang (libFuzzer, ASan,
# UBSan) and runs it: fuzz/run.sh [seconds] (default 600). Findings go to build-fuzz/findings/.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${FUZZ_BUILD:-$root/build-fuzz}
seconds=${1:-600}
mkdir -p "$out/findings" "$out/corpus"
sources=$(ls "$root"/platform/*.cpp "$root"/ui/*.cpp | grep -v '_main\.cpp$')
shell_sources="byte_order catalogue catalogue_select catalogue_table data_field data_file_io data_file_names
  file_fault file_write mean_data proportion_data regression_data report_stream table_data date_time_text"
for s in $shell_sources; do
  [ -f "$root/shell/$s.cpp" ] && sources="$sources $root/shell/$s.cpp"
done
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" -I/usr/include/ncursesw $sources "$here/data_files_fuzz.cpp" -lncursesw -o "$out/data_files_fuzz"
# Seeds: one good file of each kind and a catalogue of three records.
python3 "$here/seeds.py" "$out/corpus"
cd "$out/findings"
ASAN_OPTIONS=detect_leaks=0 "$out/data_files_fuzz" -max_total_time="$seconds" -max_len=4000 \
  -print_final_stats=1 "$out/corpus"
