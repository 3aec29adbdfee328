#!/usr/bin/env bash
# Renders the application icon's PNG sizes (hicolor theme layout) from its SVG.
# Run after changing resources/icons/org.vorlane.Vorlane.svg and commit the
# PNGs with it; the "icons-rendered" test fails while they differ.
#   scripts/render-icons.sh [OUTDIR]   (default resources/icons/hicolor)
set -euo pipefail
cd "$(dirname "$0")/.."
svg=resources/icons/org.vorlane.Vorlane.svg
out=${1:-resources/icons/hicolor}
for size in 16 22 24 32 48 64 128 256; do
  dir=$out/${size}x${size}/apps
  mkdir -p "$dir"
  rsvg-convert --width "$size" --height "$size" --output "$dir/org.vorlane.Vorlane.png.tmp" "$svg"
  mv -f "$dir/org.vorlane.Vorlane.png.tmp" "$dir/org.vorlane.Vorlane.png"
done
