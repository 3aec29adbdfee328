#!/bin/sh
# Existence report over 45,000 sets: one directory listing of the ROM folder
# against two file-system calls per set. Prints both times and the ratio.
# usage: bench/utility/existence.sh [BUILD_DIR] [ENTRIES]
set -e
build=${1:-build}
cmake --build "$build" --target bench_existence >/dev/null
exec "$build/bench/utility/bench_existence" "${2:-45000}" 5
