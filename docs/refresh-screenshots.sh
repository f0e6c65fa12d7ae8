#!/usr/bin/env bash
# Refreshes the pictures in docs/images/ that README.md shows: runs
# scripts/start.sh on its private virtual display and copies the bar (cells
# of 24 pixels, both orientations) and the About window in the seven
# languages (Portuguese under a Brazilian and a Portuguese locale) from its
# screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."

shots=$(env -u DISPLAY bash scripts/start.sh | grep '\.png$')
mkdir -p docs/images
for name in bar-24-vertical bar-24-horizontal about-fr about-it about-es about-en about-de \
  about-pl about-pt_BR about-pt_PT; do
  shot=$(grep "/$name.png\$" <<<"$shots") || {
    echo "scripts/start.sh saved no $name.png" >&2
    exit 1
  }
  cp "$shot" "docs/images/$name.png"
  echo "docs/images/$name.png"
done
