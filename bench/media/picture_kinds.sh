#!/bin/sh
# Builds and runs the picture-kind benchmark: a newly selected game's
# picture from a kind folder and from a 2 GB kind archive of 40,000 members
# (made in a temporary folder), against the picture folders' rule; prints
# the figures and the ratios.
# Usage: bench/media/picture_kinds.sh [--members N] [--total-mb MB] [--selections N] [--keep DIR]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${VORLANE_BENCH_BUILD:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORLANE_TESTS=OFF >/dev/null
cmake --build "$build" --target picture_kinds_bench >/dev/null
exec "$build/bench/media/picture_kinds_bench" "$@"
