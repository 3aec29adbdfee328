#!/bin/sh
# Builds and runs the catalogue benchmark; prints the open/xmllint and
# re-sort/open ratios and the time of one screen of row colours.
# Usage: bench/catalogue/run.sh [--records N] [--runs N] [--keep DIR]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${VORLANE_BENCH_BUILD:-$root/build-bench}
command -v xmllint >/dev/null || { echo "xmllint missing: apt-get install libxml2-utils" >&2; exit 1; }
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORLANE_TESTS=OFF >/dev/null
cmake --build "$build" --target catalogue_bench >/dev/null
exec "$build/bench/catalogue/catalogue_bench" "$@"
