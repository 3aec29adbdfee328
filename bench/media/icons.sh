#!/bin/sh
# Builds and runs the icon benchmark: frame times while the down arrow is
# held through the game table with and without icons (prints the ratio of
# the worst frames), and the memory of 40,000 decoded icons.
# Usage: bench/media/icons.sh [--rows N] [--repeat-ms MS] [--icons N]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${VORLANE_BENCH_BUILD:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORLANE_TESTS=OFF >/dev/null
cmake --build "$build" --target icon_bench >/dev/null
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec "$build/bench/media/icon_bench" "$@"
