#!/bin/sh
# Throughput, peak memory and the longest event-loop gap while 50 MB of
# emulator output streams through the LogPane.
# usage: bench/emulator/logpane.sh [BUILD_DIR] [MEGABYTES]
set -e
build=${1:-build}
mb=${2:-50}
cmake --build "$build" --target logpane_bench >/dev/null
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec "$build/bench/emulator/logpane_bench" "$mb"
