#!/usr/bin/env bash
# Builds CORVALE and starts it on its data folder (default: ./work beside the sources), where the
# data sets are kept; the programs and the help files stay in build/bin, as an installed copy's do.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" build
echo "Building CORVALE (the first build takes a minute)..."
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release -DCORVALE_TESTS=OFF >/dev/null
cmake --build "$top/build" --target programs -j"${CORVALE_JOBS:-$(nproc)}" >/dev/null
exec "$top/build/bin/corvale" "${CORVALE_WORK:-$top/work}"
