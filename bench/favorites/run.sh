#!/bin/sh
# Builds and runs the favorites benchmark: opening a 100,000-entry favorites
# file into the list and into the favorites window, and re-sorting it,
# against parsing the same file with plain libplist; prints the ratios.
# Usage: bench/favorites/run.sh [--entries N] [--runs N]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${VORLANE_BENCH_BUILD:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORLANE_TESTS=OFF >/dev/null
cmake --build "$build" --target favorites_bench >/dev/null
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec "$build/bench/favorites/favorites_bench" "$@"
