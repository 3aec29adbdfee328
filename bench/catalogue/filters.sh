#!/bin/sh
# The game filters over the real catalogue (built from the emulator's
# -listxml, with its machine facts) and generated category files: a facet
# change and every facet's counts, against the plain re-arranging.
# usage: bench/catalogue/filters.sh [BUILD_DIR] [LISTXML]
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
listxml=${2:-/tmp/listxml.xml}
mame=${MAME:-/usr/games/mame}
cmake --build "$build" --target filter_bench vorlane-tool >/dev/null
[ -s "$listxml" ] || "$mame" -listxml > "$listxml"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'pong\t\203\174\203\223\r\n' > "$work/mame32jp.lst"
"$build/src/app/vorlane-tool" build-catalogue "$listxml" "$work/mame32jp.lst" -o "$work/Vorlane.xml" >/dev/null 2>&1
python3 "$here/make_categories.py" "$work/Vorlane.xml" "$work/categories"
"$build/bench/catalogue/filter_bench" "$work/Vorlane.xml" "$work/categories" 20
