#!/bin/sh
# Builds and runs the picture benchmark: main-thread time per selection
# change while the arrow key is held down the game table, with pictures
# decoded on the main thread and in the background; prints the ratio.
# Usage: bench/media/picture.sh [--rows N] [--repeat-ms MS] [--keep DIR]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${VORLANE_BENCH_BUILD:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORLANE_TESTS=OFF >/dev/null
cmake --build "$build" --target picture_bench >/dev/null
exec "$build/bench/media/picture_bench" "$@"
