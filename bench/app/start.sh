#!/bin/sh
# The window's second start over the real catalogue: alone, and with its
# machine facts and generated category files (filter panel shown).
# usage: bench/app/start.sh [BUILD_DIR] [LISTXML] [RUNS]
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
listxml=${2:-/tmp/listxml.xml}
runs=${3:-5}
mame=${MAME:-/usr/games/mame}
cmake --build "$build" --target start_bench vorlane-tool >/dev/null
[ -s "$listxml" ] || "$mame" -listxml > "$listxml"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/plain/Vorlane" "$work/full/Vorlane"
printf 'pong\t\203\174\203\223\r\n' > "$work/mame32jp.lst"
"$build/src/app/vorlane-tool" build-catalogue "$listxml" "$work/mame32jp.lst" -o "$work/full/Vorlane/Vorlane.xml" >/dev/null 2>&1
cp "$work/full/Vorlane/Vorlane.xml" "$work/plain/Vorlane/Vorlane.xml"
python3 "$here/../catalogue/make_categories.py" "$work/full/Vorlane/Vorlane.xml" "$work/categories"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bench/app/start_bench" "$work/plain" "$work/full" "$work/categories" "$runs"
