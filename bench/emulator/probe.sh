#!/bin/sh
# Launch request to process start with a warm option cache, and the ratio to
# a bare process start. usage: bench/emulator/probe.sh [BUILD_DIR] [PROGRAM]
set -e
build=${1:-build}
shift || true
cmake --build "$build" --target probe_bench >/dev/null
exec "$build/bench/emulator/probe_bench" "$@"
