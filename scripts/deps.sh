#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
# Usage: scripts/deps.sh build|test
set -euo pipefail
# cairo draws the PDF and PNG figures, in the DejaVu fonts the figures name; libpng writes the PNG;
# libssl-dev gives libcrypto, whose SHA-256 chains the records of the trial files.
packages=(g++ cmake make pkg-config libncurses-dev libcairo2-dev libpng-dev fonts-dejavu-core libssl-dev)
if [ "${1:-build}" = test ]; then
  # groff-base and man-db check the manual page; dpkg-dev gives the Debian package its dependencies;
  # clang-format (14, as Debian 12 has it) checks the layout of the C++ files; libxml2-dev reads
  # the figures' SVG back, poppler-utils (pdfinfo, pdftotext) their PDF.
  packages+=(libgtest-dev tmux python3 python3-pyte dialog faketime groff-base man-db dpkg-dev clang-format
             libxml2-dev poppler-utils)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Install them with:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
echo "Installing ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
