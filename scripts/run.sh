#!/usr/bin/env bash
# Builds CORVALE and starts the launcher in its working directory (default: ./work beside the
# sources), where the three programs and the help files are put and the data sets are kept.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" build
echo "Building CORVALE (the first build takes a minute)..."
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release -DCORVALE_TESTS=OFF >/dev/null
cmake --build "$top/build" --target programs -j"$(nproc)" >/dev/null
work=${CORVALE_WORK:-$top/work}
mkdir -p "$work"
cp "$top/build/bin/launcher" "$top/build/bin/Z61SEG1.EXE" "$top/build/bin/Z61SEG2.EXE" "$work/"
cp "$top"/help/*.hlp "$work/" 2>/dev/null || true
cd "$work"
exec ./launcher
