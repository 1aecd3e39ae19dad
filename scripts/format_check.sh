#!/usr/bin/env bash
# Fails, naming them, when tracked *.cpp and *.h files are not laid out as .clang-format says.
# Usage: scripts/format_check.sh [JOBS]   (JOBS clang-format processes at a time; default the cores)
# Outside a git checkout (an unpacked git archive) every *.cpp and *.h but the build folders is read.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd -P)
cd "$top"
jobs=${1:-${CORVALE_JOBS:-$(nproc)}}
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$top" ]; then
  list() { git ls-files -z -- '*.cpp' '*.h'; }
else
  list() { find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0'; }
fi
status=0
report=$(list | xargs -0 -r -n 40 -P "$jobs" clang-format --dry-run -Werror 2>&1 >/dev/null) || status=$?
[ "$status" -eq 0 ] && exit 0
off=$(printf '%s\n' "$report" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*\[-Wclang-format-violations\]$/\1/p' | sort -u)
if [ -z "$off" ]; then
  printf '%s\n' "$report" >&2
  echo "clang-format could not check the files (status $status)" >&2
  exit 1
fi
echo "These files are not laid out as .clang-format says (run clang-format -i on them):" >&2
printf '  %s\n' $off >&2
exit 1
