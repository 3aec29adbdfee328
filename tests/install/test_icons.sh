#!/usr/bin/env bash
# The committed PNGs of the icon are the ones scripts/render-icons.sh makes
# from the SVG today (an edited drawing needs its PNGs rendered again), and
# GTK's image loader, which menus and launchers use, reads the SVG.
#   test_icons.sh SOURCE_DIR
set -euo pipefail
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
bash "$src/scripts/render-icons.sh" "$tmp"
status=0
for png in "$tmp"/*/apps/*.png; do
  rel=${png#"$tmp"/}
  committed=$src/resources/icons/hicolor/$rel
  # Pixels, not bytes: the same picture may be compressed differently.
  diff=$(compare -metric AE "$png" "$committed" null: 2>&1) || true
  if [ "$diff" != 0 ]; then
    echo "FAIL: resources/icons/hicolor/$rel differs from the SVG ($diff pixels); run scripts/render-icons.sh" >&2
    status=1
  fi
done
gdk-pixbuf-thumbnailer -s 48 "$src/resources/icons/org.vorlane.Vorlane.svg" "$tmp/loaded.png" ||
  { echo "FAIL: gdk-pixbuf cannot load the SVG icon" >&2; status=1; }
exit $status
