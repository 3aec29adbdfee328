#!/bin/sh
# The catalogue import through the utility window (offscreen, windows shown)
# against `vorlane-tool import-catalogue` with the same emulator, alternating
# in one run; prints the best time of each and the ratio (limit 1.1).
# usage: bench/utility/import_gui.sh [BUILD_DIR] [RUNS]
set -e
build=${1:-build}
runs=${2:-3}
mame=${MAME:-/usr/games/mame}
cmake --build "$build" --target import_gui_bench vorlane-tool >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
"$mame" -listxml > /dev/null 2>&1 || true   # both start with mame in the page cache
g=; t=
for i in $(seq "$runs"); do
    ms=$("$build/bench/utility/import_gui_bench" "$mame" 1 2>/dev/null | awk '{print $1}')
    if [ -z "$g" ] || [ "$ms" -lt "$g" ]; then g=$ms; fi
    s=$(date +%s%N)
    "$build/src/app/vorlane-tool" import-catalogue --emulator "$mame" -o "$work/Vorlane.xml" >/dev/null 2>&1
    e=$(date +%s%N)
    ms=$(( (e - s) / 1000000 ))
    if [ -z "$t" ] || [ "$ms" -lt "$t" ]; then t=$ms; fi
done
echo "vorlane-tool import-catalogue: $t ms (best of $runs)"
echo "utility window import:         $g ms (best of $runs, until the table shows it)"
awk -v g="$g" -v t="$t" 'BEGIN { printf "ratio window / tool: %.2f (limit 1.1)\n", g / t }'
