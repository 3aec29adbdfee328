#!/bin/sh
# The play history's three figures, each against a baseline of the same run:
# recording a session at a launch, the "Last played" sort over the real
# catalogue, the window's start over a million sessions; prints the ratios.
# usage: bench/playhistory/run.sh [BUILD_DIR] [LISTXML] [RUNS] [SESSIONS]
set -e
build=${1:-build}
listxml=${2:-/tmp/listxml.xml}
runs=${3:-5}
sessions=${4:-1000000}
mame=${MAME:-/usr/games/mame}
cmake --build "$build" --target play_history_bench vorlane-tool >/dev/null
[ -s "$listxml" ] || "$mame" -listxml > "$listxml"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'pong\t\203\174\203\223\r\n' > "$work/mame32jp.lst"
"$build/src/app/vorlane-tool" build-catalogue "$listxml" "$work/mame32jp.lst" -o "$work/Vorlane.xml" >/dev/null 2>&1
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bench/playhistory/play_history_bench" "$work/Vorlane.xml" "$runs" "$sessions"
