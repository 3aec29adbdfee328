#!/bin/sh
# The import with the machine facts pass against today's import (the
# emulator writing its list, then the catalogue build) on the real list.
# usage: bench/utility/facts.sh [BUILD_DIR] [LISTXML]
set -e
build=${1:-build}
listxml=${2:-/tmp/listxml.xml}
mame=${MAME:-/usr/games/mame}
cmake --build "$build" --target facts_bench >/dev/null
best=
for i in 1 2 3; do
    s=$(date +%s%N); "$mame" -listxml > "$listxml"; e=$(date +%s%N)
    t=$(( (e - s) / 1000000 ))
    if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
done
"$build/bench/utility/facts_bench" "$listxml" "$best"
